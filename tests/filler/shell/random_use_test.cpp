/*
 * Feeds a form a long random run of keys, menu commands and mouse actions, then checks that it can
 * still be saved and read back. One generator supplies every draw, so that a failing run can be
 * repeated. The test loops over act(), which picks the kind of action and leaves keys, commands
 * and pixels to the helpers before it. Two forms stay open meanwhile, and the counts of pages and
 * annotations are compared across a restart.
 */
#include <random>

#include "filler/document/form/form.h"
#include "filler/shell/window/pages.h"
#include "platform/gui/frame_window.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

// A chord that stands here twice, such as Tab or Ctrl+Z, is drawn twice as often.
constexpr const char* chords[] = {"Tab",    "Tab",    "Shift+Tab", "Enter",  "Esc",    "Del",       "Backspace",
                                  "Space",  "Up",     "Down",      "Left",   "Right",  "PgUp",      "PgDown",
                                  "Home",   "End",    "F2",        "Ctrl+Z", "Ctrl+X", "Ctrl+C",    "Ctrl+V",
                                  "Ctrl+B", "Ctrl+S", "Shift+End", "Ctrl+U", "Ctrl+Z", "Shift+Home"};

// Numbers, a date, plain text, a Latin-1 letter with a trailing blank and a number too large for
// 32 bits, so that restricted fields get both entries they take and entries they refuse.
constexpr const char* entries[] = {"12", "3.5", "x", "Ann Lee", "1/2/26", "-", "caf\xe9 ", "99999999999"};

// All that work on the form itself; those that reach other programs are left out.
constexpr int commands[] = {
    command::rectangleTool,
    command::ellipseTool,
    command::lineTool,
    command::redPenTool,
    command::curveTool,
    command::polygonTool,
    command::textTool,
    command::popupNoteTool,
    command::pointerTool,
    command::roundRectangleTool,
    command::selectRegionTool,
    command::pictureTool,
    command::cut,
    command::copy,
    command::paste,
    command::clear,
    command::undo,
    command::clearForm,
    command::newPage,
    command::deletePage,
    command::nextPage,
    command::previousPage,
    command::zoomIn,
    command::zoomOut,
    command::fitToWindow,
    command::actualSize,
    command::previousZoom,
    command::plain,
    command::strikeOut,
    command::otherFontSize + 18,
    command::firstJustification + 1,
    command::fontNames.first + 1,
    command::textStyles.first,
    command::tile,
    command::properties,
    command::pageProperties,
};

/// Does whatever comes to mind, also while a mouse button is down. The sanitizers are the judges.
class RandomUse : public test::FillerTest, public testing::WithParamInterface<const char*> {
protected:
    // Gives 0 to limit - 1. The limit must be positive: zero would divide by zero, and a negative
    // one would turn into a huge unsigned number.
    int below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

    template <class T, size_t count>
    T anyOf(const T (&choices)[count]) {
        return choices[below(count)];
    }

    /// Chance alone would seldom hit an annotation, let alone one of its handles.
    platform::Point anyPixel() {
        const platform::Size inside = app.display().insideSize();
        // The check for an empty list comes first, which keeps below() from getting a limit of 0.
        // When there are annotations, every other pixel on average aims at one of them.
        if (const std::vector<GRAPHIC*> added = app.annotations(); !added.empty() && below(2) == 0) {
            // The pixel is one of nine points of this box: its corners, the middles of its edges
            // or its centre. A width of 800 gives the offsets 0, 400 and 800.
            const Region box = added[below(static_cast<int>(added.size()))]->getRegion(true);
            const Point pixel =
                app.pixelOf({box.left + box.width() * below(3) / 2, box.top + box.height() * below(3) / 2});
            // An annotation may be scrolled out of view. Its pixel is then dropped for one
            // anywhere in the display.
            if (platform::Rect::at({}, inside).contains(pixel)) return pixel;
        }
        // A display without any extent still gives pixel 0, as the limit is held to at least 1.
        return {below(std::max(inside.width, 1)), below(std::max(inside.height, 1))};
    }

    void useKeysOrMenus() {
        // One time in five an entry is typed, two in five a chord is pressed, and two in five a
        // command runs.
        switch (below(5)) {
        case 0: app.type(anyOf(entries)); break;
        case 1:
        case 2: app.press(anyOf(chords)); break;
        default: app.command(anyOf(commands)); break;
        }
    }

    void dragWithInterruption() {
        // The button goes down and up in the display whatever the keys or the command in between
        // do, so a tool can be changed or a page deleted in the middle of a drag.
        app.mouseDown(app.display(), anyPixel());
        app.mouseMove(app.display(), anyPixel());
        useKeysOrMenus();
        app.mouseUp(app.display(), anyPixel());
    }

    void act() {
        constexpr test::Ui::Mouse buttons[] = {test::Ui::leftButton, test::Ui::leftButton, test::Ui::rightButton,
                                               test::Ui::withShift};
        // Of twelve draws, two click, two drag, one clicks twice, one interrupts a drag, one turns
        // the wheel or changes the form, and the other five use keys or menus.
        switch (below(12)) {
        case 0:
        case 1: app.click(app.display(), anyPixel(), anyOf(buttons)); break;
        case 2:
        case 3: app.drag(app.display(), anyPixel(), anyPixel()); break;
        case 4: app.doubleClick(app.display(), anyPixel()); break;
        case 5: dragWithInterruption(); break;
        case 6:
            // Three times in four the wheel turns by -2 to 2 steps. Otherwise one of the first two
            // forms comes to the front, so at least two must be open.
            below(4) ? app.wheel(app.display(), below(5) - 2) : app.frame().mdiChildren()[below(2)]->activate();
            break;
        default: useKeysOrMenus(); break;
        }
    }

    /// --gtest_random_seed together with --gtest_shuffle gives other runs.
    std::mt19937 random{GTEST_FLAG_GET(shuffle) ? static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed())
                                                : 6U};
};

TEST_P(RandomUse, LeavesAFormThatCanBeSavedAndRead) {
    app.newSampleForm(GetParam());
    // The second form is there for act(), which switches between two windows.
    app.newSampleForm(GetParam());
    app.tolerateDialogs();
    for (int step = 0; step < 600; ++step) {
        act();
        // A refused entry would block most of what follows.
        if (!app.takeMessages().empty() && below(2) == 0) app.press("Esc");
    }

    ASSERT_TRUE(app.form().writeCopy(app.path("Used.VFM")));
    const int pages = app.form().GETTOTALPAGES();
    const size_t annotations = app.annotations().size();
    // The page is remembered because the annotations are counted on the page shown. After the
    // restart the test has to go back to it before it counts again.
    const int page = app.pageNumber();
    app.restart({app.path("Used.VFM").native()});
    EXPECT_EQ(app.form().GETTOTALPAGES(), pages);
    HANDLEGOTOPAGE(page);
    EXPECT_EQ(app.annotations().size(), annotations);
}

INSTANTIATE_TEST_SUITE_P(Samples, RandomUse, testing::Values("Expense Report", "Purchase Order", "Leave Request"));

}  // namespace
}  // namespace vireo
