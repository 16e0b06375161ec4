// The size of a table, and how it is drawn.

#include <algorithm>

#include "fcore/text/window/window_control.h"
#include "filler/document/form/page.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/undo.h"
#include "filler/document/tables/table.h"

namespace vireo {
namespace {

constexpr Coord tabSize = 200;
constexpr Coord scrollBarWidth = 200;

/// Numbers the rows or columns from `first` on and lays them end to end. Answers where the last one ends.
template <class Parts>
Coord pack(const Parts& parts, size_t first, Coord X_Y_LOCATION::*position, Coord RECT::*extent) {
    // Far beyond any page, and still safe to add to.
    constexpr Coord farthest = maxCoord / 4;
    Coord end = first == 0 ? 0 : *parts[first - 1].*position + *parts[first - 1].*extent;
    for (size_t i = first; i < parts.size(); ++i) {
        FIELDSOBJECT& part = *parts[i];
        part.index = static_cast<int>(i);
        part.*position = end;
        end = std::min(end + part.*extent, farthest);
    }
    return end;
}

/// The size of one of `count` rows or columns after their table has gone from one size to another.
Coord scaled(Coord size, size_t count, Coord oldTotal, Coord newTotal) {
    if (oldTotal == 0) return newTotal / static_cast<Coord>(count);
    const float factor = static_cast<float>(newTotal) / static_cast<float>(oldTotal);
    return makeCoord(static_cast<double>(size) * factor + 0.5);
}

}  // namespace

Region TABLE::getRegion(bool exact) const {
    Region region = RECT::getRegion(exact);
    if (exact) return region;
    if (showTabs) region = region.united(region.moved(-tabSize, -tabSize));
    if (scrollBar) region.right += scrollBarWidth;
    return region;
}

void TABLE::packRows(size_t first) {
    height = pack(rows, first, &TABLEROW::y, &TABLEROW::height);
    for (const auto& column : columns) column->height = height;
}

void TABLE::packColumns() {
    width = pack(columns, 0, &TABLECOLUMN::x, &TABLECOLUMN::width);
    for (const auto& row : rows) row->width = width;
}

void TABLE::UPDATEINTERNALSIZE() {
    packRows();
    packColumns();
    UPDATETEXTSIZE(false);
}

void TABLE::UPDATETEXTSIZE(bool keep) {
    for (const auto& row : rows) row->UPDATETEXTSIZE(keep);
}

void TABLE::SETWIDTH(Coord newWidth) {
    if (_DOINGUNDOP || columns.empty() || newWidth == width) return RECT::SETWIDTH(newWidth);
    for (const auto& column : columns) {
        column->ADDMOVEDITEM();
        column->SETWIDTHONLY(scaled(column->width, columns.size(), width, newWidth));
    }
    packColumns();
}

void TABLE::SETHEIGHT(Coord newHeight) {
    if (_DOINGUNDOP || rows.empty() || newHeight == height) return RECT::SETHEIGHT(newHeight);
    for (const auto& row : rows) {
        row->ADDMOVEDITEM();
        row->SETHEIGHTONLY(scaled(row->height, rows.size(), height, newHeight));
    }
    packRows();
}

/// The rows that meet what is being painted. They are found by halving, so that painting one cell takes no longer in
/// a long table than in a short one.
std::span<const Owned<TABLEROW>> TABLE::rowsToPaint() const {
    const PAGE* page = GETPAGE();
    const Coord topOnPage = GETY() + (page ? page->GETSECTIONYOFFSET(GETSECTION()) : 0);
    const auto painted = [&](Coord from, Coord to) {
        return DISPLAYCLIPPED(Region{0, from, width, to}.moved(GETX(), topOnPage).widened(thickness));
    };
    const auto first = std::partition_point(rows.begin(), rows.end(),
                                            [&](const auto& row) { return !painted(0, row->y + row->height); });
    return {first, std::partition_point(first, rows.end(), [&](const auto& row) { return painted(row->y, height); })};
}

void TABLE::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    const Coord left = dx + x;
    const Coord top = dy + y;
    const auto shown = rowsToPaint();
    DISPLAYFILLONLY(window, dx, dy);
    for (const auto& row : shown) row->DISPLAYFILLONLY(window, left, top);
    for (const auto& column : columns) column->DISPLAYFILLONLY(window, left, top);
    for (const auto& row : shown) row->DISPLAY(window, left, top);
    for (const auto& column : columns) column->DISPLAY(window, left, top);
    DISPLAYEXTERIORONLY(window, dx, dy);
    for (const auto& row : shown) row->DISPLAYFIELDS(window, left, top);
    if (scrollBar) showScrollBar(window, left + width, top);
}

void TABLE::DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) {
    if (!visibility) return;
    for (const auto& row : rows) row->DISPLAYVALUESONLY(window, dx + x, dy + y);
}

void TABLE::showScrollBar(SimpleWindow& window, Coord left, Coord top) {
    FormView* view = viewForControls(*this, window);
    if (!view) return;
    if (!scrollBarControl) scrollBarControl = makeOwned<MSWindowControl>(platform::ControlKind::verticalScrollBar);
    const auto setUp = [&](platform::Control& bar) {
        bar.setRange(0, thumbRange);
        bar.setPosition(thumbPosition);
    };
    scrollBarControl->makeMSControl(window, setUp, {}, nullptr, left, top, scrollBarWidth, height, *view);
}

}  // namespace vireo
