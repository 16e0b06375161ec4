/*
 * Runs the table link's read, write and delete calls against a real table on the engines of the
 * suite, and reads the rows back through the test database itself. Each test starts from the same
 * two rows, one of them with a NULL code. The rows passed in mark which columns are keys, and
 * these marks give the condition of the statement. At the end of a test the message log must be
 * empty, so a test that expects messages has to take them first.
 */
#include <gmock/gmock.h>

#include "fcore/object/values/simple_values.h"
#include "fquery/links/table.h"
#include "tests/support/database.h"
#include "tests/support/message_log.h"

namespace test {
namespace {

using namespace vireo;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TableStatements : public testing::TestWithParam<Engine> {
protected:
    TableStatements() {
        office.run("CREATE TABLE k (code VARCHAR(8), name VARCHAR(20) CHECK (name <> 'bad'))");
        office.run("INSERT INTO k VALUES ('A', 'Ann'), (NULL, 'Nobody')");
    }
    void TearDown() override { EXPECT_THAT(messages.take(), IsEmpty()); }

    // A null text becomes a null value. Only code can be marked as a key, so with keyed false the
    // row has no key at all.
    static Row row(const char* code, const char* name, bool keyed = true) {
        const auto value = [](const char* text) { return text ? makeRef<StringValue>(text) : nullptr; };
        return {{"code", SqlType::varChar, keyed, true, value(code)},
                {"name", SqlType::varChar, false, true, value(name)}};
    }
    std::vector<std::string> stored() { return office.rows("SELECT * FROM k ORDER BY name"); }
    void expectNoChange() { EXPECT_THAT(stored(), ElementsAre("A|Ann", "NULL|Nobody")); }

    // Declared first, so that the log exists before the database and the table are made and is
    // destroyed after them.
    MessageLog messages;
    TestDatabase office{GetParam()};
    DBTABLE table{DBOBJECTNAME("", "", "k"), nullptr, office.name};
};

INSTANTIATE_TEST_SUITE_P(On, TableStatements, everyEngine());

TEST_P(TableStatements, WriteUpdatesOrElseInserts) {
    EXPECT_TRUE(table.WRITEDB(row("A", "Amy")));
    EXPECT_TRUE(table.WRITEDB(row("B", "Bob")));
    // With no key there is no condition to update by, so this adds a second row with code A. The
    // table has no unique constraint that would refuse it.
    EXPECT_TRUE(table.WRITEDB(row("A", "Cy", false)));
    EXPECT_THAT(stored(), ElementsAre("A|Amy", "B|Bob", "A|Cy", "NULL|Nobody"));

    // A null key finds the one row whose code is NULL, not all four.
    EXPECT_EQ(table.QUERYDB(row(nullptr, nullptr)).records.size(), 1u);
    // With true the name takes part in the condition, so "A|Amy" stays. Without it, as on the next
    // line, the key alone chooses and the name "anyone" does not matter.
    EXPECT_EQ(table.DELETEDB(row("A", "Cy"), true), 1);
    EXPECT_EQ(table.DELETEDB(row("B", "anyone")), 1);
    EXPECT_THAT(stored(), ElementsAre("A|Amy", "NULL|Nobody"));
}

TEST_P(TableStatements, NoInsertFollowsAFailedUpdate) {
    EXPECT_FALSE(table.WRITEDB(row("A", "bad")));
    // The CHECK constraint refuses the name 'bad'. An INSERT would be refused as well and leave a
    // second message, so the single element shows that none was tried.
    EXPECT_THAT(messages.take(), ElementsAre(HasSubstr("UPDATE k SET code = 'A', name = 'bad' WHERE code = 'A'")));
    expectNoChange();
}

TEST_P(TableStatements, NothingIsSentWithoutAConditionOrToAReadOnlyTable) {
    EXPECT_EQ(table.UPDATEDB(row("A", "All", false)), 0);
    EXPECT_EQ(table.DELETEDB(row("A", "Ann", false)), 0);
    // Unlike in QUERYDB, a null key is no condition for a deletion, so the row with the NULL code
    // stays.
    EXPECT_EQ(table.DELETEDB(row(nullptr, "Nobody")), 0);
    EXPECT_EQ(table.INSERTDB(row(nullptr, nullptr)), 0);

    table.connection.readOnly = true;
    // On a read-only table a write that is not sent still counts as a success.
    EXPECT_TRUE(table.WRITEDB(row("A", "Amy")));
    table.INSERTDB(row("B", "Bob"));
    table.DELETEDB(row("A", "Ann"));
    expectNoChange();
}

TEST_P(TableStatements, NamesAndValuesCannotChangeWhatIsDone) {
    for (const char* name : {"k; delete from k", "k\"; delete from k; --", "k where 1 = 1 or code = ? --"}) {
        DBTABLE hostile(DBOBJECTNAME("", "", name), nullptr, office.name);
        EXPECT_TRUE(hostile.QUERYDB(row("A", nullptr)).failed) << name;
        EXPECT_FALSE(hostile.DELETEDB(row("A", nullptr))) << name;
        // Each name is taken whole as the name of a table that does not exist, so both calls fail
        // and leave one message each.
        EXPECT_EQ(messages.take().size(), 2u);
    }
    for (const char* key : {"' OR ''='", "\\' OR 1=1 --"}) EXPECT_EQ(table.DELETEDB(row(key, nullptr)), 0);
    expectNoChange();

    // The doubled quotes stand for single ones in the name. Its question mark must not be counted
    // as the place of a parameter.
    office.run(R"(CREATE TABLE "odd ""one"" out?" (code TEXT, name TEXT))");
    DBTABLE odd(DBOBJECTNAME("", "", "odd \"one\" out?"), nullptr, office.name);
    EXPECT_TRUE(odd.WRITEDB(row("A", "Ann")));
    EXPECT_EQ(odd.QUERYDB(row("A", nullptr)).records.size(), 1u);
}

}  // namespace
}  // namespace test
