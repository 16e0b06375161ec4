/*
 * Drives tables on an open form the way a user does and checks growth, totals, cell names,
 * geometry, selection, printing and stored records. A test opens a template, types into cells by
 * names such as T_A1, column letter before row number, and compares the text that the cells then
 * show. The open form and its view are the shared state, and an entry can change the table itself,
 * so a name such as T_A3 may mean the total row before an entry and a data row after it.
 */
#include "filler/document/tables/table.h"

#include <gmock/gmock.h>

#include "fcore/object/core/scoped.h"
#include "filler/document/form/activation.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/tables/table_names.h"
#include "filler/document/tables/table_values.h"
#include "tests/filler/document/fields/field_bench.h"
#include "tests/support/hex.h"

namespace vireo {
namespace {

using namespace samples;

// The table is looked up anew at every call, because reopening a form replaces the objects of the
// old one.
class Tables : public FieldBench {
protected:
    TABLE& table() const { return *first<TABLE>(); }
    // Counts the total row too.
    size_t rowCount() const { return table().rows.size(); }
};

/// One data row and a total row.
Table growing(Field amount = integer()) {
    // Column A takes the given kind of field and column B takes anything.
    return {.columns = {{.cell = amount}, {.cell = anyValue()}}, .grows = true, .columnTotals = true};
}

// Two columns that share a width of 1000 as 4 to 6, placed at the origin, with no growth and no
// totals.
Table grid(int rows) {
    return {.columns = {{.width = 400}, {.width = 600}}, .rows = rows, .place = Box{}};
}

TEST_F(Tables, GrowingTableKeepsItsRowsAndItsTotal) {
    open(Template("Order").table("T", growing()));
    enter("T_A1", "2");
    enter("T_A2", "3");
    // The entry in A1 added row 2 and the one in A2 added row 3, so the total has moved down to
    // row 4: 2 + 3 = 5.
    EXPECT_EQ(shown("T_A4"), "5");
    const uint16_t id = field("T_A2").fieldId;

    // The second round saves a form that was itself read from a file, which must not add rows once
    // more.
    for (int round = 0; round < 2; ++round) {
        saveAndReopen();
        ASSERT_EQ(rowCount(), 4U);
        EXPECT_EQ(shown("T_A2"), "3");
        EXPECT_EQ(field("T_A2").fieldId, id);
        EXPECT_EQ(shown("T_A3"), "");
        EXPECT_EQ(shown("T_A4"), "5");
    }
    // Row 1 is not the last data row, so the total stays in row 4: 10 + 3 = 13.
    enter("T_A1", "10");
    EXPECT_EQ(shown("T_A4"), "13");
}

TEST_F(Tables, AddedRowsAreStoredWithTheirIds) {
    open(Template("Order").table("T", growing()));
    // The id is part of the stored bytes, so it has to be fixed for the comparison. Its two low
    // bytes differ, which makes their order show.
    table().objectId = 0x0102;
    enter("T_A1", "2");
    File file;
    writeAddedRows(*form, file);
    EXPECT_EQ(test::toHex(file.contents()), "67 04 00 00 00 0C 02 01 00 00 01 00 02 00 05 00 06 00");
}

TEST_F(Tables, CellKeepsItsValueWhenARevisedTemplateTakesItsId) {
    open(Template("Order").table("T", growing()));
    enter("T_A1", "2");
    enter("T_A2", "3");
    enter("T_B3", "last");
    const platform::Path saved(folder.path("Saved.VFM"));
    ASSERT_TRUE(form->writeCopy(saved));

    // The same template name with one more field, which now takes an id that an added cell has in
    // the saved file.
    open(Template("Order").table("T", growing()).field("Newcomer"));
    // The view goes first, since it works on the form that the next line replaces.
    view.reset();
    form = readFilledForm(saved);
    ASSERT_TRUE(form);
    EXPECT_EQ(shown("T_A2"), "3");
    EXPECT_EQ(shown("T_B3"), "last");
    EXPECT_EQ(shown("Newcomer"), "");
    // Two fields with one id would fail here, as the lookup can return just one of them.
    form->forEachField([&](FORMFIELD& each) { EXPECT_EQ(form->GETFIELD(each.fieldId), &each); });
}

// Defaults, clearing, undo and typing in the total row all change cells without adding a row; the
// entry in A1 does add one.
TEST_F(Tables, OnlyAnEntryInTheLastDataRowAddsARow) {
    Table design = growing(integer().byDefault("1"));
    design.rowTotals = true;
    open(Template("Order").table("T", design));
    form->PROCESSFIELDDEFAULTVALUES();
    EXPECT_EQ(shown("T_B2"), "1");
    form->CLEARFORMVALUES(true);
    {
        // The flag must be down again before the entries below, which count as typed.
        const Scoped undoing(_DOINGUNDOP, true);
        view->undo();
    }
    EXPECT_EQ(shown("T_A1"), "1");
    // With a single data row, A2 is still a cell of the total row.
    enter("T_A2", "7");
    EXPECT_EQ(rowCount(), 2U);

    enter("T_A1", "4");
    EXPECT_EQ(rowCount(), 3U);
    // The added row starts empty although its column has a default of 1.
    EXPECT_EQ(shown("T_A2"), "");
    EXPECT_EQ(table().height, table().rows.back()->y + table().rows.back()->height);
}

TEST_F(Tables, AddedRowDoesNotStopASaveAndKeepsTabInItself) {
    // The added row has the same required field, yet its empty cell must not block a save. Its tab
    // target is carried over to its own row: A1 leads to B1, so A2 leads to B2.
    open(Template("Order").table("T", growing(integer().required().tabTo("T_B1"))));
    enter("T_A1", "2");
    EXPECT_EQ(form->CHECKFORREQUIREDFIELDS(), nullptr);
    EXPECT_EQ(field("T_A2").nextFieldId, field("T_B2").fieldId);
}

TEST_F(Tables, TotalLeavesOutTextAndGoesWithTheLastNumber) {
    // Column C holds the row total, so C1 is A1 + B1.
    open(Template("Order").table("T", {.columns = {{}, {}, {}}, .rowTotals = true}));
    enter("T_A1", "2");
    enter("T_B1", "3");
    EXPECT_EQ(shown("T_C1"), "5");
    // Text is left out of the sum and does not spoil it: 3 remains of 2 + 3.
    enter("T_A1", "none");
    EXPECT_EQ(shown("T_C1"), "3");
    view->undo();
    EXPECT_EQ(shown("T_C1"), "5");

    enter("T_A1", "");
    enter("T_B1", "");
    // With no number left the total is empty, not 0.
    EXPECT_EQ(shown("T_C1"), "");
    enter("T_C1", "Sum");
    // A row without numbers leaves alone what was typed into its total cell.
    enter("T_A1", "words");
    EXPECT_EQ(shown("T_C1"), "Sum");
}

TEST_F(Tables, TabSearchSeesOnlyTheNearestRowsThatTakeInput) {
    open(Template("Order").table("T", grid(50)));
    // Index 21 is the row named 22, just below the row where the search starts.
    for (TABLEFIELD* cell : table().rows[21]->fields) cell->enabled = false;
    std::set<int> rows;
    table().visitCellsNear(field("T_A21").getRegion(true).top, [&](TABLEFIELD& cell) { rows.insert(cell.row->index); });
    // Upwards the search ends at 19, the next row that takes input. Downwards it passes the
    // disabled 21 and ends at 22.
    EXPECT_THAT(rows, testing::ElementsAre(19, 20, 21, 22));
}

TEST_F(Tables, CellsAreFoundByName) {
    open(Template("Order").table("", grid(1)).table("Totals", grid(3)));
    // A table without a name has cells without a prefix, and case does not matter.
    EXPECT_EQ(GETTABLEFIELD(*form, "a1"), table().cell(0, 0));
    // The first table has one row, so B3 is found in the second.
    EXPECT_EQ(GETTABLEFIELD(*form, "B3")->GETTABLEFIELDNAME(), "Totals_B3");
    EXPECT_EQ(GETTABLEFIELD(*form, "TOTALS_A1")->GETTABLE()->tableName, "Totals");
    // Among these are a missing letter or row, trailing text, a column past the last, row 0 and a
    // row number too large for an int.
    for (const char* name : {"T_3", "Totals_B", "Totals_B3X", "_A1", "C1", "A0", "A99999999999", ""}) {
        EXPECT_EQ(GETTABLEFIELD(*form, name), nullptr) << name;
    }
    EXPECT_EQ(PARSETABLEFIELDNAME("T_AA10")->column, 27);
    // Row and column count from 0 and lose their fractions; rounding would give row 1 and column
    // 2, which do not exist.
    EXPECT_EQ(EVALVSTABLEFIELD(&table(), 0.9L, 1.9L), table().cell(0, 1));
    // Cut down to 16 bits, 65536 would become 0 and wrongly find a cell.
    EXPECT_EQ(EVALVSTABLEFIELD(&table(), 65536, 0), nullptr);
}

TEST_F(Tables, ColumnLabelsRepeatTheirLetter) {
    TABLECOLUMN column;
    // The letter is index % 26, repeated index / 26 + 1 times: 27 gives B twice. Index 520 would
    // need 21 letters, but a label stops at 18.
    for (const auto& [index, label] : std::map<int, std::string>{
             {0, "A"}, {25, "Z"}, {26, "AA"}, {27, "BB"}, {52, "AAA"}, {520, std::string(18, 'A')}}) {
        column.index = index;
        EXPECT_EQ(column.GETLABEL(), label);
    }
}

TEST_F(Tables, ResizingKeepsTheColumnsPacked) {
    open(Template("Order").table("T", grid(2)));
    table().SETWIDTH(2000);
    // 2000 is shared out as 800 and 1200, and each column comes out 1 wider: 801 + 1201 = 2002.
    EXPECT_EQ(table().width, 2002);
    EXPECT_EQ(field("T_B2").getRegion(true), (Region{801, 260, 2002, 520}));
    table().columns[0]->SETWIDTH(10);
    table().rows[0]->SETHEIGHT(400);
    // The width of 10 is raised to 125. The second column moves left and keeps its 1201, so it
    // ends at 1326.
    EXPECT_EQ(field("T_B2").getRegion(true), (Region{125, 400, 1326, 660}));
    EXPECT_EQ(table().getRegion(true), (Region{0, 0, 1326, 660}));
}

TEST_F(Tables, DragSelectsABlockFromItsAnchor) {
    open(Template("Order").table("T", grid(5)));
    view->selectObject(false, field("T_B2"));
    SELECTTABLEFIELDSMOUSEMOVE(&body(), 100, field("T_A4").getRegion(true).top + 10);
    // Columns A to B times rows 2 to 4 make six cells. The anchor stays the first selected,
    // although A2 is the upper left one.
    EXPECT_EQ(view->getSelectedObjects().size(), 6U);
    EXPECT_EQ(view->firstSelected(), &field("T_B2"));
}

TEST_F(Tables, CellsPrintWithoutTheBackground) {
    open(Template("Order").table("T", grid(2)));
    enter("T_B2", "8");
    const Scoped printing(_PRINTINGFORM, true);
    const auto ink = test::inkBounds(drawn([&](SimpleWindow& paper) { page().DISPLAYVALUESONLY(paper, 0, 0); }));
    constexpr int unitsPerPixel = 15;
    // Lines or background drawn for the table would put the leftmost ink in column A, outside this
    // cell.
    EXPECT_TRUE(field("T_B2").insideP(ink.left * unitsPerPixel, (ink.top + ink.bottom) / 2 * unitsPerPixel));
}

TEST_F(Tables, RowThatDoesNotMatchTheColumnsIsDamage) {
    open(Template("Order").table("T", grid(2)));
    // An intact table survives the round trip, so the refusal below is due to the missing cell
    // alone.
    EXPECT_EQ(recordOf(*fromRecord<TABLE>(recordOf(table()))), recordOf(table()));
    table().rows[1]->fields.pop_back();
    EXPECT_EQ(fromRecord<TABLE>(recordOf(table())), nullptr);
}

TEST_F(Tables, OlderValuesAddTheRowsTheyNeed) {
    open(Template("Order").table("T", growing()));
    table().objectId = 7;
    File file(test::fromHex("07 00 00 00  03 00  00 00  02 00 00 01  01 00 00 00 00 02 00 48 69  00 00"));
    READTABLEVALUES(*form, file);
    EXPECT_FALSE(file.failed());
    // The value for B2 needs a second data row, which makes three with the total. Unlike typing,
    // reading adds no empty row after it.
    EXPECT_EQ(rowCount(), 3U);
    EXPECT_EQ(shown("T_B2"), "Hi");
}

}  // namespace
}  // namespace vireo
