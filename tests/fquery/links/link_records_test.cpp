/*
 * Writes the records that link a form to database tables, reads them back, and checks their bytes,
 * their resistance to damage and the SQL they print. The fixture holds a query with one table, to
 * which tests add key columns. In place of form fields there are objects that carry just an id,
 * and the functions handed to SETDATABASEFIELDACCESSORS translate between the two. Reading an
 * object back needs its constructor registered for its type, which the fixture does first.
 */
#include <gmock/gmock.h>

#include "fcore/object/strings/stream.h"
#include "fcore/object/values/number.h"
#include "fquery/links/old_query.h"
#include "fquery/links/query.h"
#include "tests/fcore/object/stored.h"

namespace test {
namespace {

using namespace vireo;
using testing::HasSubstr;
using testing::Not;

/// Stands for the field with an id. The ids from 100 on belong to no field.
struct NumberedField : FieldLink {
    explicit NumberedField(uint32_t fieldId) : id(fieldId) {}
    uint32_t id;
};

// The cast holds because each link made in these tests is a NumberedField.
uint32_t idOf(const FieldLink& field) {
    return static_cast<const NumberedField&>(field).id;
}

// No field for an id of 100 or more, as when a record names a field that the form does not have.
std::unique_ptr<FieldLink> fieldWithId(uint32_t id) {
    return id < 100 ? std::make_unique<NumberedField>(id) : nullptr;
}

/// A field holds its own id.
Ref<Value> valueOf(const DBATTRIBUTE& column, int /*row*/) {
    return column.LINKEDP() ? makeRef<Number>(idOf(*column.linkedField)) : nullptr;
}

class LinkRecords : public Stored {
protected:
    LinkRecords() {
        registerConstructor(NEWDBQUERY, type::dbQuery);
        registerConstructor(NEWDBTABLE, type::dbTable);
        registerConstructor(NEWDBATTRIBUTE, type::dbAttribute);
        registerConstructor(OLDNEWDBQUERY, type::oldDBQuery);
        registerConstructor(OLDNEWQUERYBINARYEXP, type::oldQueryBinaryExp);
        registerConstructor(OLDNEWQUERYUNARYEXP, type::oldQueryUnaryExp);
        // The last function gives a copied column a link of its own with the same id, since each
        // column owns its link.
        SETDATABASEFIELDACCESSORS(
            {fieldWithId, idOf, valueOf, [](DBATTRIBUTE&) {},
             [](DBATTRIBUTE& copy, const FieldLink& field) { copy.linkedField = fieldWithId(idOf(field)); }});
    }

    DBATTRIBUTE& addKey(std::string_view name, uint32_t fieldId) {
        DBATTRIBUTE& column = *table.attributes.emplace_back(makeOwned<DBATTRIBUTE>(&table, name));
        column.key = true;
        // An id of 0 adds a key that is linked to no field.
        if (fieldId) column.linkedField = std::make_unique<NumberedField>(fieldId);
        return column;
    }

