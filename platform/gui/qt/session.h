#pragma once

class QEventLoop;

namespace platform {

/// Runs a modal dialog's loop: quit() ends it, and the wait cursor is off meanwhile.
void runModalLoop(QEventLoop& loop);

/// Delivers what was posted to windows, and what that posts in turn, up to a limit.
void deliverPosted();
/// While held, what is posted to windows stays in the queue; it is delivered in order once the hold ends.
void holdPosted(bool held);

/// Hides the wait cursor while it lives.
class WaitCursorPause {
public:
    WaitCursorPause();
    ~WaitCursorPause();
    WaitCursorPause(const WaitCursorPause&) = delete;
    WaitCursorPause& operator=(const WaitCursorPause&) = delete;

private:
    bool wasShown;
};

/// Sets the style and the colours of all widgets, once the font configuration has been read.
void applyLook();

}  // namespace platform
