#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/gui/control.h"
#include "platform/gui/events.h"
#include "platform/gui/geometry.h"

namespace platform {
class Dialog;
}

namespace vireo {

/// Names the owner of the library's dialogs, and has the library's error messages shown in a box over it.
/// Null goes back to having no owner. A window that is destroyed is forgotten.
void DLLSetMemoryMainWnd(platform::Window* window);
platform::Window* memoryMainWindow();
/// Changes only the owner.
void setMemoryMainWindow(platform::Window* window);

/// Runs a dialog modally. True unless it was refused or could not be shown; the latter gets a message.
bool runDialogBox(platform::Dialog& dialog, platform::Window* owner);
bool runDLLDialogBox(platform::Dialog& dialog);

/// Draws a sunken frame around a child, on its parent's canvas in pixels.
void paint3DChildWindow(platform::Canvas& canvas, const platform::Window& child);
/// Frames the shown children that have none of their own: all, or the controls of one kind. Labels and standard
/// buttons are left out.
void Put3DOnChildren(platform::Window& parent, std::optional<platform::ControlKind> kind = {});

/// In screen coordinates.
platform::Rect getWindowOutsideSize(const platform::Window& window);
platform::Rect getWindowInsideSize(const platform::Window& window);
void setWindowOutsideSize(platform::Window& window, int x, int y, int width, int height);
void setWindowInsideSize(platform::Window& window, int width, int height);
platform::Rect getItemRegion(const platform::Control& list, int index);
void convertClientToScreen(const platform::Window& window, platform::Point& point);
void convertScreenToClient(const platform::Window& window, platform::Point& point);
void invalidateRegion(platform::Window& window, platform::Rect region);
/// Accepts null.
void setTheFocus(platform::Window* window);

/// Where a scroll-bar event leads, from 0 to `maximum`; nothing when there is no change to make.
/// `thumb` runs from 0 to `range`.
std::optional<int32_t> handleScrollAmount(platform::ScrollCode code, int thumb, int32_t current, int32_t maximum,
                                          int32_t line, int32_t page, int32_t range);

}  // namespace vireo
