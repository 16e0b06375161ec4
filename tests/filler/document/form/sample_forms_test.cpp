/*
 * Builds the sample forms and checks where their fields lie and, for the expense report, a total
 * read after saving and reopening.
 */
#include "samples/forms/sample_forms.h"

#include <gmock/gmock.h>

#include "filler/document/form/page.h"
#include "tests/filler/document/form/form_folder.h"

namespace vireo {
namespace {

using SampleForms = test::FormFolder;

TEST_F(SampleForms, FieldsLieOnTheirPageAndApart) {
    for (const auto sample : {samples::expenseReport, samples::purchaseOrder, samples::leaveRequest}) {
        const Owned<Form> form = newForm(sample());
        std::vector<const FORMFIELD*> earlier;
        form->forEachField([&](FORMFIELD& each) {
            const PAGE& page = *each.GETPAGE();
            // Shrunk by one unit on each side, so that a field may share an edge with its
            // neighbour without counting as an overlap.
            const Region inside = each.getRegion(true).widened(-1);
            EXPECT_TRUE((Region{0, 0, page.printableWidth(), page.printableHeight()}).contains(inside));
            // Comparing with the earlier fields alone still covers each pair once.
            for (const FORMFIELD* other : earlier) {
                EXPECT_FALSE(other->GETPAGE() == &page && inside.touches(other->getRegion(true)))
                    << *each.getScriptName() << " and " << *other->getScriptName();
            }
            earlier.push_back(&each);
        });
    }
}

TEST_F(SampleForms, ExpenseReportSumsBeyondTheLimitOfOneItem) {
    const Owned<Form> form = newForm(samples::expenseReport());
    // Only two amounts are entered, and a form with an empty required field refuses to save.
    form->requiredCheckOff = true;
    enter(*form, "Expenses_D2", "4000");
    enter(*form, "Expenses_D9", "1234.5");
    EXPECT_EQ(shown(*saveAndReopen(*form), "Expenses_D11"), "$5,234.50");
}

}  // namespace
}  // namespace vireo
