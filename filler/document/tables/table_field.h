#pragma once

#include <span>
#include <string>

#include "filler/document/fields/form_field.h"

namespace vireo {

class TABLECOLUMN;
class TABLEROW;

/// A cell of a table: a field whose corner is where its row and its column meet.
class TABLEFIELD : public FORMFIELD {
public:
    VIREO_OBJECT(type::tableField);

    TABLEFIELD() = default;
    /// A cell without a title, a frame or a fill, for `TABLE::appendRow`.
    TABLEFIELD(Superior* owner, FIELDTYPE kind, Coord cellWidth, Coord cellHeight);
    /// The copy lies in no row and no column, unless it is made for undo.
    TABLEFIELD(const TABLEFIELD& other);

    Owned<Object> copyObject() const override { return makeOwned<TABLEFIELD>(*this); }
    std::string getTypeName() const override { return "TableField"; }
    /// As in "Orders_B3".
    std::string GETTABLEFIELDNAME() const;
    std::string GETGENSYMEDNAME() const override;

    Region getRegion(bool exact) const override;
    void getTopLeftVirtual(Coord& left, Coord& top) const override;
    void MOVEOBJECT(Coord /*dx*/, Coord /*dy*/, bool /*coerce*/, bool /*clamp*/) override {}
    void updateSize(bool keepTable) override;
    /// Takes its column's width and its row's height, and lays itself out in them.
    void RECOMPUTESIZE();
    /// `dx` and `dy` are the corner of the cell's row.
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    void DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) override;

    /// For a cell of a row that filling in has added, the template's cell of which it is a copy; else null.
    const TABLEFIELD* modelCell() const;
    /// For a cell of the template's last data row, the cells that filling in has added below it; else none.
    std::span<TABLEFIELD* const> addedCells() const;

    /// Adds a row to a growing table if this cell lies in its last data row.
    void CHECKNEWROW();
    /// Brings the totals of the cell's row and column up to date.
    void CHECKTOTAL();
    /// Opens the next cell along the row for Tab, or along the column for Up and Down, that can be edited. Past the
    /// last one it opens the next item of the page; false when there is none.
    bool EDITNEXTITEM(platform::Key key, bool backwards);

    /// Both are set in every cell of a table that was read without error.
    TABLEROW* row = nullptr;
    TABLECOLUMN* column = nullptr;

private:
    void readOld(File& file, uint32_t flags) override;
    void beforeEntry() override { CHECKNEWROW(); }
    void valueReplaced() override;
    void afterChange() override { CHECKTOTAL(); }

    TABLE* table() const;
    void editInPassing();
    TABLEFIELD* neighbour(platform::Key key, bool backwards) const;
};

}  // namespace vireo
