/*
 * Plays a user's mouse, key and menu input into an open form and checks the objects drawn, typed
 * or pasted on top of it. The fixture opens a form with two fields and a panel, and
 * app.annotations() then lists what the test itself adds. A typical test draws, acts on the
 * result, and compares regions, selection or pixels with those noted earlier. Input acts on
 * whatever earlier input left selected, in edit or on the clipboard, so the order of the calls
 * within a test matters.
 */
#include <gmock/gmock.h>

#include "filler/document/fields/form_field.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/form.h"
#include "filler/shell/window/form_state.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

// Eighths of an inch fall on pixels, and these multiples of them on the grid too.
constexpr Region box{1000, 2000, 2000, 2750};
// Inside box, but not its centre, which is at 1500, 2375. The point after it lies outside box, so
// a click there also serves to drop a selection or to end typing.
constexpr Point inBox{1500, 2250};
constexpr Point elsewhere{4500, 4000};

class Annotations : public test::FillerTest {
protected:
    Annotations() {
        app.newForm(Template("Sheet")
                        .field("Gift", checkBoxes({"Yes"}))
                        .field("Name")
                        .panel({5000, 5000, 1000, 500}, 0xC0C0C0));
    }

    // Relies on a new annotation being last in the list. The object stays selected after drawing,
    // so a test can drag, copy or delete it at once.
    GRAPHIC* draw(const Region& at, int tool = command::rectangleTool) {
        app.command(tool);
        app.dragOnPage({at.left, at.top}, {at.right, at.bottom});
        return app.annotations().back();
    }

    std::vector<Region> boxes() const {
        std::vector<Region> all;
        for (const GRAPHIC* graphic : app.annotations()) all.push_back(graphic->getRegion(true));
        return all;
    }
};

TEST_F(Annotations, DrawingMovingAndPastingAreEachUndone) {
    draw(box);
    app.press("Ctrl+Z");
    EXPECT_THAT(boxes(), IsEmpty());

    draw(box);
    app.dragOnPage(inBox, {inBox.x + 500, inBox.y + 250});
    EXPECT_THAT(boxes(), ElementsAre(box.moved(500, 250)));
    app.press("Ctrl+Z");
    EXPECT_THAT(boxes(), ElementsAre(box));

    app.press("Ctrl+C");
    app.press("Ctrl+V");
    app.clickPage(elsewhere);
    // A paste waits for a click and centres on it: 4500 - 1500 gives 3000 across, and 4000 - 2375
    // gives 1625 down, expected as 1620, a multiple of 10 like the arrow key steps.
    EXPECT_THAT(boxes(), ElementsAre(box, box.moved(3000, 1620)));
    app.press("Ctrl+Z");
    EXPECT_THAT(boxes(), ElementsAre(box));
    EXPECT_EQ(app.selection(), app.annotations());

    // Drops earlier beeps, so the one counted comes from this undo. The box was drawn by a step of
    // its own, yet a second undo in a row does not remove it.
    app.takeBeeps();
    app.command(command::undo);
    EXPECT_EQ(app.takeBeeps(), 1);
}

TEST_F(Annotations, UndoPutsEveryKindBackAfterAMoveOrAShaping) {
    for (const int tool : {command::rectangleTool, command::ellipseTool, command::lineTool, command::curveTool}) {
        SCOPED_TRACE(tool);
        const GRAPHIC* graphic = draw(box, tool);
        const Region drawn = graphic->getRegion(true);
        const Point middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        // A drag from the middle moves the object, and one from a corner takes a handle and shapes
        // it.
        for (const Point from : {middle, Point{box.right, box.bottom}, Point{box.left, box.top}}) {
            app.dragOnPage(from, {from.x + 1500, from.y - 1250});
            // Without this check, a drag that did nothing would let the undo below pass.
            EXPECT_NE(graphic->getRegion(true), drawn);
            app.press("Ctrl+Z");
            EXPECT_EQ(graphic->getRegion(true), drawn);
        }
        app.press("Del");
    }
}

TEST_F(Annotations, ObjectsOfTheTemplateDoNotMove) {
    // Sections are left out, and goOn keeps the walk going to the last object.
    const auto places = [&] {
        std::vector<Region> all;
        app.form().FINDGRAPHIC([&](GRAPHIC& graphic) {
            if (!typep(&graphic, type::section)) all.push_back(graphic.getRegion(true));
            return FINDGRAPHICRESULT::goOn;
        });
        return all;
    };
    const std::vector<Region> before = places();
    for (const Region& place : before) {
        const Point middle{place.left + place.width() / 2, place.top + place.height() / 2};
        app.dragOnPage(middle, elsewhere);
        // Escape comes first, so that the arrow key is not spent on a field that the press may
        // have put in edit.
        app.type("\x1b");
        app.press("Right");
    }
    EXPECT_EQ(places(), before);
}

