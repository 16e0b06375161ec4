/*
 * Drives a frame window with child documents as a user would, through menus, keys and clicks. The
 * frame collects the commands it receives, and the documents write what happens to them into one
 * shared log, where the order of entries shows the order of events. Tests take the log to compare
 * it, which also empties it for the next step. Where a step takes effect only after events are
 * delivered, they let the windows settle first.
 */
#include "platform/gui/frame_window.h"

#include <gmock/gmock.h>

#include "platform/gui/control.h"
#include "platform/gui/dialog.h"
#include "tests/support/ui.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Log = std::vector<std::string>;

enum Command { save = 1030, copy = 1102 };

// A frame with a File menu, a Window menu and two accelerators. It is shown at once, so a test can
// use it straight away.
class Frame : public MdiFrame {
public:
    Frame() : MdiFrame("Frame") {
        auto bar = std::make_shared<Menu>(
            Menu{{MenuItem::submenu("&File", {{"&Save...", save}, MenuItem::submenu("More", {{"Copy", copy}})}),
                  MenuItem::submenu("&Window", {})}});
        // The Window menu starts empty and gets an entry for each child, such as "2 B".
        bar->items.back().popup->listsWindows = true;
        setMenu(bar);
        setAccelerators({{{.key = keyOf('S'), .control = true}, save}, {{.key = keyOf('C'), .control = true}, copy}});
        show();
    }

    void onCommand(const CommandEvent& event) override { commands.push_back(event.id); }
    // Runs before a menu is shown, so setting canSave is enough to change the item.
    void onMenuOpening(Menu& popup) override { popup.enable(save, canSave); }
    // The count is never zero after the increment, so the result is true.
    bool onHelpKey() override { return ++helpKeys; }

    std::vector<int> commands;
    bool canSave = true;
    int helpKeys = 0;
};

// Its log entries end in the document's name: "+A" and "-A" for gaining and losing activation,
// "xA" for a typed x.
class Document : public MdiChild {
public:
    Document(Frame& frame, const std::string& name, Log& log, MdiChildStyle style = {})
        : MdiChild(frame, name, style, Size{300, 200}), log(log) {}

    void onActivate(bool active) override { log.push_back((active ? "+" : "-") + text()); }
    void onClose() override { log.push_back("close " + text()); }
    void onChar(char character) override { log.push_back(character + text()); }
    void onKeyDown(const KeyEvent& event) override {
        if (event.key == Key::pageDown) log.push_back("PageDown" + text());
    }

    // Only a reference, so the log has to outlive the document.
    Log& log;
};

class Frames : public testing::Test {
protected:
    Log take() { return std::exchange(log, {}); }

    // The order matters: the frame is destroyed before the log and the log before ui. Documents
    // are local to the tests and go before all three.
    test::Ui ui;
    Log log;
    Frame frame;
};

TEST_F(Frames, MenusAreReadWhenTheyOpen) {
    ui.pick(frame, "File|Save");
    // An item can also be picked by its command number, which finds it inside the nested menu.
    ui.pick(frame, copy);
    EXPECT_THAT(frame.commands, ElementsAre(save, copy));
    frame.canSave = false;
    frame.menu()->check(copy, true);
    EXPECT_FALSE(ui.menuItem(frame, save)->enabled);
    EXPECT_TRUE(ui.menuItem(frame, "File|More|Copy")->checked);

    // The answer is set beforehand, because trackPopupMenu returns only when a choice is made.
    ui.answerPopupMenu("Two");
    EXPECT_EQ(trackPopupMenu(frame, {{{"One", 1}, {"Two", 2}}}, {20, 20}), 2);
}

TEST_F(Frames, AcceleratorsLeaveAnEditItsOwnKeys) {
    Document document(frame, "A", log);
    document.show();
    // With the document in focus Ctrl+C is a command, while Ctrl+Shift+C matches no accelerator
    // and does nothing.
    for (const char* chord : {"Ctrl+C", "Ctrl+Shift+C", "F1"}) ui.press(chord);
    Control edit(document, ControlKind::edit, 1);
    edit.show();
    edit.setFocus();
    // The edit keeps this key for its own copying, so no second copy command arrives. It has no
    // use for Ctrl+S, which still reaches the frame.
    ui.press("Ctrl+C");
    ui.press("Ctrl+S");
    EXPECT_THAT(frame.commands, ElementsAre(copy, save));
    EXPECT_EQ(frame.helpKeys, 1);
}

