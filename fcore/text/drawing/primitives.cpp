/*
 * Packs corner and border styles into small integers and draws lines, bitmaps, button faces and
 * list items on a canvas. The small line helpers change the pen and leave it selected, so the
 * functions that use them open a Canvas::Saved scope first. Button faces are built in layers, with
 * the edges last, because the pressed look inverts what is already there.
 */
#include "fcore/text/drawing/primitives.h"

#include <initializer_list>

namespace vireo {
namespace {

using namespace platform;

constexpr int bitsPerCorner = 4;
constexpr int cornerMask = 0xF;
constexpr int cornerCount = 4;

constexpr Color midGray = rgb(127, 127, 127);

/// Where a bitmap lies on a button's face that is up.
constexpr int faceMargin = 3;
// Both text columns count from the item's left edge: for an item at x = 10 the texts start at 30
// and 130.
constexpr int listTextColumn = 20;
constexpr int listSecondTextColumn = 120;

// Leaves its pen selected, so the caller must hold a Saved scope. The list of points lives until
// the call ends, which is long enough for the span made from it.
void drawLines(Canvas& canvas, Color color, std::initializer_list<Point> points) {
    canvas.setPen({PenStyle::solid, 1, color});
    canvas.drawPolyline({points.begin(), points.size()});
}

void drawRaisedEdges(Canvas& canvas, int left, int top, int right, int bottom) {
    drawLines(canvas, color::white, {{left + 1, bottom - 2}, {left + 1, top + 1}, {right - 1, top + 1}});
    drawLines(canvas, color::lightGray, {{left + 2, bottom - 3}, {left + 2, top + 2}, {right - 2, top + 2}});
    // The dark lines meet the light ones at the top right and bottom left. Drawn later, they take
    // the shared corner pixels.
    drawLines(canvas, color::darkGray, {{right - 1, top + 1}, {right - 1, bottom - 1}, {left, bottom - 1}});
    drawLines(canvas, color::darkGray, {{right - 2, top + 2}, {right - 2, bottom - 2}, {left + 1, bottom - 2}});
}

void drawPressedEdges(Canvas& canvas, int left, int top, int right, int bottom, bool focus) {
    // Inverts what is on the canvas at this moment, so the face, bitmap and text must be painted
    // before.
    canvas.invertRectangle({left + 2, top + 2, right, bottom});
    if (focus) {
        canvas.setPen({PenStyle::solid, 2, color::red});
        // Without the empty brush the red rectangle would be filled and would cover the inverted
        // face.
        canvas.setBrush(Brush::none());
        canvas.drawRectangle({left + 2, top + 2, right, bottom});
        return;
    }
    drawLines(canvas, color::black, {{left + 1, bottom - 1}, {left + 1, top + 1}, {right, top + 1}});
    drawLines(canvas, color::lightGray, {{right - 1, top + 2}, {right - 1, bottom - 1}, {left + 1, bottom - 1}});
}

// The texts go on top of a face or a bitmap, so they must not paint a background of their own, and
// their y is the top of the line. Both settings remain until the caller's Saved scope ends.
void useTransparentText(Canvas& canvas) {
    canvas.setOpaqueBackground(false);
    canvas.setTextAlign(TextAlign::top);
}

}  // namespace

uint16_t makeCorners(int topLeft, int topRight, int bottomLeft, int bottomRight) {
    int corners = 0;
    // The first style ends up in the highest four bits: makeCorners(1, 2, 3, 4) is 0x1234. The
    // mask keeps an oversized style from spilling into its neighbours.
    for (const int style : {topLeft, topRight, bottomLeft, bottomRight})
        corners = corners << bitsPerCorner | (style & cornerMask);
    return static_cast<uint16_t>(corners);
}

int cornerType(CornerType corner, uint16_t corners) {
    // As an unsigned number, a negative corner becomes a huge index, so one comparison rejects
    // both ends of the range.
    const auto index = static_cast<unsigned>(corner);
    // For topRight in 0x1234 the shift is (4 - 1 - 1) * 4 = 8, which leaves 0x12, and the mask
    // gives 2.
    return index < cornerCount ? corners >> (cornerCount - 1 - index) * bitsPerCorner & cornerMask : 0;
}

bool cornersIdenticalP(uint16_t corners) {
    // Takes the bottom right style and rebuilds the word as if all four corners had it: 0x2222
    // matches, 0x2212 does not.
    const int style = corners & cornerMask;
    return corners == makeCorners(style, style, style, style);
}

uint8_t makeBorders(bool left, bool top, bool right, bool bottom) {
    return (left ? border::left : 0) | (top ? border::top : 0) | (right ? border::right : 0) |
           (bottom ? border::bottom : 0);
}

// The result has to be kept and handed to endPen, since nothing here restores the pen by itself.
Pen selectPen(Canvas& canvas, PenStyle style, int width, Color color) {
    return canvas.setPen({style, width, color});
}
Pen selectNULLPen(Canvas& canvas) {
    return canvas.setPen(Pen::none());
}
void endPen(Canvas& canvas, const Pen& previous) {
    canvas.setPen(previous);
}

// Sets the brush but not the pen: the outline uses the one that is selected, so the erasing call
// needs the same pen as the first.
void drawXORRectangle(Canvas& canvas, Rect box, const Brush& brush) {
    const Canvas::Saved saved(canvas);
    canvas.setRasterOp(RasterOp::notXor);
    canvas.setBrush(brush);
    canvas.drawRectangle(box);
}

// Pen and brush are both the canvas's own, so the inside is combined with the selected brush as
// well as the outline with the pen.
void drawXORCircle(Canvas& canvas, Point centre, int radius) {
    const Canvas::Saved saved(canvas);
    canvas.setRasterOp(RasterOp::notXor);
    canvas.drawEllipse({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

void drawXORLine(Canvas& canvas, Point from, Point to) {
    const Canvas::Saved saved(canvas);
    canvas.setRasterOp(RasterOp::notXor);
    canvas.drawLine(from, to);
}

void drawBitmap(Canvas& canvas, const Image& bitmap, int x, int y, int width, int height) {
    // For a bitmap 16 pixels wide, a width of 0 gives 16, 10 gives 10 and -4 gives 12.
    const Size part{width > 0 ? width : bitmap.size().width + width,
                    height > 0 ? height : bitmap.size().height + height};
    if (canvas.technology() == Technology::printer || part.width <= 0 || part.height <= 0) return;
    // The corner must be converted while the caller's mapping is still in force. Below, the canvas
    // is switched to plain pixels with a zero origin, so that source and target have the same size
    // and nothing is stretched.
    const Point corner = canvas.toDevice({x, y});
    const Canvas::Saved saved(canvas);
    canvas.setMapMode(MapMode::pixels);
    canvas.setOrigin({});
    canvas.drawImage(Rect::at(corner, part), bitmap, Rect::at({}, part));
}

void draw3dRectangle(Canvas& canvas, Rect box) {
    const Canvas::Saved saved(canvas);
    drawLines(canvas, midGray, {{box.left, box.bottom}, {box.left, box.top}, {box.right, box.top}});
    drawLines(canvas, color::white, {{box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}});
}

void draw3dBitmap(Canvas& canvas, const Image& bitmap, std::string_view text, Rect box, Point bitmapOffset,
                  bool pressed, bool focus) {
    const Canvas::Saved saved(canvas);
    // The box's right and bottom lie just outside it, so the edges are drawn one pixel further in.
    const int left = box.left, top = box.top, right = box.right - 1, bottom = box.bottom - 1;
    if (!text.empty() && !bitmap) canvas.fillRectangle(box, Brush::solid(color::lightGray));

    // Each of the four black lines starts one pixel past a corner, which leaves the top left
    // corner pixel unpainted.
    drawLines(canvas, color::black, {{left + 1, top}, {right, top}});
    drawLines(canvas, color::black, {{right, top + 1}, {right, bottom}});
    drawLines(canvas, color::black, {{left, top + 1}, {left, bottom}});
    drawLines(canvas, color::black, {{left + 1, bottom}, {right, bottom}});

    // A pressed button shows its bitmap one pixel further right and down, at a margin of 4 instead
    // of 3.
    const int margin = pressed ? faceMargin + 1 : faceMargin;
    drawBitmap(canvas, bitmap, left + bitmapOffset.x + margin, top + bitmapOffset.y + margin);
    // A pressed button with a bitmap drops its text; one without a bitmap keeps it.
    if (!pressed || !bitmap) {
        const Size extent = canvas.textExtent(text);
        useTransparentText(canvas);
        canvas.drawText({left + (box.width() - extent.width) / 2 + 1, top + (box.height() - extent.height) / 2 + 1},
                        text);
    }
    if (pressed) {
        drawPressedEdges(canvas, left, top, right, bottom, focus);
    } else {
        drawRaisedEdges(canvas, left, top, right, bottom);
    }
}

// Reads the font that is selected now, so the item's font must be set on the canvas before.
int setupListBoxItemWithBitmap(const Canvas& canvas) {
    const TextMetrics metrics = textMetrics(canvas.state().font);
    return metrics.height + metrics.externalLeading;
}

void drawListBoxItemWithBitmap(Canvas& canvas, const ListBoxItem& item, std::string_view text, const Image& bitmap,
                               std::string_view secondText, bool erase) {
    if (item.index < 0) return;
    const Canvas::Saved saved(canvas);
    const Rect box = item.bounds;
    if (erase) canvas.fillRectangle(box, Brush::solid(color::white));
    drawBitmap(canvas, bitmap, box.left + 1, box.top + 1);
    // The clip is set after the bitmap is drawn, so it limits the texts and not the bitmap.
    canvas.intersectClip(box);
    useTransparentText(canvas);
    canvas.setTextColor(item.selected && item.focused ? color::white : color::black);
    canvas.drawText({box.left + listTextColumn, box.top + 1}, text);
    canvas.drawText({box.left + listSecondTextColumn, box.top + 1}, secondText);
    if (item.selectionChanged && item.selected) canvas.invertRectangle(box);
}

}  // namespace vireo
