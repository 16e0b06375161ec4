/*
 * Draws, reshapes and stores a straight line, kept as the graphic's position plus an end point,
 * both relative to the superior. Neither end is ordered against the other, so code that needs a
 * box builds one with boxBetween, while handles and drawing use the raw ends. Coordinates are held
 * at 0 or above when the line is made, copied, moved or given a new end. In files the relief
 * travels in the flags and the end point as an attribute of its own; the old format has the end
 * point directly after the base data.
 */
#include "filler/document/graphics/line.h"

#include <algorithm>

#include "fcore/object/file/file.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/object_clipboard.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag endPoint = 856;
}

constexpr unsigned reliefWord = 1;
constexpr unsigned oldReliefShift = 5;
constexpr uint32_t oldReliefMask = 0x03;

/// How far beside a horizontal or vertical line a click still hits it.
constexpr Coord clickMargin = 10;
/// Stands in for the thickness of a hairline when the two strokes of a double line are spaced.
constexpr Coord hairlineThickness = 16;

/// How many thicknesses above the first stroke the second lies.
int secondStrokeDistance(DOUBLETYPE type) {
    return type == DOUBLETYPE::narrow ? 2 : 3;
}

void drawInRelief(const SimpleWindow& window, Point start, Point end, bool raised) {
    namespace color = platform::color;
    platform::Canvas& canvas = window.canvas();
    const int pixel = window.convertPixelstoLogical(1);
    canvas.setPen({platform::PenStyle::solid, pixel, raised ? color::white : color::black});
    canvas.drawLine(start, end);

    const bool vertical = start.x == end.x;
    // The second stroke lies one pixel to the right of a vertical line, one below a horizontal
    // line, and both for a slanted one. Logical y grows upwards, hence the subtraction.
    const int right = vertical || start.y != end.y ? pixel : 0;
    const int down = vertical ? 0 : pixel;
    canvas.setPen({platform::PenStyle::solid, pixel, raised ? color::black : color::white});
    canvas.drawLine({start.x + right, start.y - down}, {end.x + right, end.y - down});
}

}  // namespace

LINE::LINE(Superior* owner, Coord x1, Coord y1, Coord x2, Coord y2) : endX(std::max(0, x2)), endY(std::max(0, y2)) {
    superior = owner;
    x = std::max(0, x1);
    y = std::max(0, y1);
}

// Every copy, including one made by copyObject, shifts the end by the current copy offsets, so
// these must be set before copying. The result is held at 0.
LINE::LINE(const LINE& other)
    : GRAPHIC(other),
      endX(std::max(0, other.endX + _COPYDELTAX)),
      endY(std::max(0, other.endY + _COPYDELTAY)),
      relief(other.relief) {}

Region LINE::getRelativeRegion(bool /*exact*/) const {
    Region region = boxBetween({x, y}, {endX, endY});
    // A vertical line has a box without width, which no click could hit. At x = 50 the box becomes
    // 40 to 60 before the thickness is added.
    if (x == endX) {
        region.left -= clickMargin;
        region.right += clickMargin;
    }
    if (y == endY) {
        region.top -= clickMargin;
        region.bottom += clickMargin;
    }
    region = region.widened(thickness / 2);
    // Document y grows downwards, so a stroke above the first extends the top. A narrow double
    // line of thickness 4 gets (2 + 1) * 4 = 12 more.
    if (doubleLine == DOUBLETYPE::narrow || doubleLine == DOUBLETYPE::wide) {
        region.top -= (secondStrokeDistance(doubleLine) + 1) * thickness;
    }
    return region;
}

void LINE::SETWIDTH(Coord newEndX) {
    endX = std::max(0, newEndX);
}

void LINE::SETHEIGHT(Coord newEndY) {
    endY = std::max(0, newEndY);
}

void LINE::CONVERTFORMCOORDS(float factor) {
    GRAPHIC::CONVERTFORMCOORDS(factor);
    scaleCoords(factor, {&endX, &endY});
}

