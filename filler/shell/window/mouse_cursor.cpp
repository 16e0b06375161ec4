/*
 * Shows the cursor of the active view's window and, apart from it, a counted wait cursor, whose
 * begin and end calls may nest: the platform is told at the outermost pair.
 */
#include <utility>

#include "filler/document/host/cursors.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/status_line.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/cursor_shapes.h"

namespace vireo {

MouseCursor _MOUSECURSOR = _ARROWCURSOR;

namespace {

int _WAITCURSORCOUNT = 0;

}  // namespace

MouseCursor SETCURRENTMOUSECURSOR(MouseCursor cursor) {
    const FormView* view = activeFormView();
    if (view && view->surface.window) view->surface.window->setCursor(cursorShape(cursor));
    return std::exchange(_MOUSECURSOR, cursor);
}

// The wait cursor lies over that of the windows, which therefore needs no restoring.

void BEGINWAITCURSOR(std::string_view status) {
    if (!status.empty()) SETSTATUSSTRING(status);
    if (_WAITCURSORCOUNT++ == 0 && theFrame()) platform::showWaitCursor(true);
}

void ENDWAITCURSOR() {
    // An end without a begin leaves the count at 0, so the next begin still shows the cursor.
    if (_WAITCURSORCOUNT > 0 && --_WAITCURSORCOUNT == 0 && theFrame()) platform::showWaitCursor(false);
}

}  // namespace vireo