    DBQUERY query{"text"};
    // Has to follow the query, which it is added to. The reference names the table itself, not its
    // place in the list, so it stays good if the list grows.
    DBTABLE& table = *query.tables.emplace_back(makeOwned<DBTABLE>(DBOBJECTNAME("", "", "t"), &query, "Office"));
};

TEST_F(LinkRecords, HaveTheirFixedLayout) {
    DBATTRIBUTE& column = addKey("c", 7);
    column.sortOrder = SortOrder::descending;
    column.runsAcross = true;
    const std::string record = toHex(recordOf(table));
    EXPECT_THAT(record, HasSubstr("D0 03 00 00 00 04 01 01 00 74"));
    EXPECT_THAT(record, HasSubstr("D4 03 82 0F 00 D5 03 82 35 F0 6E 02 84 64 00 28 00"));
    // The last group carries the linked field's id 7 in four bytes, lowest first.
    EXPECT_THAT(record, HasSubstr("E1 03 82 01 00 E2 03 82 FE 00 E3 03 82 E5 7B E4 03 81 00 E5 03 80 "
                                  "E6 03 82 01 00 E7 03 84 07 00 00 00"));
}

TEST_F(LinkRecords, ComeBackFromAFileAndFromACopy) {
    table.tableName = DBOBJECTNAME("q", "o", "n");
    table.properties = {{"UID", "ann"}};
    table.connection = {true, Isolation::serializable, false, 3};
    table.updateMode = false;
    addKey("c", 7).rowCount = 5;
    const std::string record = recordOf(query);

    for (const Owned<DBQUERY>& twin : {readBack<DBQUERY>(record), Object::copy(&query)}) {
        // Comparing whole records checks all stored values at once, including those set above.
        EXPECT_EQ(recordOf(*twin), record);
        // The pointers back to the owner are not data to be copied: they must lead to the twin,
        // not to the original.
        EXPECT_EQ(twin->tables.at(0)->query, twin.get());
        EXPECT_EQ(twin->tables.at(0)->attributes.at(0)->table, twin->tables[0].get());
    }
    // The record names a field that cannot be found, so the column is read but stays without a
    // link.
    addKey("gone", 100);
    EXPECT_FALSE(readBack<DBTABLE>(recordOf(table))->attributes.at(1)->LINKEDP());
}

TEST_F(LinkRecords, APasswordIsSealedForItsDataSource) {
    table.properties = {{"pwd", "open sesame"}};
    const std::string record = recordOf(table);
    EXPECT_THAT(record, Not(HasSubstr("sesame")));

    const Owned<DBTABLE> read = readBack<DBTABLE>(record);
    // The seal is bound to the data source's name, whatever its case: OFFICE opens what was sealed
    // for Office.
    EXPECT_EQ(GETPROP("PWD", openedProperties(read->properties, "OFFICE")), "open sesame");
    read->dataSource = "Elsewhere";
    EXPECT_TRUE(openedProperties(read->properties, "Elsewhere").empty());
    // What cannot be opened under the new name is written back as it was, still sealed, rather
    // than lost.
    EXPECT_THAT(recordOf(*read), HasSubstr(read->properties.at(0).value));
}

TEST_F(LinkRecords, DamageIsNoticed) {
    table.properties = {{"UID", "ann"}};
    addKey("c", 7);
    const std::string record = recordOf(query);
    // Each record cut short, from two bytes up, must be noticed as a failure.
    for (size_t at = 2; at < record.size(); ++at) {
        File cut(record.substr(0, at));
        readRecord<DBQUERY>(cut);
        EXPECT_TRUE(cut.failed()) << at;
        // A changed byte can still give a valid record, so no result is checked here; reading only
        // has to come to an end without a crash.
        for (const char wrong : {'\0', char{type::dbTable}, '\xFF'})
            readBack<DBQUERY>(std::string(record).replace(at, 1, 1, wrong));
    }

    std::string tableForColumn = record;
    // Puts a table's type where the column's stood. Such an object can be built, but it does not
    // belong in a list of columns, so the reading must fail.
    tableForColumn[record.rfind(fromHex("01 00 57 00")) + 2] = type::dbTable;
    File file(tableForColumn);
    readRecord<DBQUERY>(file);
    EXPECT_TRUE(file.failed());
}

TEST_F(LinkRecords, AnOldQueryIsReadPastExactly) {
    const std::string place = " 01 00 02 00 03 00 ", link = " 09 00 00 00 01 02 00" + place;
    const std::string record = fromHex(
        "49  01 01 00 51  00 "  // two strings
        "02 00  47 01 00 02 00 03 00 01" +
        place + "48 01 00 02 00 01" + place +  // expressions
        "01 00 02 00 03 00 00 00 04 00 "       // four numbers
        "01 00  01 01 00 74  01 00  01 00 63 01 00 02 00 00 01 03 00 01 00 05 00 07" +
        place + place +                            // a table
        "00 00  01 00  01 00 02 00 01" + place +   // a connector
        "01 00  01 00 00 01 01 00 6B 01" + link +  // a constant
        "01 00  00 01 00 02 00 01" + link);        // a selected column
    setMemoryDLLSavedVersion(0, 9);
    // The mark behind the record is what the next read finds only if the old query took exactly
    // its own bytes, neither fewer nor more.
    File file(record + "!");
    EXPECT_TRUE(readObject(file));
    EXPECT_EQ(file.read<char>(), '!');

    for (size_t length = 1; length < record.size(); ++length) {
        File cut(record.substr(0, length));
        readObject(cut);
        EXPECT_TRUE(cut.failed()) << length;
    }
}

TEST_F(LinkRecords, PrintTheirSelectWithLiterals) {
    addKey("a", 7);
    addKey("b c", 0);
    Stream whole, namesOnly;
    table.PRINTQUERYSQL(whole, false, 0);
    table.PRINTQUERYSQL(namesOnly, true, 0);
    // The linked key prints its field's value, here the id 7. The key without a field becomes IS
    // NULL, and the name with a space is quoted. Asking for names only drops the conditions.
    EXPECT_EQ(whole.getString(), "SELECT *  FROM t WHERE a = 7 AND \"b c\" IS NULL");
    EXPECT_EQ(namesOnly.getString(), "SELECT *  FROM t");
}

TEST(TableNames, TheClosestMatchIsFound) {
    const DBOBJECTNAME names[] = {{"", "bob", "ORDERS"}, {"x", "ANN", "Orders"}, {"q", "ann", "orders"}};
    EXPECT_EQ(FINDDATABASENAME({"q", "ann", "orders"}, names), &names[2]);
    // The owner fits both the second and the third entry, and the earlier one wins. An owner that
    // fits none, as cy below, still gives the first table of that name.
    EXPECT_EQ(FINDDATABASENAME({"", "ann", "orders"}, names), &names[1]);
    EXPECT_EQ(FINDDATABASENAME({"", "cy", "orders"}, names), &names[0]);
    EXPECT_EQ(FINDDATABASENAME({"", "", "items"}, names), nullptr);
}

}  // namespace
}  // namespace test
