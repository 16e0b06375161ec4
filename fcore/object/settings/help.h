#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/system/path.h"

namespace vireo {

using HelpId = uint32_t;
/// The topic of dialogs and messages that have none of their own.
constexpr HelpId generalHelp = 100;

/// Names the help file of the library's dialogs and messages.
void registerMemoryHelpFile(const platform::Path& file);
const platform::Path& memoryHelpFile();

/// Opens a topic; 0 stands for generalHelp. Without a help file nothing happens.
void showItemHelp(HelpId id, const platform::Path& helpFile = memoryHelpFile());

/// Shows a topic in the main help window, or in the secondary one that `window` names.
using HelpViewer = std::function<void(const platform::Path& file, std::string_view window, HelpId id)>;
void setHelpViewer(HelpViewer viewer);

}  // namespace vireo
