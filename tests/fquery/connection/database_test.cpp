/*
 * Runs statements, transactions and catalogue lookups against real databases, and checks error
 * reports and the sharing of connections without one. The Statements tests run once for each
 * engine that everyEngine gives. They work through a shared connection under test and, beside it,
 * through the test database itself, which sets up tables and reads back what was stored. Messages
 * to the user land in a log, and a test has to take those it expects, since the fixture fails on
 * leftovers.
 */
#include "fquery/connection/database.h"

#include <gmock/gmock.h>

#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fquery/connection/connections.h"
#include "fquery/odbc/connection.h"
#include "platform/system/code_page.h"
#include "tests/support/database.h"
#include "tests/support/message_log.h"

namespace test {
namespace {

using namespace vireo;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Statements : public testing::TestWithParam<Engine> {
protected:
    // An assertion rather than an expectation, so that a test body does not run without a
    // connection.
    void SetUp() override { ASSERT_TRUE(database->CONNECT()); }
    void TearDown() override { EXPECT_THAT(messages.take(), IsEmpty()); }

    SqlResult query(std::string_view sql, int64_t limit = DATABASE::allRows) {
        return database->EXECUTESQL(SqlStatement(sql), true, limit);
    }
    SqlResult change(std::string_view sql) { return database->EXECUTESQL(SqlStatement(sql), false); }

    // The log comes first so that it is there while the database is set up, and office comes
    // before the connection, which needs its name.
    MessageLog messages;
    TestDatabase office{GetParam()};
    const Ref<DATABASE> database = GETDATABASECONNECTION(office.name);
};

INSTANTIATE_TEST_SUITE_P(On, Statements, everyEngine());

TEST_P(Statements, ColumnsArriveAsValuesOfTheirKind) {
    office.run("CREATE TABLE t (n INTEGER, x DOUBLE PRECISION, m NUMERIC(12, 2), d DATE, c TIME, s TIMESTAMP, e TEXT)");
    office.run("INSERT INTO t VALUES (-7, 0.25, 1234567.89, '2027-03-14', '08:09:10', '2027-03-14 15:16:17', NULL)");

    const SqlResult found = query("SELECT * FROM t");
    const DBRECORD& record = *found.records.at(0);
    EXPECT_EQ(as<Number>(record.getValue(0))->value(), -7);
    EXPECT_EQ(as<Number>(record.getValue(1))->value(), 0.25);
    // Compared as stored bytes, so that each digit has to arrive and no rounding through a
    // floating point number can hide.
    EXPECT_EQ(record.cells[2].bytes, "1234567.89");
    EXPECT_EQ(Value::printText(record.getValue(3)), "2027-03-14");
    EXPECT_TRUE(as<DateTimeValue>(record.getValue(4)) && as<DateTimeValue>(record.getValue(5)));
    // NULL arrives as no value at all, not as an empty text.
    EXPECT_EQ(record.getValue(6), nullptr);
    EXPECT_EQ(found.columns.at(3).name, "d");
    EXPECT_EQ(found.columns.at(3).sqlType, SqlType::date);
    EXPECT_EQ(Value::printText(query("SELECT COUNT(*) FROM t").records.at(0)->getValue(0)), "1");
}

TEST_P(Statements, ATextArrivesWholeAndWhatTheSuiteCannotHoldIsMarked) {
    office.run("CREATE TABLE t (n INTEGER, s TEXT)");
    // The third text puts two-byte characters at bytes 4094 to 4097, on both sides of a multiple
    // of 4096, where reading in pieces could split one. It is 74098 bytes long in all.
    const std::string texts[] = {"café", "Łódź", std::string(4094, 'x') + "éé" + std::string(70000, 'y')};
    for (const std::string& text : texts) {
        change("DELETE FROM t");
        database->EXECUTESQL(SqlStatement("INSERT INTO t VALUES (1, ").stored({text}).write(")"), false);
        const StoredCell cell = query("SELECT s FROM t").records.at(0)->cells.at(0);
        EXPECT_EQ(cell.bytes, text);
        // The bytes are kept whole in any case. Only the value made from them loses letters that
        // the suite's character set lacks, and then exact is false and the printed text differs.
        EXPECT_EQ(cell.exact, text != "Łódź");
        EXPECT_EQ(platform::toUtf8(Value::printText(cell.value.get())) == text, cell.exact);
    }
}

TEST_P(Statements, AreSentUnchangedAndJudgedByTheirReturnCode) {
    EXPECT_FALSE(change("DROP TABLE IF EXISTS t").failed) << "a notice is no error";
    change("CREATE TABLE t (s TEXT)");
    // The line breaks and the tab, inside and outside the quotes, must reach the server as they
    // are, and the count covers all three rows.
    EXPECT_EQ(change("INSERT INTO t\nVALUES ('a\n\tb'), ('c'), ('d')").rowCount, 3);
    EXPECT_THAT(office.rows("SELECT s FROM t ORDER BY s"), ElementsAre("a\n\tb", "c", "d"));
    EXPECT_EQ(query("SELECT * FROM t", 2).records.size(), 2u);
    // A change that finds no row to change is still a success.
    EXPECT_FALSE(change("UPDATE t SET s = 'x' WHERE s = 'none'").failed);

    const std::string wrong = "SELECT * FROM missing WHERE s = '" + std::string(1000, 'x') + "'";
    EXPECT_TRUE(query(wrong).failed);
    // The message quotes the first 797 characters of the statement and three dots, 800 in all.
    EXPECT_THAT(messages.take(), ElementsAre(EndsWith("\n" + wrong.substr(0, 797) + "...")));
}

TEST_P(Statements, ATransactionStandsOrFallsAndAFailedCommitIsShown) {
    // SQLite checks foreign keys only on connections that have switched this on.
    if (GetParam() == Engine::sqlite) change("PRAGMA foreign_keys = ON");
    // The deferred key lets a row with an unknown parent pass the INSERT, so that the error first
    // shows at the commit.
    change("CREATE TABLE t (n INTEGER PRIMARY KEY, parent INTEGER REFERENCES t DEFERRABLE INITIALLY DEFERRED)");
    // Gives the result of ending the transaction, provided that beginning it and the insert both
    // worked.
    const auto insert = [&](const std::string& row, Completion completion) {
        return database->beginTransaction() && !change("INSERT INTO t VALUES " + row).failed &&
               database->TRANSACTION(completion);
    };
    EXPECT_TRUE(insert("(1, NULL)", Completion::commit));
    EXPECT_TRUE(insert("(2, NULL)", Completion::rollBack));
    // There is no row 99, so the commit must report failure and show one message.
    EXPECT_FALSE(insert("(3, 99)", Completion::commit));
    EXPECT_EQ(messages.take().size(), 1u);

    // The failed commit must not hold up the next change. Rows 2 and 3 are gone, and 4 can refer
    // to 1.
    change("INSERT INTO t VALUES (4, 1)");
    EXPECT_THAT(office.rows("SELECT n FROM t ORDER BY n"), ElementsAre("1", "4"));
}

TEST_P(Statements, TheCatalogFindsNamesAsAStatementWould) {
    // In a catalogue pattern an underscore matches any character, so To_Name taken as a pattern
    // would also find toXname, which is an INTEGER. Getting varChar shows that the name is taken
    // literally.
    office.run("CREATE TABLE Tracking (toXname INTEGER, To_Name VARCHAR(20), Sent DATE)");
    const std::vector<DBOBJECTNAME> tables = database->FINDTABLENAMESFORSOURCE();
    const DBOBJECTNAME* table = FINDDATABASENAME(DBOBJECTNAME("", "", "TRACKING"), tables);
    ASSERT_TRUE(table);
    EXPECT_EQ(database->GETDBTABLEATTRIBUTENAMES(*table).size(), 3u);
    EXPECT_EQ(database->GETCOLUMNATTRIBUTES(*table, "To_Name"), SqlType::varChar);
    EXPECT_EQ(database->GETCOLUMNATTRIBUTES(DBOBJECTNAME("", "", "Tracking"), "SENT"), SqlType::date);
    // As a pattern this would match each of the columns; as a name it matches none.
    EXPECT_FALSE(database->GETCOLUMNATTRIBUTES(*table, "%"));

    EXPECT_THAT(database->GETDATATYPEINFORMATION(SqlType::varChar)->name, HasSubstr("Varchar"));
    EXPECT_THAT(GETDATASOURCES(), Contains(office.name));
}

TEST(Diagnostics, CanEndAtOneStateAndBePutPlainlyForAnother) {
    MessageLog messages;
    const odbc::Diagnostics found{{{"01000", "one"}, {"08S01", "two"}, {"S1000", "three"}}};
    // The last argument ends the list before the record with that state, whatever its case, so one
    // and two are left.
    EXPECT_TRUE(found.EXTREPORTODBCDBERROR("SQL", "S1000", DatabaseText::notConnected, "s1000"));
    // Here the list reaches 08S01, and the plain text replaces the driver's own. Ending at 01000
    // in the next call leaves nothing to report, so it gives false and shows no message.
    EXPECT_TRUE(found.EXTREPORTODBCDBERROR("SQL", "08S01", DatabaseText::notConnected, ""));
    EXPECT_FALSE(found.EXTREPORTODBCDBERROR("SQL", "08S01", DatabaseText::notConnected, "01000"));
    EXPECT_THAT(messages.take(), ElementsAre("one\ntwo\nSQL", "There is no connection to the database"));
}

TEST(Connections, AreSharedWhateverTheCaseExceptInThePassword) {
    const auto connection = [](std::string_view name, const ConnectionProperties& properties) {
        return GETDATABASECONNECTION(name, DatabaseType::odbc, properties);
    };
    const Ref<DATABASE> first = connection("Office", {{"UID", "ann"}, {"PWD", "secret"}});
    EXPECT_EQ(connection("OFFICE", {{"uid", "ANN"}, {"pwd", "secret"}}), first);
    // The sealed form of the same properties must lead to the same connection as the plain one.
    EXPECT_EQ(connection("office", sealedProperties(first->properties, "Office")), first);
    EXPECT_NE(connection("Office", {{"UID", "ann"}, {"PWD", "SECRET"}}), first);
    // The order of the properties counts too, so the same pair the other way round is another
    // connection.
    EXPECT_NE(connection("Office", {{"PWD", "secret"}, {"UID", "ann"}}), first);
    EXPECT_NE(connection("Office", {}), first);
    EXPECT_FALSE(GETDATABASECONNECTION("Office", DatabaseType::dde)->CONNECT());
    CLOSEDATABASES();
}

}  // namespace
}  // namespace test
