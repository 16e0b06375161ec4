#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/dialog.h"
#include "platform/gui/events.h"
#include "platform/gui/image.h"
#include "platform/gui/window.h"

namespace platform {
class FrameWindow;
}

namespace test {

/// Plays the user, through the real windows on Qt's offscreen platform. Make one before the windows of a test.
///
/// Each action returns when the program has done all that follows from it, painting included. A modal dialog stops
/// the program, so a test says beforehand what to do with it:
///
///     ui.answer("Cancel");
///     ui.pick(frame, "File|Exit");
///     EXPECT_EQ(ui.takeMessage(), "Save Form Order before closing?");
///
/// A message with nothing but "OK" needs no answer. Any other dialog that comes unannounced is cancelled and fails
/// the test, as do an announced one that never comes and an unannounced message that is never taken.
class Ui {
public:
    using Script = std::function<void(platform::Dialog&)>;

    Ui();
    ~Ui();

    /// Lets the program catch up with what was posted or invalidated.
    void settle();
    /// Frees the widgets that wait for the return to the main loop, which a test never runs.
    void deleteClosedWindows();
    /// Lets timers run until the condition holds. False when it still does not after a few minutes, which only guards
    /// against a hang.
    bool waitUntil(const std::function<bool()>& condition);

    // Keys go where the focus is.

    /// '\t' is Tab, '\n' and '\r' are Enter, '\b' is Backspace and 27 is Esc.
    void type(std::string_view text);
    /// A chord such as "Ctrl+Shift+Home", "F2" or "Del".
    void press(std::string_view chord, int times = 1);
    /// Queues the keys for the window that has the keyboard now, as the desktop does with keys typed faster than the
    /// program takes them: they all wait in the queue before the first is handled, and go wherever the first sends
    /// the program. The program sees them when it next looks at its events.
    void typeAhead(std::string_view text);
    /// As a dead key or compose sequence delivers text.
    void compose(std::string_view text);
    /// Presses a chord once the time has passed, even while the program is busy then, as the desktop delivers keys to
    /// a program that does not wait for them. The program sees the key when it next looks at its events.
    void pressLater(std::string_view chord, int milliseconds);
    /// Does something in the program's thread once the time has passed, when the program next looks at its events.
    void later(int milliseconds, std::function<void()> action);
    /// Presses chords, such as "X Ctrl+S", one after another, as soon as the condition holds, even while the program
    /// is busy then. The condition is asked in the program's thread, each time that the program looks at its events.
    void pressWhen(std::function<bool()> condition, std::string_view chords);
    /// Does something in the program's thread as soon as the condition holds, as `pressWhen` presses keys. The action
    /// plays the user with `pressAtOnce` and `clickAtOnce`, which do not wait for the program.
    void doWhen(std::function<bool()> condition, std::function<void()> action);
    /// Presses chords, such as "X Ctrl+S", as the desktop delivers them to a program that does not look at its events.
    void pressAtOnce(std::string_view chords);
    /// Clicks a point of the window's inside in the same way.
    void clickAtOnce(platform::Window& window, platform::Point at);
    /// Waits as a busy program does, looking at none of its events, until all that is to be pressed or done later
    /// has come. It is then delivered at the program's next look at its events; what comes at once, in the order in
    /// which it was asked for.
    void waitUntilHandedOver();

    // Points are in pixels of the window's inside. A click goes to the child that lies there, if any.

    struct Mouse {
        platform::MouseButton button = platform::MouseButton::left;
        bool shift = false;
        bool control = false;
    };
    static constexpr Mouse leftButton{platform::MouseButton::left, false, false};
    static constexpr Mouse rightButton{platform::MouseButton::right, false, false};
    static constexpr Mouse withShift{platform::MouseButton::left, true, false};
    static constexpr Mouse withControl{platform::MouseButton::left, false, true};

