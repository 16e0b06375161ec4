/*
 * Checks how font menus, the size dialog and the lists of faces turn a user's choice into a value.
 * Dialog handlers are registered before the call that opens the dialog, and then play the user
 * while that call waits. Results are compared as sizes, list indices or painted pixels.
 */
#include "fcore/text/font/font_choices.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "fcore/text/font/font_controls.h"
#include "fcore/text/font/font_list.h"
#include "fcore/text/window/window_utilities.h"
#include "platform/gui/canvas.h"
#include "platform/system/path.h"
#include "tests/support/message_log.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

TEST(FontChoices, MenuCommandsStandForTheirValues) {
    EXPECT_EQ(getFontSizeFromIndex(14), 72);
    EXPECT_EQ(getFontSizeFromIndex(15), 10);
    // No entry has the size 13, so the answer is the number of sizes and not an index.
    EXPECT_EQ(getFontSizeIndex(13), getNumberFontSizes());
    EXPECT_EQ(fontLeadingCommandP(1300), otherFontChoice);
    EXPECT_EQ(fontLeadingCommandP(1301), 0);
    EXPECT_EQ(fontWidthCommandP(1336), 120);
    EXPECT_EQ(fontWidthCommandP(1303), std::nullopt);
    // Index 5 gives its size at once, whereas index 0 in the next test opens the dialog.
    EXPECT_EQ(queryFontSize(nullptr, 5), 11);
}

// The last entry is accepted and cut down to 254. The four before it are not, yet only three
// messages come, so one of them is passed over silently.
TEST(FontChoices, TheSizeDialogAsksUntilTheSizeIsValid) {
    test::Ui ui;
    test::MessageLog messages;
    ui.onDialog("Font Size", [&](platform::Dialog& dialog) {
        for (const char* entry : {"", "0", "256", "large", "254.7"}) {
            ui.fill(dialog[100], entry);
            ui.clickButton(dialog, "OK");
        }
    });
    EXPECT_EQ(queryFontSize(nullptr, 0), 254);
    EXPECT_EQ(messages.take(),
              std::vector<std::string>(3, "Incorrect Font Size. Valid value range is between 1 and 255."));

    // Cancelling gives no value at all, which callers can tell from any size.
    ui.onDialog("Font Size", [&](platform::Dialog& dialog) { ui.clickButton(dialog, "Cancel"); });
    EXPECT_EQ(queryFontSize(nullptr, 0), std::nullopt);
}

TEST(FontList, TheUserPicksAnInstalledFace) {
    test::Ui ui;
    EXPECT_TRUE(std::ranges::is_sorted(fontNames()));
    EXPECT_FALSE(fontNameExistP("arial"));
    ui.onDialog("Replace Font", [&](platform::Dialog& dialog) {
        ui.choose(*ui.controls(dialog, platform::ControlKind::listBox).at(0), "Courier New");
        ui.clickButton(dialog, "OK");
    });
    // The result is an index that FontExistP and the info box data share, so it can be used with
    // either.
    const int chosen = chooseFontNameIndex(nullptr, "Replace Font", {});
    EXPECT_EQ(chosen, FontExistP("Courier New"));
    EXPECT_EQ(getFontInfoBoxData(7).at(chosen).name, "Courier New");
}

TEST(FontControls, ListFacesAndSizesAndShowASample) {
    test::Ui ui;
    FontDialog dialog = FontDialog::forSelectedText();
    dialog.show();
    ui.choose(dialog[fontNameControl], "Courier New");
    ui.choose(dialog[fontSizeControl], "18");
    EXPECT_EQ(dialog.markedFont().face, "Courier New");
    // 18 points are 18/72 of an inch, which is 250 thousandths.
    EXPECT_EQ(dialog.markedFont().height, 250);

    platform::ImageCanvas canvas({300, 100});
    paintFontWindowInternal(canvas, {0, 0, 300, 100}, {.height = 200});
    // The sample is centred in its 300 by 100 box. The tolerance of 3 allows for the shapes of the
    // letters, as the ink seldom fills its cell evenly.
    const platform::Point centre = test::inkBounds(canvas.image()).centre();
    EXPECT_NEAR(centre.x, 150, 3);
    EXPECT_NEAR(centre.y, 50, 3);
}

}  // namespace
}  // namespace vireo
