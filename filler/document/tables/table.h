#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "filler/document/tables/table_parts.h"

namespace vireo {

class MSWindowControl;

struct TableOptions {
    /// A value in the last data row adds a row.
    bool autoAddRows = false;
    /// The last cell of each row, or of each column, shows the sum of the others.
    bool rowTotals = false;
    bool columnTotals = false;
    bool scrollBar = false;
    bool headingRow = false;
    /// There is room for tabs to the left of and above the table.
    bool showTabs = false;
    // Kept for the designer.
    bool extraTableFlag = false;
    uint8_t extraTableValue = 0;
};

/// A grid of fields. Every row holds one cell for each column, and rows and columns lie side by side without gaps.
///
/// A copy of a table is a plain rectangle, unless the whole form is being copied.
class TABLE : public RECT, public TableOptions {
public:
    VIREO_OBJECT(type::table);

    TABLE();
    /// A table without rows and columns. The superior does not hold it yet.
    TABLE(Superior* owner, Coord left, Coord top);
    TABLE(const TABLE& other);
    ~TABLE() override;

    Owned<Object> copyObject() const override;
    std::string getTypeName() const override { return "Table"; }
    std::optional<std::string> getScriptName() const override;

    // Cells.

    /// Columns come before rows.
    TABLECOLUMN& appendColumn(Coord columnWidth);
    /// `makeCell` is asked for the cell of each column.
    TABLEROW& appendRow(Coord rowHeight, const std::function<Owned<TABLEFIELD>(TABLEROW&, TABLECOLUMN&)>& makeCell);
    /// Both are counted from 0. Null when there is no such cell.
    TABLEFIELD* cell(int row, int column) const;
    /// Visits each cell once, row by row.
    void forEachCell(const std::function<void(TABLEFIELD&)>& visit) const;
    /// Visits the cells among which the Tab order can find the neighbours of something whose top edge lies at a y of
    /// the section: those of the rows from there up, and from there down, as far as a row that takes input.
    void visitCellsNear(Coord top, const std::function<void(TABLEFIELD&)>& visit) const;
    void CLEARALLFIELDIDS();
    /// Gives the cells whose id is 0 the form's next ones, and has the form remember them.
    void FIXUPFIELDIDS();

    // Growing.

    /// The last row, or the one before the total row; null when there is none.
    TABLEROW* lastDataRow() const;
    /// Adds an empty row like the last data row below it. Null when there is no such row or no field id is left.
    TABLEROW* ADDNEWROW();
    /// The same with the given ids, which the form does not know yet. A cell with id 0 is not remembered.
    TABLEROW& addRowWithIds(std::span<const uint16_t> fieldIds);
    /// The rows that filling in has added to the template's.
    std::span<const Owned<TABLEROW>> addedRows() const;
    /// Sets the values of an older filled form, row by row; null stands for none.
    void HANDLEREADVALUES(const std::vector<std::vector<Ref<MultiParagraph>>>& values);

    // Size.

    /// Takes in the tabs and the scroll bar, unless `exact`.
    Region getRegion(bool exact) const override;
    /// These scale the columns or the rows.
    void SETWIDTH(Coord newWidth) override;
    void SETHEIGHT(Coord newHeight) override;
    /// Packs and numbers the rows and the columns, and takes their size.
    void UPDATEINTERNALSIZE();
    void UPDATETEXTSIZE(bool keep) override;
    /// The part of `UPDATEINTERNALSIZE` that concerns the rows from one on, or the columns.
    void packRows(size_t first = 0);
    void packColumns();

    // Drawing and selecting.

    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    void DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) override;
    /// Offers each cell twice: in its row, and in its column.
    GRAPHIC* FINDGRAPHIC(const GraphicPredicate& predicate) override;
    void findGraphicForSelect(const PointHit& hit, Hits& found) override;
    void findGraphicForSelect(const AreaHit& hit, Hits& found) override;
    bool MATCHPATTERN(std::string_view pattern) const override;
    /// Selects the block between two cells in the active window, the anchor first.
    void SELECTFIELDS(TABLEFIELD& anchor, const TABLEFIELD& corner);

    // The scroll bar, which moves through the records of the linked database tables.

    /// The `DBTABLE`s that the cells of the first data row are linked to.
    std::vector<Object*> FINDDBLINKS() const;
    void HANDLESCROLL(const platform::ScrollEvent& event);
    /// Defined by the database links.
    void CHECKNONLINKEDSCROLLTABLE(Form& form);
    bool ownsControl(int id) const override;
    void HANDLECONTROLMESSAGE(const platform::CommandEvent& event) override;
    void REMOVEMSWINDOWOBJECTS() override;
    void BEFOREREMOVE() override;

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    /// A row whose cells do not match the columns is damage.
    void finishReading(File& file) override;
    void newwriteValues(File& file) const override;

    std::vector<Owned<TABLECOLUMN>> columns;
    std::vector<Owned<TABLEROW>> rows;
    std::optional<std::string> tableName;

private:
    void readOld(File& file, uint32_t flags) override;
    bool linkCells();
    TABLEROW& insertRow(size_t position, Owned<TABLEROW> row);
    std::span<const Owned<TABLEROW>> rowsToPaint() const;
    void showScrollBar(SimpleWindow& window, Coord left, Coord top);

    static constexpr int thumbRange = 100;

    size_t addedRowCount = 0;
    Owned<MSWindowControl> scrollBarControl;
    int thumbPosition = 0;
};

/// Visits the tables of a form in page and drawing order.
void forEachTable(const Form& form, const std::function<void(TABLE&)>& visit);

/// What a table, a row or a column does about a message from its control: it is selected, with Shift among others.
void selectForControl(GRAPHIC& part);

/// The mouse is dragged, to a point of a section, while a cell is selected: selects the block up to the cell there.
void SELECTTABLEFIELDSMOUSEMOVE(const SECTION* section, Coord x, Coord y);

/// What the script method TABLE.Field answers. Both numbers count from 0 and lose their fractions; null when the
/// table is null or has no such cell.
TABLEFIELD* EVALVSTABLEFIELD(const TABLE* table, long double row, long double column);

}  // namespace vireo
