/*
 * Works out where each line of a text lies in a box, and uses those places to draw, measure,
 * hit-test and invalidate. placeLines is the shared walk: it gives the lines from box.firstLine on
 * their numbers and positions, until the visitor answers false. placePieces narrows that walk to a
 * cursor range for selection and invalidation. Cursor positions and points are converted on the
 * same walk, so they use the same line tops as drawString.
 */
#include <algorithm>

#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {
namespace {

constexpr Coord caretHeightWithoutLine = 20;
/// Far below any form; lines pile up here rather than overflow.
constexpr Coord lowestLine = maxCoord / 2;

// A box of height 0 has no lower limit.
bool fitsP(const TextBox& box, Coord bottom) {
    return box.height == 0 || bottom <= box.y + box.height;
}

/// The top line is shown even when it is higher than the box.
bool shownP(const TextBox& box, const PlacedLine& line) {
    return line.number <= box.firstLine || fitsP(box, line.box.y + line.height);
}

}  // namespace

void MultiParagraph::placeLines(const TextBox& box, const std::function<bool(const PlacedLine&)>& visit) const {
    const FontString* lastLine = getLastLine();
    int number = 0;
    Coord y = box.y;
    for (const auto& paragraph : paragraphs) {
        for (int line = 0; line < paragraph->lineCount(); ++line, ++number) {
            if (number < box.firstLine) continue;
            const FontString& text = *paragraph->lines[line];
            const Coord lineHeight = text.getLineHeight(box.window);
            const LineBox lineBox = {
                box.x + paragraph->computeIndentation(line), y,           paragraph->getLineMaxWidth(line, box.width),
                paragraph->getLineJustification(line),       box.xScroll, fieldText};
            // The last line of the whole text reports its real height instead of its line height;
            // this decides whether it fits and where drawSize ends.
            if (!visit({text, number, lineBox, &text == lastLine ? text.getRealLineHeight(box.window) : lineHeight}))
                return;
            y = std::min(y + lineHeight, lowestLine);
        }
    }
}

// Lines before `from` are still walked, since their heights set y for the rest. A line strictly
// between the two ends gets 0 to lineEnd. The walk stops after `to`, or at the first line that is
// not shown.
void MultiParagraph::placePieces(const TextBox& box, Cursorpos from, Cursorpos to,
                                 const std::function<void(const PlacedLine&, int start, int end)>& visit) const {
    placeLines(box, [&](const PlacedLine& line) {
        if (line.number > to.line || !shownP(box, line)) return false;
        if (line.number >= from.line) {
            visit(line, line.number == from.line ? from.index : 0, line.number == to.line ? to.index : lineEnd);
        }
        return true;
    });
}

TextSize MultiParagraph::drawSize(SimpleWindow& window, int firstLine, Coord boxWidth) const {
    TextSize size;
    placeLines({.window = window, .width = boxWidth, .firstLine = firstLine}, [&](const PlacedLine& line) {
        const Coord left = line.box.x + line.text.justifyOffset(window, line.box.width, line.box.justification);
        // The width grows to the widest line, but the height is replaced each time, so the bottom
        // of the last line remains.
        size = {std::max(size.width, left + line.text.drawSize(window).width), line.box.y + line.height};
        return true;
    });
    return size;
}

Coord MultiParagraph::getStringLeft(const SimpleWindow& window, Coord width) const {
    Coord left = paragraphs.empty() ? 0 : maxCoord;
    for (const auto& paragraph : paragraphs) left = std::min(left, paragraph->getStringLeft(window, width));
    return left;
}

int MultiParagraph::maxLineDisplayed(const TextBox& box) const {
    // The answer if no line fits. With firstLine 3 it is 2, even though drawString still shows the
    // top line; with firstLine 12 in a text of 10 lines it is 9.
    int last = std::min(box.firstLine, totalLines()) - 1;
    placeLines(box, [&](const PlacedLine& line) {
        if (!fitsP(box, line.box.y + line.height)) return false;
        last = line.number;
        return true;
    });
    return std::max(last, 0);
}

// Empty when the text has no such line. The box height is not looked at, so lines below the box
// are found too.
std::optional<PlacedLine> MultiParagraph::getInfoAboutLine(const TextBox& box, int line) const {
    TextBox start = box;
    if (line < box.firstLine) {
        start.firstLine = line;
        forEachPiece({0, line}, {0, box.firstLine - 1},
                     [&](const LinePlace& place, int, int) { start.y -= place.line().getLineHeight(box.window); });
    }
    std::optional<PlacedLine> found;
    placeLines(start, [&](const PlacedLine& placed) {
        if (placed.number == line) found.emplace(placed);
        return placed.number < line;
    });
    return found;
}

