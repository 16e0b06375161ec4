#pragma once

// The event loop and what belongs to no window. All of platform/gui is for one thread.

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/gui/events.h"
#include "platform/gui/geometry.h"

namespace platform {

class Image;

/// The threads that Qt needs on a desktop besides the program's own: one reads what the desktop sends, one connects to
/// the bus, which Qt asks whether a menu bar or an accessibility tool is served there, one reads the folders that file
/// dialogs show, and one does Qt's work on images.
constexpr int threadsForDesktop = 4;

enum class Start { started, noDesktop, tooFewThreads };
/// Connects to the desktop and sets the suite's look, unless there is no desktop to connect to, or the system lets the
/// program start fewer threads than `threadsForDesktop`. Without this call, fonts, canvases and windows work all the
/// same, but nothing shows.
Start startApplication(std::string_view name);
/// Whether the windows show on a desktop, rather than on Qt's offscreen platform.
bool showsWindows();
/// Whether startApplication found a desktop, but gave `tooFewThreads`.
bool desktopLacksThreads();
/// For windows and message boxes.
void setApplicationIcon(const Image& icon);

/// Delivers events until quit() is called, and gives its code. Closing a window never ends the loop.
int runEventLoop();
/// Ends the loop, and every dialog that is running.
void quit(int exitCode = 0);
bool isQuitting();

/// Delivers what is waiting, and returns without waiting for more.
void processEvents();
/// Waits for something to happen, at most for the given time, and delivers it.
void waitForEvents(int milliseconds);
/// Whether anything posted to a window still waits.
bool hasPostedMessages();
/// Delivers what was posted, in order, as a nested loop does, without waiting for anything else.
void deliverPostedMessages();

/// While one lives, the key that interrupts what the program is busy with, Ctrl+Break or Pause (which some keyboards
/// send in its place), reaches no window, wherever it is pressed: it is noted for `takeInterrupt`. Watches nest.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;
};
/// Whether that key was pressed under a watch since the last call.
bool takeInterrupt();
/// Lets the windows repaint while the program is busy, and drops what the user has done meanwhile: keys, clicks and
/// the closing of windows are lost, timers wait for their next turn, and what was posted to windows waits until events
/// are delivered again. The key that interrupts is noted, as under a watch.
void processPaintingOnly();
/// The same, but what the user has done is held, in order, for `releaseHeldInput`. Drags are lost, and so are moves
/// of the mouse with no button down, which only say where it passed.
void processHoldingInput();
/// While one lives, what the user does with the keyboard and the mouse reaches no window while the program goes on
/// as usual: it is held, in order, for `releaseHeldInput`, but for drags and moves of the mouse with no button down,
/// which are lost. The keys of `sendKeystroke` and all that follows from them go their way, also in the dialogs that
/// they open. A modal dialog that opens while it lives takes the user's input as usual. Holds nest.
class InputHold {
public:
    InputHold();
    ~InputHold();
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    /// The modal dialogs that ran when it began.
    size_t depth;
};
/// Ends the hold of `processHoldingInput` and `InputHold`, or drops what they held. What they held reaches the windows
/// once no hold lives and the program is not busy, one event at a time as from the desktop, and before what the user
/// does later; a key whose window is gone meanwhile goes to the one that takes keys.
void releaseHeldInput(bool deliver);

/// Gives a key press and release to whichever of our windows has the focus, as if the user had made them.
/// `character` is what the key types, or 0.
void sendKeystroke(const KeyEvent& keys, char character);

// As of the event that is being handled.
bool isShiftDown();
bool isControlDown();

Size screenSize();
/// Sounds the desktop's bell. A beep that refuses what the user typed or pasted gives the reason, which the program
/// shows where it shows its status, so that the refusal is never silent on a desktop that sounds no bell. Without
/// `sound`, as for a user who has turned the bell off, only the reason shows.
void systemBeep(std::string_view why = {}, bool sound = true);
/// Where the program shows the reason of a beep. Until it is set, a reason is not shown.
void setBeepReasonShower(std::function<void(std::string_view why)> show);
/// How often the program has beeped.
int beepCount();

}  // namespace platform
