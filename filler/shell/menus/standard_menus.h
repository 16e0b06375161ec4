#pragma once

// The program's own menus and accelerators.

#include <memory>
#include <vector>

#include "platform/gui/menu.h"

namespace vireo {

/// The menu bar while no form window is active.
std::shared_ptr<platform::Menu> makeInitialMenu();

/// The menu bar of a form window whose form brings none of its own. It lacks the pop-up of the selected object.
std::shared_ptr<platform::Menu> makeExecutionMenu();

/// Where the pop-up of the selected object stands in the execution menu: before this many of its last pop-ups.
constexpr int popupsAfterObjectMenu = 2;

/// The pop-up of the selected object; that of a field also offers the query.
std::shared_ptr<platform::Menu> makeObjectMenu(bool field);

/// The menus that the right mouse button opens.
enum class QuickMenu { object, fieldEdit, textEdit };
platform::Menu makeQuickMenu(QuickMenu kind);

std::vector<platform::Accelerator> mainAccelerators();

}  // namespace vireo
