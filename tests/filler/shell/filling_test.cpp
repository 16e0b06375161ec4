#include "filler/document/form/form.h"
#include "platform/system/files.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using Filling = test::FillerTest;

Template order() {
    return Template("Order").field("Qty", integer(10, 99)).field("Customer", text().required()).field("Note");
}

TEST_F(Filling, RefusedEntryKeepsTheEditOpen) {
    app.newForm(order());
    app.type("7\t");
    EXPECT_EQ(app.takeMessage(), "Number less than 10");
    EXPECT_EQ(app.fieldInEdit(), "Qty");
}

TEST_F(Filling, ValuesAreThereAgainAfterSavingAndReopening) {
    app.newForm(order());
    app.type("12\tAnn\tRush");
    app.saveAndReopen();
    EXPECT_EQ(app.value("Qty"), "12");
    EXPECT_EQ(app.value("Customer"), "Ann");
    EXPECT_EQ(app.value("Note"), "Rush");
}

}  // namespace
}  // namespace vireo
