/*
 * Tests the form as a model: finding fields, handing out ids, deleting pages, clearing values, and
 * matching styles and fonts. Most tests build a form with newForm and need no window. The last
 * ones add a second section to the page and check how positions are converted and where ink lands
 * on paper.
 */
#include <gmock/gmock.h>

#include "fcore/object/core/scoped.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/form/comment_page.h"
#include "filler/document/form/form_fonts.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/tool.h"
#include "tests/filler/document/form/form_folder.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using namespace samples;
using testing::ElementsAre;

using FormModel = test::FormFolder;

TEST_F(FormModel, FieldsAreFoundByEveryKindOfName) {
    const Owned<Form> form = newForm(Template("F").field("Qty").field("").table("Items", {.columns = {{}, {}}}));
    // Id 0 marks names that must find nothing. The unnamed field answers to its number, a table
    // cell to its address with or without the table name, and the table has no column C.
    const std::pair<std::string_view, int> names[] = {{"qTY", 1}, {"Field1", 1}, {"FIELD2", 2}, {"items_b1", 4},
                                                      {"A1", 3},  {"Field9", 0}, {"Other", 0},  {"Items_C1", 0}};
    for (const auto& [name, id] : names) {
        const FORMFIELD* found = form->GETFIELD(name);
        EXPECT_EQ(found ? found->fieldId : 0, id) << name;
        EXPECT_EQ(form->FINDFIELD(name), found) << name;
    }

    field(*form, "Qty").SETNAME("Amount");
    EXPECT_FALSE(form->GETFIELD("Qty"));
    EXPECT_THAT(form->GETFIELDNAMES(), ElementsAre("Amount"));
    EXPECT_EQ(form->GETALLFIELDS().size(), 2U);
}

TEST_F(FormModel, DuplicateIdWarnsAndLeavesAGapForTheNextField) {
    const auto takeFirstId = [](FORMFIELD& made) { made.fieldId = 1; };
    const Owned<Form> form = newForm(Template("F").field("A").field("B", anyValue().with(takeFirstId)).field("C"));
    EXPECT_THAT(messages.take(), ElementsAre("Duplicate Field Identifier 1 for field B!"));
    // The later field wins the shared id.
    EXPECT_EQ(form->GETFIELD(1), form->GETFIELD("B"));
    // B gave up 2 by taking 1, so the gap is filled before a number after C is used.
    EXPECT_EQ(form->GETNEXTFIELDID(), 2);
}

TEST_F(FormModel, DeletedCommentPageLeavesNothingBehind) {
    const Owned<Form> form = newForm(Template("F").field("A").page().field("B"));
    FORMFIELD& comment = MAKECOMMENTPAGE(*form, form->GETPAGE(1), false);
    EXPECT_EQ(comment.GETDISPLAYNAME(), "Additional Comments");
    EXPECT_EQ(comment.getRegion(true), (Region{0, 0, 8000, 10500}));
    EXPECT_FALSE(comment.GETINPUTFIELD()->singleLine);
    EXPECT_EQ(form->GETFIELD(3), &comment);
    // The comment page became page 2 and pushed B's page back.
    EXPECT_EQ(field(*form, "B").GETPAGE()->getScriptName(), "Page3");
    EXPECT_TRUE(saveAndReopen(*form)->GETPAGE(2)->commentPage);

    comment.SETVALUE(makeRef<MultiParagraph>("pending"));
    form->DELETEPAGE(*form->GETPAGE(2));
    // The change set just before the deletion must go with the page, so there is nothing left to
    // commit. The commit is tried only when both lookups find nothing.
    EXPECT_FALSE(form->GETFIELD(3) || form->GETFIELD("Field3") || form->pendingChanges.commit());
    EXPECT_EQ(form->GETNEXTFIELDID(), 3);
    EXPECT_EQ(field(*form, "B").GETPAGE()->pageNumber, 2);

    form->DELETEPAGE(*form->GETPAGE(1));
    form->DELETEPAGE(*form->GETPAGE(1));
    // The first deletion leaves one page, and the second is refused.
    EXPECT_THAT(messages.take(), ElementsAre("Cannot Delete only Page"));
}

TEST_F(FormModel, ClearingEmptiesEveryFieldAndAddsNoRow) {
    const Owned<Form> form =
        newForm(Template("F").field("A", anyValue().byDefault("7")).table("T", {.columns = {{}}, .grows = true}));
    form->PROCESSFIELDDEFAULTVALUES();
    EXPECT_EQ(shown(*form, "A"), "7");
    enter(*form, "T_A1", "x");

    form->CLEARFORMVALUES(true);
    form->forEachField([](FORMFIELD& each) { EXPECT_FALSE(each.VALUEP()); });
    // A third row would mean that clearing a cell had counted as an entry.
    EXPECT_FALSE(form->GETFIELD("T_A3"));
    EXPECT_TRUE(form->modified);
}

