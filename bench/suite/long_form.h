#pragma once

#include <string>

#include "platform/gui/geometry.h"
#include "samples/template_builder.h"

namespace bench {

constexpr int fieldsPerPage = 50;
/// The colour of the band at the top of each page, by which it is found on the screen.
constexpr platform::Color bandColor = platform::rgb(0x12, 0x34, 0x56);

/// Full pages of fields with a value each. With `formulas`, one field in ten shows twice the field before it. Those
/// are the last of their page, and the only ones with names.
vireo::samples::Template longForm(int fields, bool formulas);

}  // namespace bench
