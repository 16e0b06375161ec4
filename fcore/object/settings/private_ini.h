#pragma once

// The filler's own settings: the section "VireoFormsFiller" of "Vireo.ini".

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/settings.h"

namespace vireo {

platform::Settings privateIni();

/// The value, or `otherwise` for a missing key; nothing when that is empty.
std::optional<std::string> ReadFromPrivateIni(std::string_view key, std::string_view otherwise = {});
int ReadFromPrivateIni(std::string_view key, int otherwise);

bool WriteToPrivateIni(std::string_view key, std::string_view value);
bool WriteToPrivateIni(std::string_view key, int value);

}  // namespace vireo
