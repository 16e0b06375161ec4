#pragma once

#include <cstddef>

#include "fcore/text/rich/font_string.h"

namespace vireo {

class WindowsFont;

/// Steps through the characters of a line and places each. Measuring, breaking, hit testing and drawing all use it,
/// so they cannot disagree.
class LineWalker {
public:
    /// Stands before the character `from`, which it takes for the first of a line.
    LineWalker(const SimpleWindow& window, const FontString& line, int from = 0, LineFill fill = {});

    int index() const { return next; }
    char character() const { return line.at(next); }
    /// The font of the character that comes next.
    const Font& font() const { return *currentFont; }
    const WindowsFont& windowFont() const { return *currentWindowFont; }
    /// Where the next character's cell begins.
    Coord x() const { return position; }
    /// Where it is drawn: at the start of a line or after a tab, ink must not stick out to the left.
    Coord glyphX() const { return position + leftOverhang(); }
    /// The width of what lies behind, with the ink that sticks out of the last character.
    Coord width() const { return position + rightOverhang; }

    void step();
    void stepTo(int index);

private:
    Coord leftOverhang() const;
    Coord nextTabStop() const;
    void selectFont(const Font* font);
    void enterRuns();

    const SimpleWindow& window;
    const FontString& line;
    const LineFill fill;
    int next;
    size_t nextRun;
    const Font* currentFont = nullptr;
    const WindowsFont* currentWindowFont = nullptr;
    Coord position = 0;
    Coord rightOverhang = 0;
    bool stretchStart = true;
};

}  // namespace vireo
