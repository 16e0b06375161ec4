#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "script/runtime/builtins/builtins.h"

namespace vss {

class Session;

struct PrintStyle {
    bool keepLineOpen = false;
    /// Lines wrap at this column; 0 for never.
    size_t width = 0;
    /// WRITE: quoted texts, commas between items, and the same punctuation in every locale.
    bool write = false;
};

/// Takes output a line at a time. Only the last piece of a statement may leave its line open.
using LineWriter = std::function<void(std::string_view text, bool endsLine)>;

/// Lays out the items of a PRINT or WRITE statement from a column, counted from 1, and gives the column after them.
size_t PrtItems(Session& session, Arguments items, size_t column, PrintStyle style, const LineWriter& writeLine);

}  // namespace vss