TEST_F(FormModel, PastedStyleIsMatchedOrAddedUntilNumbersRunOut) {
    const Owned<Form> form = newForm(Template("F"));
    const Scoped target(_FORMBEINGREAD, form.get());
    // The form being read is the one whose styles are searched. The match goes by appearance,
    // since no style of the form is called Foreign.
    EXPECT_EQ(GETCURRENTFORMFONTSTYLE(*makeRef<FontStyle>("Foreign", "Arial", 10)), form->GETSTYLE("Default"));

    for (uint16_t leading = 1; form->styles.size() < Form::maxNumbered; ++leading) {
        // A new leading each time keeps the style from matching an earlier one, so each round adds
        // one.
        const auto foreign = makeRef<FontStyle>("Foreign", "Arial", 10, FontCodes::plain(), 100, 0, leading);
        const Ref<FontStyle> own = GETCURRENTFORMFONTSTYLE(*foreign);
        // The list's size ends the loop, so a style that was not added must stop the test here.
        ASSERT_EQ(own->number, form->styles.size());
    }
    // Size 77 matches nothing and no number is free, so the result is null.
    EXPECT_FALSE(GETCURRENTFORMFONTSTYLE(*makeRef<FontStyle>("Foreign", "Arial", 77)));
}

TEST_F(FormModel, MissingFaceIsAskedAboutOnce) {
    test::Ui ui;
    ui.answer("No");
    EXPECT_FALSE(VERIFYFONTNAME("Unheard Of"));
    EXPECT_FALSE(VERIFYFONTNAME("Unheard Of"));
    // Arial gives false as well, so the result does not tell whether a face is missing; the single
    // question below does.
    EXPECT_FALSE(VERIFYFONTNAME("Arial"));
    EXPECT_THAT(ui.takeMessages(), ElementsAre("Font Unheard Of was not found, do you want choose a replacement?"));
    DESTROYFONTNAMES();
}

class TwoSections : public test::FormFolder {
protected:
    TwoSections() {
        upper.SETHEIGHT(1000);
        lower.SETHEIGHT(2000);
    }

    /// Where the page has ink, at 96 pixels an inch.
    platform::Rect printedInk() const {
        // Letter paper at 96 pixels an inch: 8.5 by 96 is 816 and 11 by 96 is 1056.
        platform::ImageCanvas paper({816, 1056});
        SimpleWindow surface;
        surface.setupDCMode(SimpleWindow(nullptr, form->measurement), paper);
        const Scoped printing(_PRINTINGFORM, true);
        form->PRINT(surface, 0);
        return test::inkBounds(paper.image());
    }

    const Owned<Form> form = newForm(Template("F"));
    PAGE& page = *form->GETPAGE(1);
    SECTION& upper = *page.sections.front();
    // The members are set up in this order, each from the one before. The references lead to the
    // sections themselves, so they stay valid when the list grows.
    SECTION& lower = *page.sections.emplace_back(makeOwned<SECTION>("Lower", page, SECTIONTYPE::ordinary));
};

TEST_F(TwoSections, PointsFallIntoTheirSection) {
    // The lower section ends at 3000, yet 5000 still falls into it: the last section takes what
    // lies beneath.
    const std::tuple<Coord, SECTION*, Coord> cases[] = {{999, &upper, 999}, {1000, &lower, 0}, {5000, &lower, 4000}};
    // Taken by value, because the conversion rewrites y to a position within the section.
    for (auto [y, section, ownY] : cases) {
        EXPECT_EQ(page.CONVERTTOSECTION(y), section);
        EXPECT_EQ(y, ownY);
    }

    const Scoped tool(_MOUSEMODE, MouseMode::placeBitmap);
    Coord y = 1500;
    const SECTION* annotations = page.CONVERTTOSECTION(y);
    EXPECT_TRUE(annotations->ANNOTATIONSECTIONP() && !lower.ANNOTATIONSECTIONP());
    page.TRANSLATESECTIONCOORDS(annotations, &lower, y);
    // The tool sends the point to the annotations, which measure from the top of the page; in the
    // lower section 1500 becomes 500.
    EXPECT_EQ(y, 500);
}

TEST_F(TwoSections, PrintsInsideTheMarginsAndOnlyWhatIsAskedFor) {
    RECT& box = lower.ADDGRAPHIC(makeOwned<RECT>(nullptr, 750, 750, 1000, 1000));
    box.fillColor = platform::color::black;
    const Scoped background(_PRINTBACKGROUND, true);
    EXPECT_NEAR(printedInk().left, 96, 1);
    // The upper section takes 1000, the margin 250 and the box starts at 750: 2000 thousandths of
    // an inch, or 192 pixels.
    EXPECT_NEAR(printedInk().top, 192, 1);

    box.visibility = false;
    EXPECT_EQ(printedInk().width(), 0);
    box.visibility = true;
    // Set directly; the scoped object above still restores the old value at the end.
    _PRINTBACKGROUND = false;
    EXPECT_EQ(printedInk().width(), 0);

    // Ownership passes from one section to the other, so the reference to the box stays valid. It
    // now prints although the background is off, and an inch from the top, as the upper section no
    // longer counts.
    page.GETSECTIONFORNEWGRAPHIC().ADDGRAPHIC(lower.REMOVEGRAPHIC(box));
    EXPECT_NEAR(printedInk().top, 96, 1);
}

}  // namespace
}  // namespace vireo
