#pragma once

// The program's own menus and accelerators.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/menu.h"

namespace vireo {

platform::MenuItem commandItem(std::string text, int command);

/// The menu bar while no form window is active.
std::shared_ptr<platform::Menu> makeInitialMenu();

/// The menu bar of a form window whose form brings none of its own.
std::shared_ptr<platform::Menu> GETMENU();

/// The title of the pop-up that keeps, in a menu bar, the place for that of the selected object.
constexpr std::string_view objectMenuPlaceholder = "XXX";

/// The pop-up of the selected object; that of a field also offers the query.
platform::MenuItem makeObjectMenu(std::string title, bool field);

/// The menus that the right mouse button opens.
enum class QuickMenu { object, fieldEdit, textEdit };
platform::Menu makeQuickMenu(QuickMenu kind);

std::vector<platform::Accelerator> mainAccelerators();

}  // namespace vireo