TEST_F(Annotations, ArrowKeysAndDragsStopAtTheEdgeOfThePage) {
    draw(box);
    app.press("Right", 3);
    app.press("Up");
    // One arrow key press moves by 10 units, and undo takes back the last key, Up, alone.
    EXPECT_THAT(boxes(), ElementsAre(box.moved(30, -10)));
    app.press("Ctrl+Z");
    EXPECT_THAT(boxes(), ElementsAre(box.moved(30, 0)));

    // The left edge is at 1030 and the drag goes 1750 to the left, which would put it at -720. It
    // stops at 0 instead, with its size unchanged.
    app.dragOnPage(inBox, {-250, inBox.y});
    EXPECT_THAT(boxes(), ElementsAre(box.moved(-box.left, 0)));

    // The step stays 10 units at another zoom, so it is measured on the page and not in pixels.
    ZOOM(4);
    app.press("Right");
    EXPECT_THAT(boxes(), ElementsAre(box.moved(10 - box.left, 0)));
}

TEST_F(Annotations, ClicksCycleThroughAStackAndShiftAddsOrRemoves) {
    GRAPHIC* bottom = draw(box);
    GRAPHIC* middle = draw(box.widened(250));
    GRAPHIC* top = draw(box.widened(500));
    GRAPHIC* apart = draw(box.moved(3000, 1500));
    // All three cover inBox. Each click goes one deeper than the selected object, and after the
    // bottom one starts again at the top.
    for (GRAPHIC* expected : {top, middle, bottom, top}) {
        app.clickPage(inBox);
        EXPECT_THAT(app.selection(), ElementsAre(expected));
    }

    app.clickPage(elsewhere, test::Ui::withShift);
    EXPECT_THAT(app.selection(), ElementsAre(top, apart));
    // A plain click on one of several selected objects keeps them all, whereas below, with this
    // one alone selected and nothing under it, the same click deselects it.
    app.clickPage(elsewhere);
    EXPECT_THAT(app.selection(), ElementsAre(top, apart));
    app.clickPage(inBox, test::Ui::withControl);
    EXPECT_THAT(app.selection(), ElementsAre(apart));
    app.clickPage(elsewhere);
    EXPECT_THAT(app.selection(), IsEmpty());
}

TEST_F(Annotations, OneThatLiesOnAFieldIsReachedWithShiftOrTheRightButton) {
    const Region field = app.field("Name").getRegion(true);
    const Point onBoth{field.left + 500, field.top + field.height() / 2};
    GRAPHIC* ring = draw(field, command::ellipseTool);
    // The ring is still selected from being drawn. Dropping it first shows that a plain click then
    // prefers the field.
    app.clickPage(elsewhere);
    app.clickPage(onBoth);
    EXPECT_EQ(app.fieldInEdit(), "Name");

    app.type("Ann");
    app.clickPage(onBoth, test::Ui::withShift);
    EXPECT_THAT(app.selection(), ElementsAre(ring));
    EXPECT_EQ(app.value("Name"), "Ann");

    app.clickPage(elsewhere);
    // The answer is set before the click, because the menu opens and is answered during it.
    app.answerPopupMenu("Clear");
    app.clickPage(onBoth, test::Ui::rightButton);
    EXPECT_THAT(app.annotations(), IsEmpty());
}

TEST_F(Annotations, RubberBandSelectsWhatIsThenCutAndComesBackInItsOrder) {
    draw(box);
    draw(box.moved(250, 250), command::ellipseTool);
    const std::vector<GRAPHIC*> drawn = app.annotations();
    app.dragOnPage({500, 1500}, {6500, 6000});
    EXPECT_EQ(app.selection().size(), 2U);

    app.answerPopupMenu("Cut");
    app.clickPage(inBox, test::Ui::rightButton);
    EXPECT_THAT(boxes(), IsEmpty());
    EXPECT_TRUE(app.enabled(command::paste));
    app.press("Ctrl+Z");
    // Compares pointers, so undo must bring back the same objects in the same order, not copies.
    // It also restores the clipboard, which was empty before the cut.
    EXPECT_EQ(app.annotations(), drawn);
    EXPECT_FALSE(app.enabled(command::paste));
}

TEST_F(Annotations, UndoOfACopyBringsBackTheClipboardAndLeavesTheFormUnmodified) {
    draw(box, command::ellipseTool);
    app.press("Ctrl+C");
    draw(box.moved(0, 1000));
    // Saving clears the modified mark, so the check below sees the copy and its undo alone.
    app.saveAs("Sheet.VFM");
    app.press("Ctrl+C");
    app.press("Ctrl+Z");
    EXPECT_FALSE(app.form().modified);

    app.press("Ctrl+V");
    app.clickPage(elsewhere);
    // The last object drawn was a rectangle, so an ellipse here can only come from the first copy.
    EXPECT_EQ(app.annotations().back()->typeId(), type::ellipse);
}

