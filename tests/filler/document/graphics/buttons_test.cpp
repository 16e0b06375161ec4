/*
 * Tests pop-up notes and action buttons, which are graphics of a page but appear as real controls
 * in the view's window. The tests change the graphic and then look at the control, or click the
 * control and then look at the graphic. A note's text goes through a dialog, so the answer has to
 * be registered before the click that opens it. Printing is imitated by drawing on an image with
 * the printing globals set.
 */
#include "fcore/object/core/scoped.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/graphics/popup_note.h"
#include "filler/document/graphics/tools/placing_tools.h"
#include "filler/document/host/drawing_state.h"
#include "platform/gui/dialog.h"
#include "tests/filler/document/graphics/fixture.h"

namespace vireo {
namespace {

using platform::ControlKind;
using samples::Box;
using samples::Template;

class Buttons : public GraphicsTest {
protected:
    std::vector<platform::Control*> controls(ControlKind kind) {
        // Pending window work has to be finished first, or the list could miss new controls and
        // still hold removed ones.
        ui.settle();
        return ui.controls(view->window(), kind);
    }
    void answerNote(const std::string& text, const std::string& button) {
        // The handler copies the strings, since it runs after this method has returned.
        ui.onDialog("Pop Up Note", [=, this](platform::Dialog& dialog) {
            ui.fill(dialog[102], text);
            ui.clickButton(dialog, button);
        });
    }
    void placeNote(const std::string& text, const std::string& button) {
        answerNote(text, button);
        SETUPPLACEPOPUPNOTE();
        PLACENOTEMOUSEDOWN(at(500, 500));
    }
    static platform::Image printed(GRAPHIC& graphic, bool withButtons) {
        // Both globals get their old values back once the drawing is done, so one call does not
        // influence the next.
        const Scoped printing(_PRINTINGFORM, true);
        const Scoped buttons(_PRINTACTIONBUTTONS, withButtons);
        return drawn(graphic);
    }
};

TEST_F(Buttons, NoteIsPlacedOnlyWhenConfirmedAndGoesWithUndo) {
    placeNote("Forget it", "Cancel");
    EXPECT_TRUE(annotations().graphics.empty());

    placeNote("Call back", "OK");
    ASSERT_EQ(controls(ControlKind::ownerDrawnButton).size(), 1u);
    EXPECT_EQ(controls(ControlKind::ownerDrawnButton)[0]->bounds().size(), (platform::Size{25, 23}));
    // Only the text was entered in the dialog, so the title was supplied on placing.
    EXPECT_FALSE(first<POPUPNOTE>()->noteTitle.empty());
    // A note stays off the paper even when the printing of buttons is on.
    EXPECT_EQ(test::inkBounds(printed(*first<POPUPNOTE>(), true)).width(), 0);

    view->undo();
    EXPECT_TRUE(controls(ControlKind::ownerDrawnButton).empty());
}

TEST_F(Buttons, NoteKeepsAChangeOfLetterCase) {
    placeNote("one\ntwo", "OK");
    // Reopening makes a new view, whose modified flag is not yet set by the placing of the note.
    saveAndReopen();
    answerNote("one\ntwo", "OK");
    ui.click(*controls(ControlKind::ownerDrawnButton).at(0));
    // The note holds its line end as \r\n and the answer has \n, which must not count as a change.
    EXPECT_FALSE(view->modified);

    answerNote("One\ntwo", "OK");
    ui.click(*controls(ControlKind::ownerDrawnButton).at(0));
    EXPECT_TRUE(view->modified);
    EXPECT_EQ(first<POPUPNOTE>()->noteText, "One\r\ntwo");
}

TEST_F(Buttons, ControlFollowsItsActionButton) {
    open(Template("Order").button("Send", "Send now"));
    ACTIONBUTTON& button = *first<ACTIONBUTTON>();
    platform::Control& control = *controls(ControlKind::pushButton).at(0);
    EXPECT_EQ(control.text(), "Send now");
    EXPECT_EQ(FINDGRAPHICFORWINDOW(page(), control), &button);

    button.SETENABLEDP(false);
    button.SETDISPLAYNAME("Sent");
    // The control is looked up anew, so the check holds whether it was updated or replaced.
    EXPECT_EQ(controls(ControlKind::pushButton).at(0)->text(), "Sent");
    EXPECT_FALSE(controls(ControlKind::pushButton).at(0)->isEnabled());

    button.SETVISIBLEP(false);
    EXPECT_TRUE(controls(ControlKind::pushButton).empty());
}

TEST_F(Buttons, ActionButtonPrintsOnlyOnRequestWithItsLabelInTheMiddle) {
    open(Template("Order").button("Send", "Send", {}, Box{300, 300, 2400, 600}));
    ACTIONBUTTON& button = *first<ACTIONBUTTON>();
    EXPECT_EQ(test::inkBounds(printed(button, false)).width(), 0);

    const platform::Image face = printed(button, true);
    // At 15 twips to a pixel the button is 20 to 180 wide, with its middle at (300 + 2400 / 2) /
    // 15 = 100. A probe of 16 by 20 pixels has to be all background at 40 and 160, while the one
    // at 100 meets the label.
    const auto plainAround = [&](int x) {
        return test::countPixels(face, platform::color::lightGray, platform::Rect{x - 8, 30, x + 8, 50}) == 16 * 20;
    };
    EXPECT_TRUE(plainAround(40) && plainAround(160));
    EXPECT_FALSE(plainAround(100));

    button.buttonStyle = ButtonStyle::invisible;
    EXPECT_EQ(test::inkBounds(printed(button, true)).width(), 0);
}

TEST_F(Buttons, PictureButtonShowsItsSecondPictureWhilePressed) {
    const auto picture = [](Color color) {
        const auto bitmap = makeRef<VFBitmap>();
        bitmap->readBMPFromHBITMAP(platform::Image::fromPixels({2, 1}, std::array{color, color}));
        return bitmap;
    };
    ACTIONBUTTON button;
    const auto faceShows = [&](bool pressed, Color color) {
        platform::ImageCanvas canvas({40, 20});
        button.HANDLEOWNERDRAW({.id = 0, .canvas = canvas, .bounds = {0, 0, 40, 20}, .pressed = pressed});
        // The picture has 2 pixels, so a count of exactly 2 on the 40 by 20 face means that it was
        // drawn without being stretched.
        return test::countPixels(canvas.image(), color) == 2;
    };
    button.upPicture = picture(platform::color::green);
    EXPECT_TRUE(faceShows(false, platform::color::green));
    button.downPicture = picture(platform::color::blue);
    EXPECT_TRUE(faceShows(false, platform::color::green));
    EXPECT_TRUE(faceShows(true, platform::color::blue));
}

}  // namespace
}  // namespace vireo
