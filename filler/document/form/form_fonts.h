#pragma once

// How the shared library's fonts find their styles and faces in a form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/core/ref_object.h"

namespace vireo {

class FontStyle;

/// A style of the form being read; null when none is.
Ref<FontStyle> GETFORMFONTSTYLE(uint8_t number);

/// The current form's style that looks like this one, which is added to the form if it has none.
Ref<FontStyle> GETCURRENTFORMFONTSTYLE(FontStyle& style);

/// The face that the user chooses in place of one that is not installed; none to keep the name.
std::optional<std::string> VERIFYFONTNAME(std::string_view face);

/// Forgets those choices.
void DESTROYFONTNAMES();

}  // namespace vireo
