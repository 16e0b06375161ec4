#pragma once

// What the document needs of the running program. All of it also works while there is no frame window.

#include <cstdint>
#include <string_view>

#include "fcore/object/core/object.h"
#include "platform/system/path.h"

namespace platform {
class Window;
}

namespace vireo {

class Form;

constexpr std::string_view _SZAPPNAME = "Vireo Forms";

/// The frame window, which owns every dialog; null while there is none.
extern platform::Window* _HMAINWND;

/// The program's help file and its folder of pictures.
extern platform::Path _HELPFILENAME;
extern platform::Path _BITMAPDIRECTORY;

/// The messages that the frame is sent through the queue.
enum FrameMessage {
    WM_FINISHSTARTUP = 1801,
    WM_OPENFROMINSTANCE = 1802,
    WM_EDITFIRSTFIELD = 1805,
    WM_DELAYEDEDIT = 1807,  ///< with a field id: edits that field once the queue is quiet
    WM_REQUIREDLOGIN = 1812,
    WM_INFOBOXSELECTION = 1813,
    WM_LINKVALUES = 1814,  ///< sets the values that links brought while their fields were in edit
};

void postFrameMessage(FrameMessage message, int argument = 0);

/// Whether such a message waits in the queue; it stays there.
bool frameMessageWaits(FrameMessage message);

/// Whether the system has the resources for one more form; tells the user if not.
bool CHECKSPACE();

/// Gives the keyboard to the active form window, or to the frame when there is none.
void SETTHEFOCUS();

/// Makes a file the first of the recent files, and with `updateMenu` shows that in the File menu.
void ADDALASTFILE(const platform::Path& file, bool updateMenu = true);

/// Rebuilds the recent-file entries of the File menu.
void UPDATENLASTFILES();

/// The user's ID file for signing; empty when none is set.
platform::Path GETQUORINIDFILE();

/// Shows a form in a new window, which becomes the active one and the form's `formState`. The window owns the form
/// from then on: closing it runs `Form::CLOSE` and then deletes the form.
Form& openFormWindow(Owned<Form> form);

/// Raises the window that shows the form read from this file and answers its form; null when no window does.
Form* bringFormToTop(const platform::Path& file);

}  // namespace vireo