TEST_F(Annotations, TextIsTypedEditedAndPastedIntoAFormThatOutlivesItsOwn) {
    app.pick("Create|Static Text");
    app.clickPage(inBox);
    app.type("Check");
    app.clickPage(elsewhere);
    const Region place = boxes().at(0);
    // A rubber band around the text selects it without opening it for typing, which F2 then does.
    app.dragOnPage({500, 1500}, {3000, 3000});
    app.press("F2");
    app.press("End");
    app.type(" this");
    app.clickPage(elsewhere);
    EXPECT_GT(boxes().at(0).right, place.right);

    app.dragOnPage({500, 1500}, {3000, 3000});
    app.press("Ctrl+C");
    // Set ahead of the close, which asks about the unsaved form. The clipboard must then outlive
    // the form that the text came from.
    app.answer("No");
    app.pick("File|Close Form");
    app.newForm(Template("Other").label("Heading", {0, 0, 2000, 300}));
    app.press("Ctrl+V");
    app.clickPage(elsewhere);
    app.saveAndReopen();
    EXPECT_EQ(as<TEXT>(app.annotations().at(0))->text->plainText(), "Check this");
}

TEST_F(Annotations, TextBlockThatStaysEmptyOrIsTooNarrowLeavesNothing) {
    app.pick("Create|Static Text");
    app.takeBeeps();
    app.dragOnPage(inBox, {inBox.x + 50, inBox.y + 500});
    EXPECT_EQ(app.takeBeeps(), 1);
    app.clickPage(inBox);
    app.type("a\b");
    app.clickPage(elsewhere);
    EXPECT_THAT(boxes(), IsEmpty());

    // Untouched, after a close that was cancelled too.
    for (const bool closing : {false, true}) {
        app.pick("Create|Static Text");
        app.clickPage(inBox);
        if (closing) {
            app.type("Kept");
            app.answer("Cancel");
            app.pick("File|Close Form");
            app.takeMessage();
            app.clickPage(elsewhere);
        }
        app.clickPage({elsewhere.x + 1000, elsewhere.y + 1000});
        // With closing, the typed "Kept" is the one object expected. Without it, nothing was typed
        // and nothing may remain.
        EXPECT_EQ(app.annotations().size(), closing ? 1U : 0U) << closing;
    }
}

TEST_F(Annotations, HandlesAndRubberBandsLeaveNoTraces) {
    app.clickPage(elsewhere);
    const platform::Image blank = app.grab(app.display());
    draw(box);
    const platform::Image selected = app.grab(app.display());
    app.clickPage(elsewhere);
    // Shows that the handles are visible in a grab, without which the comparison with the blank
    // page would prove little about them.
    EXPECT_FALSE(test::samePixels(app.grab(app.display()), selected));

    app.dragOnPage(inBox, elsewhere);
    app.dragOnPage({500, 1500}, {6500, 6000});
    app.press("Del");
    EXPECT_TRUE(test::samePixels(app.grab(app.display()), blank));
}

TEST_F(Annotations, MenuBarNamesTheSelectedObject) {
    const auto has = [&](std::string_view title) {
        return app.menuItem(app.frame(), std::string(title) + "|Properties").has_value();
    };
    app.clickField("Name");
    EXPECT_TRUE(has("Field"));
    draw(box);
    EXPECT_TRUE(has("Rectangle"));
    EXPECT_FALSE(has("Field"));
    app.clickPage(elsewhere);
    // With nothing selected, no menu offers Properties.
    EXPECT_FALSE(app.menuItem(app.frame(), command::properties));
}

TEST_F(Annotations, DragToTheEdgeOfTheWindowScrollsAndKeepsScrolling) {
    draw(box);
    // Three pixels above the bottom of the window, taken before scrolling starts.
    const Point edge{app.pixelOf(inBox).x, app.display().insideSize().height - 3};
    app.mouseDown(app.display(), app.pixelOf(inBox));
    app.mouseMove(app.display(), app.pixelOf(elsewhere));
    app.mouseMove(app.display(), edge);
    EXPECT_GE(app.state().surface.origin.y, 500);
    // No mouse event follows the last move, so the scrolling must go on by itself while the button
    // is held.
    EXPECT_TRUE(app.waitUntil([&] { return app.state().surface.origin.y >= 1000; }));
    app.mouseUp(app.display(), edge);
}

}  // namespace
}  // namespace vireo
