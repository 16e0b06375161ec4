// Drawing, the caret and scrolling.

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "fcore/text/editor/editor.h"
#include "fcore/text/window/display_state.h"
#include "fcore/text/window/mdi_container.h"
#include "fcore/text/window/window_utilities.h"
#include "platform/gui/control.h"

namespace vireo {
namespace {

constexpr int framePixels = 2;
constexpr int leastCaretPixels = 10;
/// Added to the caret's width of one pixel.
constexpr Coord caretExtraWidth = 3;
/// What stays visible left of a caret that has scrolled the text back.
constexpr Coord caretLeftMargin = 50;
constexpr int scrollRange = 100;
constexpr float halfInch = 0.5;

/// In the page's units at the window's zoom.
Coord frameWidthOn(const SimpleWindow& surface) {
    return makeCoord(surface.convertPixelstoLogical(framePixels) / surface.zoom);
}

// Rounds down: position 3 of extent 12 gives 25. The 64-bit parameter keeps the product from
// overflowing, and the test avoids a division by zero for a text of one line.
int thumbPosition(int64_t position, int64_t extent) {
    return extent > 0 ? static_cast<int>(position * scrollRange / extent) : 0;
}

// A bar that is still needed is left alone, so it is not created anew at every update. A new one
// has no bounds until placeScrollBars sets them.
void keepScrollBar(std::unique_ptr<platform::Control>& bar, bool needed, platform::Window& parent,
                   platform::ControlKind kind, int id) {
    if (!needed) {
        bar.reset();
    } else if (!bar) {
        bar = std::make_unique<platform::Control>(parent, kind, id);
    }
}

}  // namespace

Coord Editor::pixels(int count) const {
    return makeCoord(surface.convertPixelstoLogical(count) / surface.zoom);
}

// When a single-line field is less tall than its line, the text moves up so that both end at the
// same place. With top 100, height 10 and a real line height of 14, y becomes 96 and height 14,
// which still ends at 110.
void Editor::getYPosition(Coord& y, Coord& height) const {
    y = box.top;
    height = box.height;
    if (!options.singleLine) return;
    const FontString& line = *text->getLine(0);
    const Coord realHeight = line.getRealLineHeight(surface);
    if (box.height < line.getLineHeight(surface) && box.height < realHeight) {
        y += box.height - realHeight;
        height = realHeight;
    }
}

// The two zeros are filled in by getYPosition. The page offset is not included; display adds it
// itself.
TextBox Editor::textBox() {
    TextBox shown = {surface, text->allNotJustify() ? box.left : box.justifiedLeft, 0, box.width, 0, firstLine,
                     xScroll};
    getYPosition(shown.y, shown.height);
    return shown;
}

Region Editor::getRegion() {
    const TextSize size = text->drawSize(surface, firstLine, box.width);
    return {box.left, box.top, box.left + size.width, box.top + size.height};
}

void Editor::display(SimpleWindow& paintSurface) {
    platform::Canvas& canvas = paintSurface.canvas();
    const platform::Canvas::Saved saved(canvas);
    const SimpleWindow::HeldDC held(surface);
    const Scoped painting(surface.drawingDC, &canvas);

    if (textColor != noTextColor) canvas.setTextColor(textColor);
    TextBox shown = textBox();
    shown.x += surface.pageOffset.x;
    shown.y += surface.pageOffset.y;
    text->drawString(shown);
    if (selectionP()) text->drawSelectedChars(shown, selectionStart(), selectionStop());
    if (options.frame) drawFrame(surface, callerRegion());
    // Comes last because the caret is an inversion of what is already painted. caretShown is left
    // set, so a later eraseCursor can turn the same pixels back.
    invertCaret();
}

void Editor::drawFrame(SimpleWindow& paintSurface, const Region& region) {
    const Region frame = region.moved(paintSurface.pageOffset.x, paintSurface.pageOffset.y);
    paintSurface.drawRectangleOutline(frame.left, frame.top, frame.right, frame.bottom, frameWidthOn(paintSurface),
                                      platform::color::red);
}

void Editor::invalidateFrame(SimpleWindow& surface, const Region& region) {
    surface.invalidate(region.widened(frameWidthOn(surface)));
}

void Editor::invalidateText() {
    const TextBox shown = textBox();
    const Coord height = shown.height != 0 ? shown.height : getRegion().height();
    const Coord overshoot = text->getLine(std::min(firstLine, text->totalLines() - 1))->getRealLineHeight(surface);
    surface.invalidate(Region{shown.x, shown.y, shown.x + shown.width, shown.y + height}.widened(overshoot));
}

void Editor::invalidateFrame() {
    if (options.frame) invalidateFrame(surface, callerRegion());
}

bool Editor::focusedP() const {
    const platform::Window* focused = platform::focusedWindow();
    return focused && surface.window && (focused == surface.window || focused == surface.window->parent());
}

// Relative to textBox, so callers add its x and y. A negative x lies left of the part in view.
CaretPlace Editor::caretPlace() {
    return text->drawXYPosition(textBox(), cursor);
}

// Erases first, because inverting a caret that is already there would remove it. If the editor
// lacks the focus or the caret lies outside the box, caretShown stays empty.
void Editor::drawCursor() {
    eraseCursor();
    if (!focusedP() || cursor.line < firstLine) return;
    const TextBox shown = textBox();
    const CaretPlace caret = caretPlace();
    // A box without a height sets no lower limit. In a box from 100 to 140, a caret 14 high at 130
    // is cut off at 140, and one starting at 140 is not drawn.
    const Coord boxBottom = box.height != 0 ? box.top + box.height : maxCoord;
    const Coord top = shown.y + caret.y;
    const Coord bottom = std::min(top + std::max(caret.height, pixels(leastCaretPixels)), boxBottom);
    // Behind a blank that hangs over the edge, the caret stays in sight.
    const bool beyond = caret.x > box.width && !behindHangingBlankP();
    if (caret.x < 0 || beyond || top >= bottom) return;
    const Coord x = shown.x + std::min(caret.x, box.width);
    caretShown = Region{x, std::max(top, box.top), x, bottom};
    invertCaret();
}

// Inverting the same rectangle twice restores the pixels. This must therefore run before zoom,
// origin or page offset changes, since invertCaret computes the rectangle from their present
// values.
void Editor::eraseCursor() {
    invertCaret();
    caretShown.reset();
}

void Editor::invertCaret() {
    if (!caretShown) return;
    const Region caret = caretShown->moved(surface.pageOffset.x, surface.pageOffset.y);
    platform::Rect logical = surface.toLogical(caret.left, caret.top, caret.right, caret.bottom);
    logical.right += surface.convertPixelstoLogical(1) + caretExtraWidth;
    surface.canvas().invertRectangle(logical);
}

void Editor::handleTimer() {
    if (caretShown) {
        eraseCursor();
    } else if (!selectionP()) {
        drawCursor();
    }
}

// The old caret is erased while the old zoom and offset still hold, and drawn again only if it was
// in view. Without a display surface, zoom and origin are reset but the page offset is kept.
void Editor::updateWindowData(const SimpleWindow* displaySurface) {
    const bool caretWasShown = caretShown.has_value();
    eraseCursor();
    surface.zoom = displaySurface ? displaySurface->zoom : 1;
    surface.origin = displaySurface ? displaySurface->origin : decltype(surface.origin){};
    if (displaySurface) surface.pageOffset = displaySurface->pageOffset;
    placeScrollBars();
    if (caretWasShown) drawCursor();
}

// The order counts: the scroll bars depend on the position that maybeScroll settles, and the caret
// is drawn last, when text and window have stopped moving.
void Editor::settleView() {
    maybeScroll();
    createEditorScrollBars();
    verifyEditOnScreen();
    drawCursor();
}

void Editor::maybeScroll() {
    scrollToCaretLine();
    scrollToCaretColumn();
}

void Editor::scrollToCaretLine() {
    const int lastLine = std::max(text->maxLineDisplayed(textBox()), firstLine);
    if (cursor.line < firstLine || (cursor.line > lastLine && options.verticalScroll)) {
        scrollTo(cursor.line, xScroll);
    } else if (cursor.line > lastLine) {
        cursor = text->endLine({0, lastLine});
    }
}

// True at the end of a line whose last blank starts inside the box. Both callers ask only when the
// caret is already past the right edge.
bool Editor::behindHangingBlankP() {
    const Cursorpos before = {cursor.index - 1, cursor.line};
    return text->endLineP(cursor) && text->getChar(before) == ' ' &&
           text->drawXYPosition(textBox(), before).x <= box.width;
}

// To the left the caret gets a margin: xScroll 200 and x -30 give 120, which puts the caret at 50.
// To the right it lands on the edge: with width 300 and x 340, 200 becomes 240. Without horizontal
// scrolling the caret itself moves back.
void Editor::scrollToCaretColumn() {
    const Coord x = caretPlace().x;
    if (options.horizontalScroll && x < 0) {
        scrollTo(firstLine, std::max(0, xScroll + x - caretLeftMargin));
        return;
    }
    if (x <= box.width) return;
    // Stepping back over a blank that was just typed would put the next word before it.
    if ((options.rewrap || !options.horizontalScroll) && behindHangingBlankP()) return;
    if (options.horizontalScroll) return scrollTo(firstLine, xScroll + x - box.width);

    const PlacedLine line = *text->getInfoAboutLine(textBox(), cursor.line);
    // This index is only a starting point; the loop measures the caret again at each step back
    // until it fits, and stops at index 1.
    cursor.index = std::min(cursor.index, line.text.findPositionInternal(surface, line.box, box.width) + 1);
    while (cursor.index > 1 && caretPlace().x > box.width) --cursor.index;
}

void Editor::scrollTo(int newFirstLine, Coord newXScroll) {
    if (newFirstLine == firstLine && newXScroll == xScroll) return;
    eraseCursor();
    // Invalidated before and after the change, because a box without a height takes its region
    // from the text that follows firstLine.
    invalidateText();
    firstLine = newFirstLine;
    xScroll = newXScroll;
    invalidateText();
    placeScrollBars();
}

void Editor::createEditorScrollBars() {
    if (!surface.window || (!options.horizontalScroll && !options.verticalScroll)) return;
    const TextSize size = text->drawSize(surface, 0, box.width);
    const bool wide = size.width > box.width || xScroll > 0;
    const bool high = (size.height > box.height || firstLine > 0) && text->totalLines() > 1;
    keepScrollBar(horizontalScrollBar, options.horizontalScroll && wide, *surface.window,
                  platform::ControlKind::horizontalScrollBar, horizontalScrollBarId);
    keepScrollBar(verticalScrollBar, options.verticalScroll && high, *surface.window,
                  platform::ControlKind::verticalScrollBar, verticalScrollBarId);
    placeScrollBars();
}

// The bars lie outside the region, below and to the right. Their bounds are in device units, so a
// change of zoom or origin calls for placing them again.
void Editor::placeScrollBars() {
    if (!horizontalScrollBar && !verticalScrollBar) return;
    const Region region = callerRegion().moved(surface.pageOffset.x, surface.pageOffset.y);
    const DevicePoint topLeft = surface.toDevice(region.left, region.top);
    const DevicePoint corner = surface.toDevice(region.right, region.bottom);
    const int thickness = platform::scrollBarThickness();
    if (horizontalScrollBar) {
        horizontalScrollBar->setBounds({topLeft.x, corner.y, corner.x, corner.y + thickness});
        horizontalScrollBar->setPosition(thumbPosition(xScroll, text->drawSize(surface, 0, box.width).width));
        horizontalScrollBar->show();
    }
    if (verticalScrollBar) {
        verticalScrollBar->setBounds({corner.x, topLeft.y, corner.x + thickness, corner.y});
        verticalScrollBar->setPosition(thumbPosition(firstLine, text->totalLines() - 1));
        verticalScrollBar->show();
    }
}

bool Editor::showsFormP() const {
    return displayState.container && displayState.container->form;
}

void Editor::handleVertScroll(platform::ScrollCode code, int position) {
    // Paging overlaps by one line, so a page of two moves the text by one.
    constexpr int page = 2;
    if (!showsFormP()) return;
    const auto line = handleScrollAmount(code, position, firstLine, text->totalLines() - 1, 1, page, scrollRange);
    if (line) scrollTo(*line, xScroll);
}

void Editor::handleHorzScroll(platform::ScrollCode code, int position) {
    if (!showsFormP()) return;
    const Coord step = std::min(surface.convert_inches_to_coord(halfInch), box.width / 2);
    const Coord extent = text->drawSize(surface, 0, box.width).width;
    const auto x = handleScrollAmount(code, position, xScroll, extent, step, box.width, scrollRange);
    if (x) scrollTo(firstLine, *x);
}

// The second point, half an inch lower, keeps room below the top of the caret. x is held inside
// the box so that a caret past its edge does not move the window sideways. onScreenP supplies the
// origin to scroll to.
void Editor::verifyEditOnScreen() {
    if (!surface.window) return;
    const TextBox shown = textBox();
    const CaretPlace caret = caretPlace();
    const Coord x = surface.pageOffset.x + shown.x + coerceBounds(caret.x, 0, box.width);
    const Coord y = surface.pageOffset.y + shown.y + caret.y;
    Coord originX = 0;
    Coord originY = 0;
    if (surface.onScreenP(x, y, originX, originY) &&
        surface.onScreenP(x, y + surface.convert_inches_to_coord(halfInch), originX, originY)) {
        return;
    }
    displayState.setNewScrollPosition(*surface.window, originX, originY);
    updateWindowData(&displayState.surface);
}

}  // namespace vireo
