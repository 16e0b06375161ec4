#pragma once

#include <cstdint>
#include <string_view>

#include "platform/system/path.h"

namespace platform {
class Window;
}

namespace vireo {

constexpr int chooseCancelled = -1;
constexpr int chooseNew = -2;

void initializeChooseFromList();
void addChooseFromList(std::string_view text);
/// Lets the user pick one of the added texts, and forgets them. Gives its index, `chooseNew`, or `chooseCancelled`
/// (also when the list is empty).
int chooseFromList(bool newButton, uint32_t helpNumber, std::string_view title, platform::Window* owner,
                   const platform::Path& helpFile = {});

}  // namespace vireo
