// What the mouse does in a table: it selects blocks of cells, and scrolls through linked records.

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "fcore/text/editor/editor.h"
#include "fcore/text/window/window_control.h"
#include "fcore/text/window/window_utilities.h"
#include "filler/document/form/page.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/host/database.h"
#include "filler/document/host/form_view.h"
#include "filler/document/tables/table.h"

namespace vireo {

void selectForControl(GRAPHIC& part) {
    if (FormView* view = activeFormView()) view->selectObjectSetStatus(part, shiftKeyDownP());
}

void SELECTTABLEFIELDSMOUSEMOVE(const SECTION* section, Coord x, Coord y) {
    const FormView* view = activeFormView();
    if (!view || !view->currentPage || view->getSelectedObjects().empty()) return;
    auto* anchor = as<TABLEFIELD>(view->getSelectedObjects().back());
    TABLE* table = anchor ? anchor->GETTABLE() : nullptr;
    if (!table) return;

    // The mouse may be over another section, while insideP needs a point in the coordinates of the
    // table's own.
    view->currentPage->TRANSLATESECTIONCOORDS(section, table->GETSECTION(), y);
    const TABLEFIELD* corner = nullptr;
    table->forEachCell([&](TABLEFIELD& field) {
        // forEachCell cannot be stopped early, so testing corner keeps the first hit in row order.
        if (!corner && field.insideP(x, y)) corner = &field;
    });
    if (corner) table->SELECTFIELDS(*anchor, *corner);
}

void TABLE::SELECTFIELDS(TABLEFIELD& anchor, const TABLEFIELD& corner) {
    FormView* view = activeFormView();
    if (!view) return;
    view->clearSelectedObjects();
    view->SELECTOBJECT(false, anchor, true);
    // The corner may lie on any side of the anchor: from row 4, column 1 to row 2, column 3 the
    // block is rows 2 to 4 and columns 1 to 3.
    const auto [top, bottom] = std::minmax(anchor.row->index, corner.row->index);
    const auto [left, right] = std::minmax(anchor.column->index, corner.column->index);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (cell(row, column) != &anchor) view->SELECTOBJECT(true, *cell(row, column), true);
        }
    }
}

std::vector<Object*> TABLE::FINDDBLINKS() const {
    std::vector<Object*> links;
    const size_t firstDataRow = headingRow ? 1 : 0;
    if (firstDataRow >= rows.size()) return links;
    for (const TABLEFIELD* field : rows[firstDataRow]->fields) {
        for (Object* attribute : field->dbAttributes) {
            Object* link = tableOfAttribute(*attribute);
            // A database table that several cells are linked to is listed once, at its first
            // appearance.
            if (link && std::count(links.begin(), links.end(), link) == 0) links.push_back(link);
        }
    }
    return links;
}

void TABLE::HANDLESCROLL(const platform::ScrollEvent& event) {
    const std::vector<Object*> links = FINDDBLINKS();
    const int records = recordCount(links);
    if (records == 0) return;

    const int current = currentRecord(links);
    const int visibleRows = static_cast<int>(rows.size()) - (headingRow ? 1 : 0);
    const auto first = handleScrollAmount(event.code, event.position, current, records, 1, visibleRows, thumbRange);
    if (!first) return;
    // With 200 records, a first record of 25 puts the thumb at 25 * 100 / 200 = 12, rounded down.
    // The product is taken in 64 bits so that a large record number cannot overflow it, and the
    // test for 0 records above rules out a division by zero.
    thumbPosition = static_cast<int>(int64_t{*first} * thumbRange / records);
    // This comes before the test for an unchanged record, so the thumb goes to its computed place
    // even when no new record is loaded.
    if (scrollBarControl && scrollBarControl->window()) scrollBarControl->window()->setPosition(thumbPosition);
    if (*first == current) return;

    // The flag has to be up before the fields are filled, and it stays so until the method
    // returns.
    const Scoped scrolling(_SCROLLINGTABLEP, true);
    SETRECORDSINTOFIELDS(links, *first);
}

bool TABLE::ownsControl(int id) const {
    return controlHasId(scrollBarControl.get(), id);
}

void TABLE::HANDLECONTROLMESSAGE(const platform::CommandEvent& /*event*/) {
    selectForControl(*this);
}

// The control object itself is kept, and showScrollBar uses it again with the stored thumbPosition
// the next time the table is drawn.
void TABLE::REMOVEMSWINDOWOBJECTS() {
    if (scrollBarControl) scrollBarControl->removeMSWindowObjects();
}

void TABLE::BEFOREREMOVE() {
    REMOVEMSWINDOWOBJECTS();
    for (const auto& row : rows) row->BEFOREREMOVE();
}

}  // namespace vireo
