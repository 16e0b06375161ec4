/*
 * Checks which graphics a mouse click or a selection band finds on a page, both in a form being
 * filled in and in a template. The helpers call findGraphicForSelect and return its list, whose
 * order matters to the comparisons. What is found depends on the mouse button, on visibility, on
 * filledForm and on what is selected already.
 */
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/tables/table.h"
#include "filler/document/tables/table_field.h"
#include "tests/filler/document/graphics/fixture.h"

namespace vireo {
namespace {

using namespace samples;

class HitTesting : public GraphicsTest {
protected:
    Hits click(Coord x, Coord y, bool rightButton = false) const {
        Hits found;
        page().findGraphicForSelect(found, x, y, rightButton);
        return found;
    }
    // Clicks the middle of the graphic, so whatever lies above or around that point may be found
    // too.
    Hits clickOn(const GRAPHIC& graphic, bool rightButton = false) const {
        const Region region = graphic.getRegion(true);
        return click(region.left + region.width() / 2, region.top + region.height() / 2, rightButton);
    }
    Hits band(const Region& area) const {
        Hits found;
        page().findGraphicForSelect(found, area);
        return found;
    }
};

TEST_F(HitTesting, ClickAnywhereOnAFieldFindsItsOnlyInputArea) {
    open(Template("Order").field("Name", text().at({0, 0, 3000, 600})));
    EXPECT_EQ(click(1, 1), Hits{first<INPUTFIELD>()});
    // The field spans 0 to 3000, and its right edge no longer belongs to it.
    EXPECT_EQ(click(3000, 1), Hits{});
    first<FORMFIELD>()->SETVISIBLEP(false);
    EXPECT_EQ(click(1, 1), Hits{});
}

TEST_F(HitTesting, AmongSeveralItemsOnlyTheOneUnderTheMouseIsFound) {
    open(Template("Order").field("Size", radioButtons({"S", "M", "L"}).at({0, 0, 3000, 1500})));
    SELECTIONITEM* second = first<FORMFIELD>()->GETSELECTIONITEM(1);
    EXPECT_EQ(clickOn(*second), Hits{second});
    // This point is inside the field but on none of its three items, so the field does not fall
    // back to one of them.
    EXPECT_EQ(click(2990, 1490), Hits{});
}

TEST_F(HitTesting, FilledFormOffersButtonsAndAnnotationsButNoDecoration) {
    open(Template("Order").panel({0, 0, 5000, 5000}, 0).button("Send", "Send", {}, Box{1000, 1000, 1000, 300}));
    RECT& lower = annotate<RECT>(900, 900, 500, 500);
    RECT& upper = annotate<RECT>(950, 950, 500, 500);
    EXPECT_EQ(click(4000, 4000), Hits{});
    // The button comes first, then the annotations from the newest to the oldest. The panel under
    // them is left out.
    EXPECT_EQ(click(1100, 1100), (Hits{first<ACTIONBUTTON>(), &upper, &lower}));
    // The band ends at 920, which cuts into the lower rectangle at 900 but misses the upper one at
    // 950; partial overlap is enough.
    EXPECT_EQ(band({0, 0, 5000, 920}), Hits{&lower});
    EXPECT_EQ(band({0, 0, 5000, 5000}), (Hits{&upper, &lower}));
}

TEST_F(HitTesting, TableOffersTheInputAreaOfOneCell) {
    open(Template("Order").table("Lines", {.columns = {{}, {}}, .rows = 2}));
    const TABLEFIELD& cell = *first<TABLE>()->cell(1, 1);
    EXPECT_EQ(clickOn(cell), Hits{cell.GETINPUTFIELD()});
}

TEST_F(HitTesting, TemplateOffersFieldsAndSelectedColumns) {
    open(Template("Order").table("Lines", {.columns = {{}, {}}, .rows = 2}));
    // A form opens here as one to be filled in, so this switch has to come before the clicks.
    form->filledForm = false;
    TABLEFIELD& cell = *first<TABLE>()->cell(1, 1);
    const Hits inCell{&cell, cell.GETINPUTFIELD()};
    EXPECT_EQ(clickOn(cell, true), inCell);
    // With its column selected, a left click reaches the cell as well, and a right click adds the
    // column at the end of the list.
    view->selectObject(false, *cell.column);
    EXPECT_EQ(clickOn(cell), inCell);
    EXPECT_EQ(clickOn(cell, true).back(), cell.column);
    EXPECT_EQ(band({0, 0, 9000, 9000}), Hits{});
}

}  // namespace
}  // namespace vireo
