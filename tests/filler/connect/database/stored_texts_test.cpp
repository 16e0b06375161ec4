// What a Save writes of linked texts with line breaks in the lines of a form table.

#include "tests/filler/connect/database/linked_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

/// An order whose lines have notes of several lines, broken as different programs break them, and an item look-up
/// that fills in a note.
class LineNotes : public LinkedFormTest {
protected:
    LineNotes() {
        office.run("CREATE TABLE lines (ord INTEGER, item VARCHAR(8), qty INTEGER, note TEXT)");
        office.run(SqlStatement("INSERT INTO lines VALUES (1, 'x', 1, ")
                       .text("a\nb")
                       .write("), (1, 'y', 2, ")
                       .text("c\r\nd")
                       .write(")"));
        office.run("CREATE TABLE items (code VARCHAR(8), description TEXT)");
        office.run(SqlStatement("INSERT INTO items VALUES ('w', ").text("looked\nup").write(")"));
        app.newForm(
            Template("Order")
                .field("Order", integer())
                .table("T",
                       {.columns = {{"Item", text()}, {"Qty", integer()}, {"Note", text().multiLine()}}, .rows = 4})
                .link(Link(office.name, "lines")
                          .key("ord", "Order")
                          .column("item", "T_A2")
                          .column("qty", "T_B2")
                          .column("note", "T_C2")
                          .rows(4))
                .link(
                    Link(office.name, "items").key("code", "T_A2").column("description", "T_C2").rows(4).lookUpOnly()));
        app.enter("Order", "1");
    }

    std::vector<std::string> lines() { return office.rows("SELECT item, qty, note FROM lines ORDER BY item"); }

    /// Types at the end of a note, as one goes on writing it.
    void typeAtTheEnd(std::string_view qty, std::string_view text) {
        app.clickField(qty);
        app.type("\t");
        app.press("Ctrl+End");
        app.type(text);
    }
};

INSTANTIATE_TEST_SUITE_P(On, LineNotes, everyEngine());

TEST_P(LineNotes, KeepTheirLineBreaksAndAreNotWrittenAgainUnchanged) {
    EXPECT_EQ(app.value("T_C2") + "|" + app.value("T_C3"), "a\nb|c\nd");
    typeAtTheEnd("T_B2", " end\nmore\t");
    typeAtTheEnd("T_B3", " end\nmore\t");
    app.enter("T_A4", "v");
    app.enter("T_C4", "new\nline");
    app.enter("T_A5", "w");
    EXPECT_EQ(app.value("T_C5"), "looked\nup");
    save();
    EXPECT_THAT(lines(),
                ElementsAre("v|NULL|new\r\nline", "w|NULL|looked\nup", "x|1|a\nb end\nmore", "y|2|c\r\nd end\r\nmore"));

    office.run("UPDATE lines SET note = 'theirs'");
    for (const char* qty : {"T_B2", "T_B3", "T_B4", "T_B5"}) app.enter(qty, "7");
    save();
    EXPECT_THAT(app.takeMessages(), IsEmpty()) << "no question about notes, which the save leaves alone";
    EXPECT_THAT(lines(), ElementsAre("v|7|theirs", "w|7|theirs", "x|7|theirs", "y|7|theirs"));
}

}  // namespace
}  // namespace test
