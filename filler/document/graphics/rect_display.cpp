// The ways in which a rectangle is drawn.

#include <array>

#include "fcore/object/core/scoped.h"
#include "filler/document/graphics/marks.h"
#include "filler/document/graphics/rect.h"

namespace vireo {
namespace {

using platform::Canvas;
using platform::PenStyle;
namespace color = platform::color;

constexpr int filledSquareInsetPixels = 2;

/// Two edges of a three-dimensional frame that meet in a corner.
struct FrameEdges {
    Color color;
    std::array<Point, 3> path;
};

/// In logical coordinates, where y grows upwards; `p` is one pixel.
std::array<FrameEdges, 4> frameEdges(FrameStyle style, const platform::Rect& box, int p) {
    const auto [l, t, r, b] = box;
    if (style == FrameStyle::sunken) {
        return {{{color::white, {{{r, t}, {r, b}, {l - p, b}}}},
                 {color::lightGray, {{{r - p, t - p}, {r - p, b + p}, {l, b + p}}}},
                 {color::black, {{{l, b + p}, {l, t}, {r, t}}}},
                 {color::darkGray, {{{l + p, b + 2 * p}, {l + p, t - p}, {r - p, t - p}}}}}};
    }
    return {{{color::black, {{{r, t - p}, {r, b}, {l, b}}}},
             {color::darkGray, {{{r - p, t - 2 * p}, {r - p, b + p}, {l + p, b + p}}}},
             {color::lightGray, {{{l, b}, {l, t}, {r + p, t}}}},
             {color::white, {{{l + p, b + p}, {l + p, t - p}, {r, t - p}}}}}};
}

void drawCheckMark(const SimpleWindow& window, const Region& box, CHECKTYPE type, Coord thickness) {
    const Canvas::Saved saved(window.canvas());
    window.canvas().setPen({PenStyle::solid, window.scaleCoord(thickness), color::black});
    const Coord pixel = window.convertPixelstoLogical(1);
    switch (type) {
    case CHECKTYPE::cross:
        window.drawLine(box.left, box.top, box.right - pixel, box.bottom - pixel);
        window.drawLine(box.left, box.bottom - pixel, box.right - pixel, box.top);
        break;
    case CHECKTYPE::tick:
        window.drawLine(box.left, box.top + box.height() / 2, box.left + box.width() / 2, box.bottom);
        window.drawLine(box.left + box.width() / 2, box.bottom, box.right, box.top);
        break;
    case CHECKTYPE::filledSquare: {
        const Region square = box.widened(-window.convertPixelstoLogical(filledSquareInsetPixels));
        window.drawFilledRectangle(square.left, square.top, square.right, square.bottom, color::black);
        break;
    }
    }
}

}  // namespace

void RECT::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    displayWithOwnTools(window, dx, dy);
}

void RECT::DISPLAYFILLONLY(SimpleWindow& window, Coord dx, Coord dy) {
    const Scoped noPen(penColor, noColor);
    displayWithOwnTools(window, dx, dy);
}

void RECT::DISPLAYEXTERIORONLY(SimpleWindow& window, Coord dx, Coord dy) {
    const Scoped noFill(fillColor, noColor);
    displayWithOwnTools(window, dx, dy);
}

void RECT::displayWithOwnTools(SimpleWindow& window, Coord dx, Coord dy) {
    if (penColor == noColor && fillColor == noColor) return;
    const Tools previous = SETUPGRAPHICS(window);
    DISPLAYINTERNAL(window, dx, dy);
    ENDGRAPHICS(window, previous);
}

void RECT::DISPLAYINTERNAL(SimpleWindow& window, Coord dx, Coord dy) {
    const Region box = boxAt(dx, dy);
    const bool fill = fillColor != noColor || fillPattern != 0;
    const bool inset = penColor != noColor || (fillColor != noColor && fillPattern == 0);
    if (borders != border::all) {
        return window.displayBorderedRectangle(box.left, box.top, width, height, thickness, fill, inset, borders);
    }
    if (!cornersIdenticalP(corners)) {
        return window.displayRoundedRectangle(box.left, box.top, width, height, thickness, corners, fill, inset,
                                              borders);
    }

    Canvas& canvas = window.canvas();
    const platform::Rect outline = window.toLogical(box.left, box.top, box.right, box.bottom);
    if (corners != 0) {
        const int radius = window.scaleCoord(window.cornersWidth(cornerType(CornerType::topLeft, corners))) / 2;
        return canvas.drawRoundedRectangle(outline, {radius, radius, radius, radius});
    }
    if (frameStyle == FrameStyle::flat) return canvas.drawRectangle(outline);

    const platform::Pen previous = selectNULLPen(canvas);
    canvas.drawRectangle(outline);
    for (const FrameEdges& pair : frameEdges(frameStyle, outline, window.convertPixelstoLogical(1))) {
        canvas.setPen({PenStyle::solid, window.scaleCoord(thickness), pair.color});
        canvas.drawPolyline(pair.path);
    }
    endPen(canvas, previous);
}

void RECT::DISPLAYCHECKBOX(SimpleWindow& window, Coord dx, Coord dy, CHECKTYPE type, bool marked, bool focus) {
    const Region box = boxAt(dx, dy);
    if (frameStyle != FrameStyle::flat) {
        drawMarkPicture(window, box.left, box.top, marked ? MarkPicture::CHECKDOWN : MarkPicture::CHECKUP);
    } else {
        DISPLAY(window, dx, dy);
        if (marked) drawCheckMark(window, box, type, thickness);
    }
    if (focus) drawFocusRing(window, box, false);
}

}  // namespace vireo