// The answer is relative to the corner of the box, with the horizontal scroll taken out. A line
// that does not exist, as in an empty text, gets a caret of fixed height at the top.
CaretPlace MultiParagraph::drawXYPosition(const TextBox& box, Cursorpos position) const {
    const auto line = getInfoAboutLine(box, position.line);
    if (!line) return {-box.xScroll, 0, caretHeightWithoutLine};
    const Coord x = line->box.x + line->text.findXPosition(box.window, line->box, position.index);
    return {x - box.xScroll - box.x, line->box.y - box.y, line->text.getLineHeight(box.window)};
}

// The point is relative to the box. Negative coordinates count as 0, so a point above the box hits
// the top line.
TextHit MultiParagraph::findPositionFromXY(const TextBox& box, Coord x, Coord y) const {
    x = box.x + std::max(x, 0) + box.xScroll;
    y = box.y + std::max(y, 0);
    TextHit hit = {endString(), y - box.y};
    placeLines(box, [&](const PlacedLine& line) {
        hit.below = y - (line.box.y + line.text.getLineHeight(box.window));
        // A point exactly on the bottom edge of a line, where `below` is 0, still belongs to that
        // line.
        if (hit.below > 0) return true;
        hit = {{line.text.findPositionInternal(box.window, line.box, x - line.box.x), line.number}, 0};
        return false;
    });
    return hit;
}

// Turns the `below` of a point under the text into line breaks: at a height of 15, 10 gives 1 and
// 35 gives 3.
int MultiParagraph::numberReturnsForPosition(const SimpleWindow& window, Coord below) const {
    const FontString* line = getLastLine();
    if (!line || !line->getLastFont()) return 0;
    const Coord height = FontString::getCurrentLineHeight(window, line->getLastFont());
    return height > 0 ? below / height + 1 : 0;
}

// False means that a line did not fit and drawing stopped there. A hidden text counts as complete.
bool MultiParagraph::drawString(const TextBox& box, bool drawAllLines) const {
    bool complete = true;
    if (!visible) return complete;
    placeLines(box, [&](const PlacedLine& line) {
        complete = drawAllLines || shownP(box, line);
        if (complete) line.text.drawString(box.window, line.box);
        return complete;
    });
    return complete;
}

// Rules under each text line first, then repeats the last spacing down the box. Without text
// lines, the spacing comes from the window's current font.
void MultiParagraph::drawUnderLines(const TextBox& box, bool realHeight) const {
    SimpleWindow& window = box.window;
    const platform::TextMetrics metrics = platform::textMetrics(window.getAttribhDC().state().font);
    Coord advance = metrics.height + metrics.externalLeading;
    Coord drop = advance;
    Coord y = box.y;
    const auto rule = [&] {
        // The first rule is drawn whatever the box height. Unlike in fitsP, a height of 0 does not
        // mean unlimited here.
        if (y != box.y && y + advance > box.y + box.height) return false;
        window.drawLine(box.x, y + drop, box.x + box.width, y + drop);
        y += advance;
        return true;
    };

    bool room = true;
    // This walk supplies only the line heights; the rules keep their own position in y.
    placeLines({.window = window}, [&](const PlacedLine& line) {
        advance = line.text.getLineHeight(window);
        drop = realHeight ? line.text.getRealLineHeight(window) : advance;
        return room = rule();
    });
    // A damaged form may ask for millions of rules, nearly all of them out of sight.
    const platform::Canvas& canvas = window.canvas();
    const auto inSightP = [&] { return canvas.toDevice(window.toLogical(box.x, y)).y <= canvas.size().height; };
    while (room && advance > 0 && inSightP()) room = rule();
}

// Draws only the first line of each paragraph. x and y stay fixed, and `depth` carries the summed
// heights of the lines drawn before.
void MultiParagraph::drawRotatedString(SimpleWindow& window, Coord x, Coord y, int rotation) const {
    if (!visible) return;
    Coord depth = 0;
    for (const auto& paragraph : paragraphs) {
        if (paragraph->lines.empty()) continue;
        const FontString& line = *paragraph->lines.front();
        line.drawRotatedString(window, x, y, rotation, depth);
        depth += line.getLineHeight(window);
    }
}

void MultiParagraph::drawSelectedChars(const TextBox& box, Cursorpos from, Cursorpos to) const {
    placePieces(box, from, to, [&](const PlacedLine& line, int start, int end) {
        line.text.drawSelectedChars(box.window, line.box, start, end);
    });
}

void MultiParagraph::drawInvalidate(const TextBox& box, Cursorpos from, Cursorpos to) const {
    placePieces(box, from, to, [&](const PlacedLine& line, int start, int end) {
        line.text.drawInvalidate(box.window, line.box, start, end);
    });
}

// The walk goes on past the bottom of the box, because lines that are not shown need
// forceInvalidate.
void MultiParagraph::verifyInvalidate(const TextBox& box) const {
    placeLines(box, [&](const PlacedLine& line) {
        if (shownP(box, line)) {
            line.text.invalidateMaybe(box.window, line.box);
        } else {
            line.text.forceInvalidate(box.window);
        }
        return true;
    });
}

}  // namespace vireo
