#include "filler/connect/scripting/debugger/code_view.h"

#include <algorithm>

#include "platform/gui/canvas.h"

namespace vireo {
namespace {

using namespace platform;

constexpr int margin = 10;
constexpr Color markColor = rgb(255, 236, 140);

FontSpec codeFont() {
    return {.face = "Courier New", .height = interfaceFont().height};
}

Size characterSize() {
    return {std::max(textWidth(codeFont(), "0"), 1), std::max(textMetrics(codeFont()).height + 2, 1)};
}

}  // namespace

CodeView::CodeView(Window& parent) : Window(&parent, {.scrollBars = true}) {}

void CodeView::showLines(std::vector<std::string> text, int marked) {
    if (text != lines) rows.first = columns.first = 0;
    lines = std::move(text);
    markedLine = marked;
    rows.total = static_cast<int>(lines.size());
    columns.total = 0;
    for (const std::string& line : lines) columns.total = std::max(columns.total, static_cast<int>(line.size()));
    if (marked < rows.first || marked >= rows.first + rows.shown) rows.first = marked;
    onSize(insideSize());
}

void CodeView::unmark() {
    markedLine.reset();
    invalidate();
}

std::string CodeView::text() const {
    return markedLine ? lines.at(*markedLine) : "";
}

void CodeView::onPaint(Canvas& canvas, Rect) {
    const Size cell = characterSize();
    canvas.setFont(codeFont());
    for (int row = rows.first; row < std::min(rows.total, rows.first + rows.shown + 1); ++row) {
        const int top = margin + (row - rows.first) * cell.height;
        if (row == markedLine) {
            canvas.fillRectangle(Rect::at({0, top}, {insideSize().width, cell.height}), Brush::solid(markColor));
        }
        std::string line = lines[row];
        std::replace(line.begin(), line.end(), '\t', ' ');
        canvas.drawText({margin - columns.first * cell.width, top + 1}, line);
    }
}

void CodeView::onSize(Size inside) {
    const Size cell = characterSize();
    rows.shown = std::max((inside.height - margin) / cell.height, 1);
    columns.shown = std::max((inside.width - 2 * margin) / cell.width, 1);
    for (const Orientation bar : {Orientation::vertical, Orientation::horizontal}) scrollTo(bar, axis(bar).first);
}

void CodeView::onScroll(const ScrollEvent& event) {
    const Axis now = axis(event.orientation);
    switch (event.code) {
    case ScrollCode::lineUp: return scrollTo(event.orientation, now.first - 1);
    case ScrollCode::lineDown: return scrollTo(event.orientation, now.first + 1);
    case ScrollCode::pageUp: return scrollTo(event.orientation, now.first - now.shown);
    case ScrollCode::pageDown: return scrollTo(event.orientation, now.first + now.shown);
    case ScrollCode::top: return scrollTo(event.orientation, 0);
    case ScrollCode::bottom: return scrollTo(event.orientation, now.total);
    case ScrollCode::thumbPosition:
    case ScrollCode::thumbTrack: return scrollTo(event.orientation, event.position);
    case ScrollCode::endScroll: return;
    }
}

void CodeView::onKeyDown(const KeyEvent& event) {
    switch (event.key) {
    case Key::pageUp: return onScroll({Orientation::vertical, ScrollCode::pageUp});
    case Key::pageDown: return onScroll({Orientation::vertical, ScrollCode::pageDown});
    case Key::home: return onScroll({Orientation::horizontal, ScrollCode::pageUp});
    case Key::end: return onScroll({Orientation::horizontal, ScrollCode::pageDown});
    default: return;
    }
}

void CodeView::scrollTo(Orientation bar, int first) {
    Axis& moved = axis(bar);
    const int last = std::max(moved.total - moved.shown, 0);
    moved.first = std::clamp(first, 0, last);
    setScrollRange(bar, 0, last, moved.shown);
    setScrollPosition(bar, moved.first);
    invalidate();
}

CodeView::Axis& CodeView::axis(Orientation bar) {
    return bar == Orientation::vertical ? rows : columns;
}

}  // namespace vireo
