#pragma once

#include <cstdint>
#include <string_view>

#include "fcore/object/values/list_values.h"
#include "platform/system/path.h"

namespace platform {
class Window;
}

namespace vireo {

constexpr int chooseCancelled = -1;
constexpr int chooseNew = -2;
/// Opens the list with no text highlighted.
constexpr int highlightNone = -1;

void initializeChooseFromList();
void addChooseFromList(std::string_view text);
/// Lets the user pick one of the added texts, and forgets them. Gives its index, `chooseNew`, or `chooseCancelled`
/// (also when the list is empty, or OK is pressed with nothing highlighted). The list opens with the `highlighted`
/// text, or with none.
int chooseFromList(bool newButton, uint32_t helpNumber, std::string_view title, platform::Window* owner,
                   const platform::Path& helpFile = {}, int highlighted = 0);

/// Lets the user pick one of the values, which keep it. Null when cancelled.
Value* chooseValueFromMenu(const Values& values, std::string_view title, platform::Window* owner,
                           const platform::Path& helpFile = {});
/// The same, but asks only when there is more than one.
Value* chooseValue(const ListValue& list, std::string_view title, platform::Window* owner,
                   const platform::Path& helpFile = {});

}  // namespace vireo
