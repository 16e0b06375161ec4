#pragma once

#include <string_view>

namespace vireo {

/// The mouse cursors of the form windows.
enum MouseCursor {
    _ARROWCURSOR,
    _IBEAMCURSOR,
    _WAITCURSOR,
    _CROSSHAIRS,
    _CURSOR_SIZENWSE,
    _CURSOR_SIZENESW,
    _CURSOR_SIZEWE,
    _CURSOR_SIZENS,
    _LEFTCORNER,
    _RIGHTCORNER,
    _LEFTCURVE,
    _RIGHTCURVE,
    _LEFTROUND,
    _RIGHTROUND,
    _SELECTCOPYCURSOR,
    _COPYOBJECTCURSOR,
    _SELECTCURSOR,
    _SPLITFIELDCURSOR,
    _BITMAPCURSOR,
    _POPUPNOTECURSOR,
    _TEXTCURSOR,
    _NODROPCURSOR,
    _RECTANGLECURSOR,
    _FIELDCURSOR,
    _TABLECURSOR,
    _RADIOCURSOR,
    _CHECKCURSOR,
    _LINECURSOR,
    _BUTTONCURSOR,
    _LISTBOXCURSOR,
    _COMBOCURSOR,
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