void LINE::MOVEOBJECT(Coord dx, Coord dy, bool coerce, bool /*clamp*/) {
    REPAINT();
    modifyActiveForm();
    // The move is cut short for both ends alike, which keeps length and slope. With x = 30 and
    // endX = 10, a dx of -25 becomes -10, giving 20 and 0.
    dx = std::max(dx, -std::min(x, endX));
    dy = std::max(dy, -std::min(y, endY));
    x += dx;
    y += dy;
    endX += dx;
    endY += dy;
    if (coerce) {
        COERCECOORD(x, y);
        COERCECOORD(endX, endY);
    }
    REPAINT();
}

SHAPEHANDLE LINE::FINDHANDLE(Coord px, Coord py, Region& region) const {
    const Point corner = superiorCorner();
    // The region is deliberately left unordered: its right may be smaller than its left. The start
    // is tested first and so wins where both handles overlap.
    region = Region{x, y, endX, endY}.moved(corner.x, corner.y);
    if (INSIDEBOX(px, py, region.left, region.top)) return SHAPEHANDLE::lineStart;
    return INSIDEBOX(px, py, region.right, region.bottom) ? SHAPEHANDLE::lineEnd : SHAPEHANDLE::none;
}

void LINE::SHAPE(SimpleWindow& /*window*/, SHAPEHANDLE& handle, Coord dx, Coord dy) {
    modifyActiveForm();
    REPAINT();
    if (handle == SHAPEHANDLE::lineStart) {
        INCREMENTPOS(dx, dy);
    } else if (handle == SHAPEHANDLE::lineEnd) {
        SETWIDTH(endX + dx);
        SETHEIGHT(endY + dy);
    }
    REPAINT();
    if (superior) superior->updateSize(false);
}

void LINE::HIGHLIGHT(SimpleWindow& window, Coord dx, Coord dy) {
    if (_PRINTINGFORM) return;
    window.drawHandle(dx + x, dy + y, _HIGHLIGHTBOXTHICKNESS);
    window.drawHandle(dx + endX, dy + endY, _HIGHLIGHTBOXTHICKNESS);
}

void LINE::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    const Point start = window.toLogical(dx + x, dy + y);
    const Point end = window.toLogical(dx + endX, dy + endY);
    const Tools previous = SETUPGRAPHICS(window);
    // Relief takes precedence: a line in relief ignores doubleLine.
    if (relief != Relief::plain) {
        drawInRelief(window, start, end, relief == Relief::raised);
    } else {
        window.canvas().drawLine(start, end);
        if (doubleLine != DOUBLETYPE::single) {
            const Coord stroke = window.scaleCoord(thickness);
            // A thin line can scale to 0, which would put both strokes on top of each other; the
            // hairline value then supplies the distance. A wide double line with a scaled stroke
            // of 5 has its second stroke 15 higher.
            const int up = secondStrokeDistance(doubleLine) * (stroke ? stroke : window.scaleCoord(hairlineThickness));
            window.canvas().drawLine({start.x, start.y + up}, {end.x, end.y + up});
        }
    }
    ENDGRAPHICS(window, previous);
}

void LINE::newwrite(File& file, uddword flags) const {
    // The flags go to the base by value, so the relief has to be put in before that call.
    setReadFlag(flags, reliefWord, static_cast<uint16_t>(relief));
    GRAPHIC::newwrite(file, flags);
    file.writeCoordAttrib(tag::endPoint, {endX, endY});
}

void LINE::newread(File& file, uddword& flags) {
    GRAPHIC::newread(file, flags);
    // The base reads first, and the relief is then taken from the flags it leaves behind.
    relief = static_cast<Relief>(getReadFlag(flags, reliefWord));
}

bool LINE::readAttrib(File& file, Tag tag) {
    if (tag != tag::endPoint) return GRAPHIC::readAttrib(file, tag);
    endX = file.readCoord();
    endY = file.readCoord();
    return true;
}

void LINE::readOld(File& file, uint32_t flags) {
    GRAPHIC::readOld(file, flags);
    endX = file.readCoord();
    endY = file.readCoord();
    // The shift binds tighter than the mask: flags of 0x40 give 2, which is sunken.
    relief = static_cast<Relief>(flags >> oldReliefShift & oldReliefMask);
}

}  // namespace vireo
