#pragma once

#include <string_view>

namespace fuzz {

/// Does with the bytes of a form file what a user might who got it by mail: looks at its preview, opens it in the real
/// filler, turns its pages, types into its first fields, prints it and saves it. Every question is refused, so scripts
/// run only if they are those of the templates in inputs/form_template. Aborts when what was saved cannot be read.
void viewForm(std::string_view bytes, bool isTemplate);

}  // namespace fuzz
