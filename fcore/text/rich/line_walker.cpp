#include "fcore/text/rich/line_walker.h"

#include <algorithm>

#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/font/font_cache.h"

namespace vireo {
namespace {

constexpr float tabStopInches = 0.5;

/// A line that is longer than any form stops growing, which leaves its users room to add to its width.
constexpr Coord longestLine = maxCoord / 4;

}  // namespace

LineWalker::LineWalker(const SimpleWindow& window, const FontString& line, int from, LineFill fill)
    : window(window), line(line), fill(fill), next(from), nextRun(line.firstRunFrom(from + 1)) {
    selectFont(line.getFontAt(true, from));
}

void LineWalker::selectFont(const Font* font) {
    currentFont = &Font::orSystem(font);
    currentWindowFont = &currentFont->getWindowFont(window);
}

void LineWalker::enterRuns() {
    for (; nextRun < line.runs.size() && line.runs[nextRun]->index <= next; ++nextRun) {
        selectFont(line.runs[nextRun]->font.get());
    }
}

Coord LineWalker::leftOverhang() const {
    return stretchStart ? std::max(0, -windowFont().widthsOf(character()).a) : 0;
}

/// The stop nearest to a whole tab further on, so a tab is never shorter than half of one.
Coord LineWalker::nextTabStop() const {
    const Coord tab = convert_inches_to_coord(window.coordinateSystem, tabStopInches);
    return tab * makeCoord(static_cast<double>(position + tab) / tab);
}

void LineWalker::step() {
    const bool tab = character() == '\t';
    if (tab) {
        position = nextTabStop();
        rightOverhang = 0;
    } else {
        const CharacterWidths& widths = windowFont().widthsOf(character());
        position = glyphX() + widths.advance + font().getSpacing() + fill.perCharacter + (next < fill.remainder);
        rightOverhang = std::max(0, -widths.c);
    }
    position = std::min(position, longestLine);
    stretchStart = tab;
    ++next;
    enterRuns();
}

void LineWalker::stepTo(int index) {
    while (next < index) step();
}

}  // namespace vireo