    void click(platform::Window& window, platform::Point at, Mouse mouse = leftButton);
    void doubleClick(platform::Window& window, platform::Point at);
    void drag(platform::Window& window, platform::Point from, platform::Point to, Mouse mouse = leftButton);
    void mouseDown(platform::Window& window, platform::Point at, Mouse mouse = leftButton);
    void mouseMove(platform::Window& window, platform::Point to);
    void mouseUp(platform::Window& window, platform::Point at);
    /// Positive notches scroll down.
    void wheel(platform::Window& window, int notches);
    /// Works a window's own bar, or a scroll-bar control.
    void scroll(platform::Window& window, platform::Orientation bar, platform::ScrollCode code, int position = 0);

    // These fail the test when the control is hidden or disabled. Captions are compared without '&'.

    void click(platform::Control& control);
    void clickButton(platform::Window& within, std::string_view caption);
    /// Replaces the text of an edit or combo box.
    void fill(platform::Control& control, std::string_view text);
    /// Picks an item of a list or combo box.
    void choose(platform::Control& control, std::string_view item, bool doubleClick = false);
    /// Asks a window to close, as its close button does.
    void close(platform::Window& window);

    // A command is named by its number or by its path, "File|Save As", where '&' and "..." do not count.

    /// Fails the test when the command is missing or disabled.
    void pick(platform::FrameWindow& frame, std::string_view path);
    void pick(platform::FrameWindow& frame, int command);
    struct ItemState {
        bool enabled = false;
        bool checked = false;
    };
    /// As the opened menu shows it; nothing when it is not there.
    std::optional<ItemState> menuItem(platform::FrameWindow& frame, std::string_view path);
    std::optional<ItemState> menuItem(platform::FrameWindow& frame, int command);

    // Announcements are used up in order.

    /// The next dialog must have this name or title. The script works it, and must leave it closed.
    void onDialog(std::string_view nameOrTitle, Script script);
    /// The next dialog is a question or message: press this button. Its text can be taken afterwards.
    void answer(std::string_view button);
    /// The next dialog is a file dialog: enter this path and confirm. Keys typed ahead are typed together with the
    /// Enter that confirms, before the program has taken it.
    void answerFileDialog(std::string_view path, std::string_view typedAhead = {});
    /// Picks this item of the next pop-up menu; an empty path dismisses the menu.
    void answerPopupMenu(std::string_view path);
    /// From now on, dialogs and pop-up menus that come unannounced are dismissed and fail nothing. For random runs.
    void tolerateDialogs();

    /// In a file dialog's script: types the path and confirms it. The dialog may refuse and stay.
    void enterFileName(platform::Dialog& dialog, std::string_view path, std::string_view typedAhead = {});
    /// In a file dialog's script: types the last name of the path key by key, as a user does, so that the list of the
    /// names that it may complete to is open when the Enter and the keys typed ahead with it come.
    void typeFileName(platform::Dialog& dialog, std::string_view path, std::string_view typedAhead);
    /// In a file dialog's script: clicks a file of the shown folder.
    void selectFile(platform::Dialog& dialog, std::string_view name);
    /// In a file dialog's script: the types of file that it offers, as the user reads them.
    std::vector<std::string> fileTypes(platform::Dialog& dialog);

    /// The oldest message or question not yet taken; empty when there is none.
    std::string takeMessage();
    std::vector<std::string> takeMessages();
    /// The beeps since the last call.
    int takeBeeps();

    /// A shown window of its own, by name or title; null when there is none.
    platform::Window* findWindow(std::string_view nameOrTitle);
    /// The shown controls of a kind anywhere inside a window, oldest first.
    std::vector<platform::Control*> controls(platform::Window& within, platform::ControlKind kind);

    /// The texts of the shown labels anywhere inside a window, as the user reads them: without the '&' that marks a
    /// shortcut letter.
    std::vector<std::string> labelTexts(platform::Window& within);
    /// The inside of the window as the user sees it, controls included.
    platform::Image grab(platform::Window& window);
    platform::Color pixel(platform::Window& window, platform::Point at);

private:
    class Watcher;
    std::unique_ptr<Watcher> watcher;
};

/// How many pixels of the area have the colour.
int countPixels(const platform::Image& image, platform::Color color, std::optional<platform::Rect> area = {});
/// The smallest rectangle around all that is not white; empty for a blank image.
platform::Rect inkBounds(const platform::Image& image);
bool samePixels(const platform::Image& a, const platform::Image& b);

}  // namespace test
