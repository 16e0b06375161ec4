#pragma once

#include <string_view>

namespace vireo {

/// The mouse cursors of the form windows.
enum class MouseCursor {
    arrow,
    iBeam,
    wait,
    crosshairs,
    sizeNWSE,
    sizeNESW,
    sizeWE,
    sizeNS,
    leftCorner,
    rightCorner,
    leftCurve,
    rightCurve,
    leftRound,
    rightRound,
    selectCopy,
    copyObject,
    select,
    splitField,
    bitmap,
    popupNote,
    text,
    noDrop,
    rectangle,
    field,
    table,
    radio,
    check,
    line,
    button,
    listBox,
    combo,
};

/// The cursor that is shown over the form windows.
extern MouseCursor _MOUSECURSOR;

/// Shows a cursor and answers the one before it.
MouseCursor SETCURRENTMOUSECURSOR(MouseCursor cursor);

/// Shows the wait cursor, and a text that is not empty in the status line. Calls nest: the outermost
/// `ENDWAITCURSOR` brings back the cursor that was shown before.
void BEGINWAITCURSOR(std::string_view status = {});
void ENDWAITCURSOR();

/// Shows the wait cursor while it lives.
class WaitCursor {
public:
    explicit WaitCursor(std::string_view status = {}) { BEGINWAITCURSOR(status); }
    ~WaitCursor() { ENDWAITCURSOR(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace vireo