TEST_F(Frames, OneEscapeClosesAMenuAndTheBarAndLeavesTheNextKeysToTheWindow) {
    // If the bar stayed active after Esc, Right would move along it and f would open the File
    // menu. Right is missing from the expected entries because the document logs only PageDown.
    const struct {
        const char* after;
        std::vector<const char*> pressed;
        const char* typed;
        std::vector<std::string> reached;
    } cases[] = {
        {"keys that the bar would use", {"Right", "PageDown"}, "x", {"PageDownA", "xA"}},
        {"letters of the menus", {}, "fx", {"fA", "xA"}},
    };
    Document a(frame, "A", log);
    a.show();
    ui.settle();
    for (const auto& [after, pressed, typed, reached] : cases) {
        SCOPED_TRACE(after);
        take();
        ui.press("Alt+F");
        ui.press("Esc");
        for (const char* key : pressed) ui.press(key);
        ui.type(typed);
        EXPECT_THAT(take(), ElementsAreArray(reached));
        EXPECT_THAT(frame.commands, IsEmpty());
    }
}

TEST_F(Frames, ActivationIsImmediateAndPassesBackWhenAChildGoes) {
    Document a(frame, "A", log), b(frame, "B", log);
    auto c = std::make_unique<Document>(frame, "C", log);
    for (Document* document : {&b, &a, c.get()}) document->show();
    EXPECT_THAT(take(), ElementsAre("+B", "-B", "+A", "-A", "+C"));
    // Activation goes back to A, which was active before C. The destroyed child logs nothing for
    // itself.
    c.reset();
    EXPECT_THAT(take(), ElementsAre("+A"));
    ui.type("x");
    // B is second in the list although it was shown first.
    ui.pick(frame, "Window|2 B");
    ui.type("y");
    EXPECT_THAT(take(), ElementsAre("xA", "-A", "+B", "yB"));

    // Tiling uncovers A, so that the click lands on it.
    frame.tile();
    ui.click(a, {20, 20});
    ui.close(a);
    EXPECT_THAT(take(), ElementsAre("-B", "+A", "close A"));
    // Closing only calls onClose, which here writes to the log, so the window stays.
    EXPECT_TRUE(a.isShown());
}

TEST_F(Frames, ADialogIsNoDeactivationAndKeysComeBack) {
    Document a(frame, "A", log);
    a.show();
    ui.settle();
    // Drops the entry of the first activation. If the dialog deactivated the document, "-A" and
    // "+A" would then show up beside "xA".
    take();
    Dialog dialog("ANY", "Any", layout::okCancel());
    ui.answer("OK");
    dialog.run();
    ui.type("x");
    EXPECT_THAT(take(), ElementsAre("xA"));
}

TEST_F(Frames, TilingAndMaximizingLeaveTheFocusWhereItIs) {
    Document a(frame, "A", log, {.maximized = true});
    Window page(&a);
    Control list(page, ControlKind::dropDownList, 1);
    for (Window* window : std::initializer_list<Window*>{&list, &page, &a}) window->show();
    ui.settle();
    // The focus is on the page itself and not on the list inside it, where a change of layout
    // could otherwise move it.
    page.setFocus();
    frame.tile();
    EXPECT_TRUE(page.hasFocus());
    a.maximize();
    EXPECT_TRUE(page.hasFocus());
}

TEST_F(Frames, EveryNewChildLiesWithinTheFrame) {
    Document a(frame, "A", log), b(frame, "B", log), c(frame, "C", log);
    for (Document* child : {&a, &b, &c}) {
        child->show();
        ui.settle();
        EXPECT_LE(child->screenBounds().right, frame.screenBounds().right);
        EXPECT_LE(child->screenBounds().bottom, frame.screenBounds().bottom);
    }
    // Each child is placed lower than the one before, yet still has to fit into the frame.
    EXPECT_LT(a.screenBounds().top, b.screenBounds().top);
}

TEST_F(Frames, AChildKnowsItsInsideBeforeItShows) {
    Document a(frame, "A", log);
    const Size hidden = a.insideSize();
    a.show();
    ui.settle();
    EXPECT_EQ(hidden, a.insideSize());
    // The size given to the document is the outer one, 300 by 200, so the margins are taken off.
    EXPECT_EQ(hidden, (Size{300 - mdiChildMargins().width, 200 - mdiChildMargins().height}));

    auto full = std::make_unique<Document>(frame, "B", log, MdiChildStyle{.maximized = true});
    full->show();
    ui.settle();
    // A maximized child has no margins of its own and fills the frame's inside.
    EXPECT_EQ(full->insideSize(), frame.insideSize());
    full.reset();
    // The maximized state passes to the child that becomes active next, although A was not created
    // maximized.
    EXPECT_TRUE(a.isMaximized());
}

}  // namespace
}  // namespace platform
