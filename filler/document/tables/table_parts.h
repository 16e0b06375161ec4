#pragma once

// The rows and columns of a table. A row owns its cells; a column refers to the same ones.

#include <string>
#include <vector>

#include "filler/document/tables/table_field.h"

namespace vireo {

/// What rows and columns have in common. Their superior is the table.
class FIELDSOBJECT : public RECT {
public:
    /// Null when there is no such cell.
    TABLEFIELD* cell(int position) const;
    /// Makes the last cell the sum of the numbers in the others, unless it is the one that changed. When they hold no
    /// number, a sum is cleared and any other value stays.
    void CHECKTOTAL(const FORMFIELD& changed);
    /// The cell at a position has got another value, or is new.
    void forgetSumsFrom(int position);

    void MOVEOBJECT(Coord /*dx*/, Coord /*dy*/, bool /*coerce*/, bool /*clamp*/) override {}
    void UPDATETEXTSIZE(bool keep) override;
    /// Draws the outline only.
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    GRAPHIC* FINDGRAPHIC(const GraphicPredicate& predicate) override;
    void HANDLECONTROLMESSAGE(const platform::CommandEvent& event) override;

    /// The cells, from the left or from the top.
    std::vector<TABLEFIELD*> fields;
    /// The position in the table, from 0.
    int index = 0;

protected:
    FIELDSOBJECT() = default;
    using RECT::RECT;
    /// The copy has no cells yet.
    FIELDSOBJECT(const FIELDSOBJECT& other) : RECT(other), index(other.index) {}

    void readOld(File& file, uint32_t flags) override;
    /// Sets the width or the height, for the cells too; the second also has the table follow.
    void resizeTo(Coord RECT::*extent, Coord size);
    void resizeWithTable(Coord RECT::*extent, Coord size);

private:
    struct Sum {
        long double amount = 0;
        bool anyNumber = false;
    };

    Sum sumBeforeLastCell();

    /// For each of the first cells, the sum up to and including it. So an entry at the end of a long column adds one
    /// number, and the total is still the one that adding from the top gives.
    std::vector<Sum> runningSums;
};

class TABLEROW : public FIELDSOBJECT {
public:
    VIREO_OBJECT(type::tableRow);

    TABLEROW() = default;
    TABLEROW(TABLE& table, Coord rowHeight);
    /// The copy has copies of the cells, which lie in no column.
    TABLEROW(const TABLEROW& other);

    Owned<Object> copyObject() const override { return makeOwned<TABLEROW>(*this); }
    std::string getTypeName() const override { return "Row"; }
    /// Its number, from 1.
    std::string GETLABEL() const { return std::to_string(index + 1); }
    void appendCell(Owned<TABLEFIELD> added);

    /// Also resizes the table and moves the rows below.
    void SETHEIGHT(Coord newHeight) override { resizeWithTable(&RECT::height, newHeight); }
    void SETHEIGHTONLY(Coord newHeight) { resizeTo(&RECT::height, newHeight); }
    /// Follows a cell that has changed its own height.
    void updateSize(bool markModified) override;

    void DISPLAYFIELDS(SimpleWindow& window, Coord dx, Coord dy);
    void DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) override;
    void findGraphicForSelect(const PointHit& hit, Hits& found) override;
    void findGraphicForSelect(const AreaHit& hit, Hits& found) override;
    bool MATCHPATTERN(std::string_view pattern) const override;
    void BEFOREREMOVE() override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void newwriteValues(File& file) const override;

private:
    void readOld(File& file, uint32_t flags) override;

    /// The same as `fields`.
    std::vector<Owned<TABLEFIELD>> ownedCells;
};

class TABLECOLUMN : public FIELDSOBJECT {
public:
    VIREO_OBJECT(type::tableColumn);

    TABLECOLUMN() = default;
    TABLECOLUMN(TABLE& table, Coord columnWidth);

    /// The copy has no cells: they belong to the rows.
    Owned<Object> copyObject() const override { return makeOwned<TABLECOLUMN>(*this); }
    std::string getTypeName() const override { return "Column"; }
    /// A to Z, then AA, BB and so on.
    std::string GETLABEL() const;

    /// Also resizes the table and moves the columns to the right.
    void SETWIDTH(Coord newWidth) override { resizeWithTable(&RECT::width, newWidth); }
    void SETWIDTHONLY(Coord newWidth) { resizeTo(&RECT::width, newWidth); }

    void findGraphicForSelect(const PointHit& hit, Hits& found) override;
    void findGraphicForSelect(const AreaHit& hit, Hits& found) override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
};

}  // namespace vireo
