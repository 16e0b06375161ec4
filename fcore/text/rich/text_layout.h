#pragma once

// The small types in which rich text is laid out. Lengths are in the units of the form.

#include <cstdint>

#include "fcore/text/drawing/coordinates.h"

namespace vireo {

class SimpleWindow;

/// The numbers are stored in files. Anything but `centered`, `right` and `full` is laid out like `left`.
enum class Justification : uint16_t { left = 0, centered = 1, right = 2, full = 3, notSet = 4 };

struct Indentation {
    /// From the left edge, for every line but the first.
    int16_t left = 0;
    int16_t right = 0;
    /// From the left edge, for the first line.
    int16_t firstLine = 0;

    bool operator==(const Indentation&) const = default;
};

struct TextSize {
    Coord width = 0;
    Coord height = 0;
};

/// Where a text is shown.
struct TextBox {
    SimpleWindow& window;
    Coord x = 0;
    Coord y = 0;
    /// The width at which lines wrap and within which they are justified.
    Coord width = 0;
    /// 0 for no limit.
    Coord height = 0;
    /// The number of the line at the top of the box.
    int firstLine = 0;
    /// How far the text is scrolled to the left.
    Coord xScroll = 0;
};

/// Where one line of a text is shown. Drawing, the caret, the highlight and the hit test all go by it.
struct LineBox {
    /// The top left corner, after the indent.
    Coord x = 0;
    Coord y = 0;
    /// What the indents leave of the box's width.
    Coord width = 0;
    Justification justification = Justification::left;
    Coord xScroll = 0;
    /// The line belongs to a field's value, whose baseline lies lower.
    bool fieldText = false;

    bool operator==(const LineBox&) const = default;
};

/// How an edit treats line feeds and long lines.
struct EditMode {
    /// Line feeds are dropped, not turned into paragraph breaks.
    bool singleLine = false;
    /// The paragraphs that change are wrapped anew.
    bool rewrap = true;
};

}  // namespace vireo
