/*
 * Measures a line and finds breaks and caret places by stepping a LineWalker from character to
 * character. drawSize keeps the whole line's size for one coordinate system, and measures again
 * when forgetSize has dropped it or the system differs. Justification builds on these sizes, and
 * caret places and regions add its offset to the walker's. The line breaking functions start the
 * walker at the range, as if a new line began there, whereas getTextWidth walks up to it from the
 * line's start.
 */
#include <algorithm>

#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/font/font_cache.h"
#include "fcore/text/rich/font_string.h"
#include "fcore/text/rich/line_walker.h"

namespace vireo {
namespace {

constexpr int tenthsPerPoint = 10;

/// A line does not break after a first word that is shorter.
constexpr int shortestFirstWord = 2;

}  // namespace

// Leading is in tenths of a point. The automatic one is made whole points first: size 11 gives
// 13.2, then 13, then 130 tenths.
Coord FontString::getCurrentLineHeight(const SimpleWindow& window, const Font* font) {
    constexpr double automaticLeading = 1.2;
    const Font& used = Font::orSystem(font);
    const int leading = used.getLeading();
    return points_to_internal(window.coordinateSystem,
                              leading != 0 ? leading : makeCoord(automaticLeading * used.getSize()) * tenthsPerPoint);
}

LineMetrics FontString::getTextWidth(const SimpleWindow& window, int from, int to, bool countTrailingBlank) const {
    const auto [start, end] = cutToLine(from, to);
    LineWalker walker(window, *this);
    walker.stepTo(start);
    const Coord left = walker.x();

    LineMetrics metrics;
    const Font* lastFont = nullptr;
    const auto includeFont = [&] {
        // Skips the lookups while the font stays the same, as it does for each character of a run.
        if (&walker.font() == lastFont) return;
        lastFont = &walker.font();
        metrics.lineHeight = std::max(metrics.lineHeight, getCurrentLineHeight(window, lastFont));
        metrics.descent = std::max(metrics.descent, walker.windowFont().descent);
    };
    // Gives an empty range, and so an empty line, the height of the font at its place.
    includeFont();
    while (walker.index() < end) {
        includeFont();
        // Only the line's very last character is left out, so of two closing blanks the first
        // still counts. Its font has already been included in the height.
        if (!countTrailingBlank && walker.index() == length() - 1 && walker.character() == ' ') break;
        walker.step();
    }
    metrics.width = walker.width() - left;
    return metrics;
}

// The reference points into the kept measurement and does not outlast forgetSize.
const LineMetrics& FontString::drawSize(const SimpleWindow& window) const {
    if (!measured || measured->system != window.coordinateSystem) updateSize(window);
    return measured->metrics;
}

void FontString::updateSize(const SimpleWindow& window) const {
    measured = {getTextWidth(window, 0, lineEnd, false), window.coordinateSystem};
}

void FontString::decacheFonts(const SimpleWindow& window) {
    // Before measuring, or the old widths would be used again.
    forEachFont([](Font& font) { font.decache(); });
    updateSize(window);
}

// The base font, or the system font in its absence, counts even where runs cover much of the line.
Coord FontString::getRealLineHeight(const SimpleWindow& window) const {
    int points = Font::orSystem(baseFont.get()).getSize();
    forEachFont([&](Font& font) { points = std::max<int>(points, font.getSize()); });
    return points_to_internal(window.coordinateSystem, points * tenthsPerPoint);
}

// `lastFont` still belongs to this line, so use it before the line is edited.
NewLineInfo FontString::getNewLineInfo(const SimpleWindow& window) const {
    const LineMetrics& size = drawSize(window);
    return {size.lineHeight, size.descent, getLastFont()};
}

Coord FontString::justifyOffset(const SimpleWindow& window, Coord lineWidth, Justification justification) const {
    if (justification != Justification::centered && justification != Justification::right) return 0;
    // A line wider than its space is not moved. With 60 of 100 used, centring gives 20 and right
    // justification 40.
    const Coord room = std::max(0, lineWidth - drawSize(window).width);
    return justification == Justification::centered ? room / 2 : room;
}

LineFill FontString::getFilledInformation(const SimpleWindow& window, Coord lineWidth,
                                          Justification justification) const {
    // The check for an empty line also guards the division below.
    if (justification != Justification::full || lineWidth <= 0 || chars.empty()) return {};
    const int visible = static_cast<int>(chars.find_last_not_of(' ') + 1);
    const Coord room = lineWidth - getTextWidth(window, 0, visible, true).width;
    // For 10 characters and 23 units of room this is 2 each and a remainder of 3, so the first
    // three characters get 3.
    return {room / length(), room % length()};
}

std::optional<Coord> FontString::widthBelow(const SimpleWindow& window, Coord limit, int from, int to) const {
    const auto [start, end] = cutToLine(from, to);
    // Measured as a line of its own, so `limit` applies from the range's start.
    LineWalker walker(window, *this, start);
    while (walker.index() < end && walker.x() < limit) walker.step();
    return walker.width() < limit ? std::optional(walker.width()) : std::nullopt;
}

int FontString::findMaxIndexWithinBounds(const SimpleWindow& window, Coord maxWidth, int from, int to) const {
    const auto [start, end] = cutToLine(from, to);
    std::optional<int> lastBreak;
    LineWalker walker(window, *this, start);
    for (; walker.index() < end && walker.x() <= maxWidth; walker.step()) {
        const int index = walker.index();
        if (walker.character() != ' ') continue;
        // Tested before the blank is stepped over: the word must fit, but the blank after it may
        // stick out.
        if (walker.width() > maxWidth) break;
        // The break comes after the first of several blanks. In "a bc def" the blank at 1 follows
        // too short a word, so the first break is 5.
        if (index - start >= shortestFirstWord && chars[index - 1] != ' ') lastBreak = index + 1;
    }
    if (walker.index() == end && walker.width() <= maxWidth) return end;
    return lastBreak ? *lastBreak : findMaxIndexWithinBoundsNoBreaks(window, maxWidth, start, end);
}

int FontString::findMaxIndexWithinBoundsNoBreaks(const SimpleWindow& window, Coord maxWidth, int from, int to) const {
    const auto [start, end] = cutToLine(from, to);
    // One character is taken even if it is too wide, so that a caller breaking a long text always
    // moves on. An empty range answers its end.
    int fitting = std::min(start + 1, end);
    LineWalker walker(window, *this, start);
    while (walker.index() < end && walker.x() <= maxWidth) {
        const bool trailingBlank = walker.index() == end - 1 && walker.character() == ' ';
        const Coord widthBefore = walker.width();
        walker.step();
        // A blank that ends the range fits whenever the text before it does.
        if ((trailingBlank ? widthBefore : walker.width()) <= maxWidth) fitting = walker.index();
    }
    return fitting;
}

// `x` is compared without regard to `box.xScroll`, which findRegion does subtract.
int FontString::findPositionInternal(const SimpleWindow& window, const LineBox& box, Coord x) const {
    x -= justifyOffset(window, box.width, box.justification);
    LineWalker walker(window, *this, 0, getFilledInformation(window, box.width, box.justification));
    while (walker.index() < length()) {
        const Coord left = walker.x();
        walker.step();
        // The middle of the character decides: for one from 40 to 50 at index 4, 44 gives 4 and 45
        // gives 5.
        if (walker.x() > x) return x < (left + walker.x()) / 2 ? walker.index() - 1 : walker.index();
    }
    return length();
}

// An index past the end is taken as the end, but `lineEnd` is not resolved here; findRegion cuts
// its range first.
Coord FontString::findXPosition(const SimpleWindow& window, const LineBox& box, int index) const {
    LineWalker walker(window, *this, 0, getFilledInformation(window, box.width, box.justification));
    walker.stepTo(std::min(index, length()));
    return justifyOffset(window, box.width, box.justification) + walker.x();
}

Region FontString::findRegion(const SimpleWindow& window, const LineBox& box, int from, int to) const {
    const auto [start, end] = cutToLine(from, to);
    const auto edge = [&](int index) {
        // Clamping to the box gives a range that is scrolled out of sight no width, which the
        // callers test for. In a box of 100 scrolled by 30, characters from 20 to 50 give edges 0
        // and 20.
        return box.x + coerceBounds(findXPosition(window, box, index) - box.xScroll, 0, box.width);
    };
    return {edge(start), box.y, edge(end), box.y + getLineHeight(window)};
}

}  // namespace vireo
