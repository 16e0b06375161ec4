/*
 * Draws and scrolls a list of which it knows only the number of entries. Every change of the top
 * line goes through VIRTLB_SETTOPINDEX, which keeps it in range, adjusts the scroll bar and
 * repaints. Arrow keys and clicks get there through moveCaret, which also reports the new caret
 * through caretMoved. The owner must set the callbacks before the list is used, as they are called
 * without a test for empty ones.
 */
#include "filler/connect/mail/virtual_list.h"

#include <algorithm>

#include "platform/gui/canvas.h"
#include "platform/gui/layout.h"
#include "platform/system/code_page.h"

namespace vireo {

using namespace platform;

int scrolledPosition(const ScrollEvent& event, int position, int page, int maximum) {
    if (event.orientation != Orientation::vertical) return position;
    switch (event.code) {
    case ScrollCode::lineUp: return position - 1;
    case ScrollCode::lineDown: return position + 1;
    // From position 5 with a page of 11 this gives -6, which VIRTLB_SETTOPINDEX turns into 0.
    case ScrollCode::pageUp: return position - page;
    case ScrollCode::pageDown: return position + page;
    case ScrollCode::thumbPosition:
    case ScrollCode::thumbTrack: return event.position;
    case ScrollCode::top: return 0;
    case ScrollCode::bottom: return maximum;
    case ScrollCode::endScroll: break;
    }
    return position;
}

int VirtualList::lineHeight() {
    constexpr int padding = 4;
    return textMetrics(interfaceFont()).height + padding;
}

VirtualList::VirtualList(Window& frame) : Window(&frame, {.scrollBars = true}) {
    showScrollBar(Orientation::horizontal, false);
    const Size room = frame.insideSize();
    setBounds({1, 1, room.width - 1, room.height - 1});
    VIRTLB_SETTOPINDEX(0);
    show();
}

int VirtualList::VIRTLB_GETLINES() const {
    // At least 1, so that paging still moves in a window lower than one line.
    return std::max(1, insideSize().height / lineHeight());
}

int VirtualList::highestTop() const {
    // 30 entries on 11 lines give 19. A list that fits gives 0, which also hides the scroll bar.
    return std::max(0, total - VIRTLB_GETLINES());
}

void VirtualList::VIRTLB_SETTOTAL(int count) {
    total = count;
    // caretMoved is not called here, so the owner has to refresh whatever depends on the caret.
    caretIndex = 0;
    VIRTLB_SETTOPINDEX(0);
}

void VirtualList::VIRTLB_SETTOPINDEX(int index) {
    top = std::clamp(index, 0, highestTop());
    VIRTLB_ADJUSTVSCROLLEXTENT();
    invalidate();
}

void VirtualList::VIRTLB_ADJUSTVSCROLLEXTENT() {
    showScrollBar(Orientation::vertical, highestTop() > 0);
    setScrollRange(Orientation::vertical, 0, highestTop(), VIRTLB_GETLINES());
    setScrollPosition(Orientation::vertical, top);
}

void VirtualList::moveCaret(int index) {
    // Without entries the upper bound below would be -1, and std::clamp needs bounds in order.
    if (total == 0) return;
    caretIndex = std::clamp(index, 0, total - 1);
    // Scrolls no further than needed to show the caret's line whole. With 11 lines and top 0,
    // caret 15 gives top 5; from there caret 3 gives top 3.
    VIRTLB_SETTOPINDEX(std::clamp(top, caretIndex - VIRTLB_GETLINES() + 1, caretIndex));
    caretMoved();
}

bool VirtualList::moveCaretTo(Point point) {
    const int index = top + point.y / lineHeight();
    if (index < total) moveCaret(index);
    return index < total;
}

void VirtualList::onPaint(Canvas& canvas, Rect) {
    const TextMetrics font = textMetrics(interfaceFont());
    canvas.setFont(interfaceFont());
    // Goes one line beyond the whole ones, for the part of a line that may show at the bottom.
    for (int index = top; index < total && index <= top + VIRTLB_GETLINES(); ++index) {
        const Rect line = Rect::at({0, (index - top) * lineHeight()}, {insideSize().width, lineHeight()});
        const bool atCaret = index == caretIndex;
        if (atCaret) canvas.fillRectangle(line, Brush::solid(hasFocus() ? color::accent : color::workspace));
        canvas.setTextColor(atCaret && hasFocus() ? color::white : color::black);
        canvas.drawText({font.averageWidth, line.centre().y - font.height / 2}, textOf(index));
    }
}

void VirtualList::onSize(Size) {
    // A taller window lowers the highest top: with 30 entries, going from 11 lines to 15 takes it
    // from 19 to 15.
    VIRTLB_SETTOPINDEX(top);
}

void VirtualList::onFocus(bool) {
    // The caret's line has other colours with the focus than without.
    invalidate();
}

void VirtualList::onKeyDown(const KeyEvent& event) {
    switch (event.key) {
    case Key::up: return moveCaret(caretIndex - 1);
    case Key::down: return moveCaret(caretIndex + 1);
    case Key::pageUp: return moveCaret(caretIndex - VIRTLB_GETLINES());
    case Key::pageDown: return moveCaret(caretIndex + VIRTLB_GETLINES());
    case Key::home: return moveCaret(0);
    case Key::end: return moveCaret(total - 1);
    case Key::tab: return tabPressed(event.shift);
    case Key::enter: return chosen();
    case Key::escape: return topLevel().onCommand({idCancel});
    default: return;
    }
}

void VirtualList::onChar(char character) {
    if (isLetter(character)) letterTyped(character);
}

void VirtualList::onMouseDown(const MouseEvent& event) {
    moveCaretTo(event.position);
}

void VirtualList::onDoubleClick(const MouseEvent& event) {
    // A double click below the last entry hits nothing and must not choose the entry at the caret.
    if (moveCaretTo(event.position)) chosen();
}

void VirtualList::onScroll(const ScrollEvent& event) {
    VIRTLB_SETTOPINDEX(scrolledPosition(event, top, VIRTLB_GETLINES(), highestTop()));
}

}  // namespace vireo
