#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vss {

/// Virtual-key codes.
namespace key {

inline constexpr uint8_t enter = 13;
inline constexpr uint8_t shift = 16;
inline constexpr uint8_t control = 17;
inline constexpr uint8_t alt = 18;
inline constexpr uint8_t character = 231;  ///< Types a character that has no key on the US keyboard.

}  // namespace key

/// A key that is pressed and released. Shift, Ctrl and Alt toggle instead: the first stroke presses, the next releases.
struct KeyStroke {
    uint8_t key = 0;
    char character = 0;  ///< The character of the key text, when the key was written as one.
};

/// Translates the text of a SENDKEYS statement; nothing when it is malformed.
std::optional<std::vector<KeyStroke>> parseKeys(std::string_view text);

}  // namespace vss
