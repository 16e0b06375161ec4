// What the user sees of a database server that stops answering, as behind a network that drops without a word.

#include <chrono>
#include <functional>

#include "fcore/object/settings/private_ini.h"
#include "tests/filler/connect/database/linked_form.h"
#include "tests/support/programs.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;
using testing::StartsWith;
using Clock = std::chrono::steady_clock;

/// Each action ends well within this, which lies far below the default time-out.
constexpr auto bound = std::chrono::seconds(8);
// The 2 here is the DatabaseTimeout that the fixture writes to the settings, so the two must
// change together. The text ends in a line break because the message goes on with the statement,
// or with a further explanation, on the next line.
constexpr const char* noAnswer = "The database did not answer within 2 seconds\n";

/// Orders with their lines, which a form table shows three at a time.
class FrozenServer : public LinkedFormTest {
protected:
    // The base class has already made its own table of people by now. Order 1 gets four lines, one
    // more than the form table can show, so that it has something to scroll to; order 2 gets a
    // single line, so that a step to it must empty the other rows.
    FrozenServer() {
        office.run("CREATE TABLE orders (ord INTEGER, buyer VARCHAR(20))");
        office.run("INSERT INTO orders VALUES (1, 'Ann'), (2, 'Ann')");
        office.run("CREATE TABLE lines (ord INTEGER, item VARCHAR(8), qty INTEGER)");
        office.run("INSERT INTO lines VALUES (1, 'a', 1), (1, 'b', 2), (1, 'c', 3), (1, 'd', 4), (2, 'z', 9)");
    }

    void newOrder() {
        app.newForm(Template("Order")
                        .field("Order", integer())
                        .field("Buyer", text())
                        .table("T", {.columns = {{"Item", text()}, {"Qty", integer()}}, .rows = 3, .scrollBar = true})
                        .link(Link(office.name, "orders").key("ord", "Order").column("buyer", "Buyer"))
                        .link(Link(office.name, "lines")
                                  .key("ord", "Order")
                                  .column("item", "T_A2")
                                  .column("qty", "T_B2")
                                  .rows(3)));
    }

    // Rows 2 to 4 are the three rows of the form table. A space follows each cell, even an empty
    // one, so a single line z reads as "z" and three spaces.
    std::string shown(char column) {
        std::string cells;
        for (const char* row : {"2", "3", "4"}) cells += app.value(std::string("T_") + column + row) + " ";
        return cells;
    }

    void scrollDown() {
        app.scroll(*app.controls(app.display(), platform::ControlKind::verticalScrollBar).at(0),
                   platform::Orientation::vertical, platform::ScrollCode::lineDown);
    }

    /// Does it while the server is frozen, and expects it to end in time with one message about that statement, and
    /// then those that follow it.
    template <class Action>
    void whileFrozen(std::string_view statement, Action action, const std::vector<std::string>& followedBy = {}) {
        office.freezeServer();
        // The clock starts once the server is frozen, so the time that freezing takes does not
        // count against the bound.
        const Clock::time_point start = Clock::now();
        action();
        EXPECT_LT(Clock::now() - start, bound);
        // Only the first message is matched by its start, since the rest of the SQL follows it.
        // Each string in followedBy must equal its message in full, and ElementsAreArray also
        // fails on a message too many or in another order.
        std::vector<testing::Matcher<std::string>> messages{StartsWith(noAnswer + std::string(statement))};
        messages.insert(messages.end(), followedBy.begin(), followedBy.end());
        EXPECT_THAT(app.takeMessages(), testing::ElementsAreArray(messages));
        office.thawServer();
    }

    /// The settings are read as the filler first connects.
    const bool shortTimeout = WriteToPrivateIni("DatabaseTimeout", 2);
};

INSTANTIATE_TEST_SUITE_P(On, FrozenServer, testing::Values(Engine::postgres));

TEST_P(FrozenServer, ALookUpEndsAndTheNextOneWorks) {
    app.newForm(person());
    app.enter("Id", "1");
    // The look-up for 2 fails, so Name must still hold Ann Lee from record 1 instead of going
    // blank or showing Bob Lee.
    whileFrozen("SELECT", [&] { app.enter("Id", "2"); });
    EXPECT_EQ(app.value("Name"), "Ann Lee");
    EXPECT_TRUE(app.form().modified);

    app.enter("Id", "3");
    EXPECT_EQ(app.value("Name"), "Cy Dorn");
    EXPECT_THAT(app.takeMessages(), IsEmpty());
}

TEST_P(FrozenServer, ASaveWithAFormTableEndsAndKeepsTheFormModified) {
    newOrder();
    app.enter("Order", "1");
    app.enter("T_B2", "11");
    // The save reads the tables before it writes to them, so the statement that runs out of time
    // is a SELECT and nothing has been changed yet.
    whileFrozen("SELECT", [&] { save(); },
                {"The form's values were not stored, and none of these tables was changed: orders, lines"});
    EXPECT_TRUE(app.form().modified);
    EXPECT_EQ(shown('B'), "11 2 3 ");
    EXPECT_EQ(office.rows("SELECT qty FROM lines WHERE item = 'a'"), std::vector<std::string>{"1"});

    // The same save again, with the server thawed and no new edit: the 11 must still be pending in
    // the form and now reach the database.
    save();
    EXPECT_FALSE(app.form().modified);
    EXPECT_EQ(office.rows("SELECT qty FROM lines WHERE item = 'a'"), std::vector<std::string>{"11"});
}

TEST_P(FrozenServer, ACommitThatTheServerDoesNotAnswerMayHaveStoredTheValuesAndTheNextSaveFindsOutWhether) {
    // A check of each new line, made as the transaction commits, that waits for as long as the test says.
    office.run("CREATE TABLE hold (on_hold BOOLEAN)");
    office.run("INSERT INTO hold VALUES (TRUE)");
    // The loop queries hold again on each pass, so it ends soon after another connection sets
    // on_hold to FALSE. The NULL it returns has no effect, as PostgreSQL ignores the result of an
    // AFTER row trigger.
    office.run(
        "CREATE FUNCTION slow() RETURNS trigger AS $$ BEGIN WHILE (SELECT on_hold FROM hold) LOOP PERFORM "
        "pg_sleep(0.05); END LOOP; RETURN NULL; END $$ LANGUAGE plpgsql");
    // INITIALLY DEFERRED moves the check from the INSERT to the COMMIT. Without it the INSERT
    // would be the statement that hangs, and the message could not name COMMIT.
    office.run(
        "CREATE CONSTRAINT TRIGGER slow AFTER INSERT ON lines DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE "
        "FUNCTION slow()");
    // PostgreSQL goes on listing the last query of an idle connection, so the state must be
    // checked as well: a COMMIT that has ended is no longer active.
    const auto committing = [&] {
        return office.rows("SELECT COUNT(*) FROM pg_stat_activity WHERE query = 'COMMIT' AND state = 'active'") ==
               std::vector<std::string>{"1"};
    };
    struct Case {
        const char* server;
        /// What becomes of the commit once the filler has given up on it.
        std::function<void()> then;
    };
    for (const Case& test :
         {Case{"commits later", [&] { office.run("UPDATE hold SET on_hold = FALSE"); }},
          Case{"rolls back", [&] {
                   // The cancel must come before the hold is released. The other way round, the
                   // COMMIT could finish first and this case would repeat the one before it.
                   office.rows("SELECT pg_cancel_backend(pid) FROM pg_stat_activity WHERE query = 'COMMIT'");
                   office.run("UPDATE hold SET on_hold = FALSE");
               }}}) {
        SCOPED_TRACE(test.server);
        // Both cases leave the hold released, and each leaves a line y behind. Setting the hold
        // again and deleting that line gives each round the same start.
        office.run("UPDATE hold SET on_hold = TRUE");
        office.run("DELETE FROM lines WHERE ord = 2 AND item <> 'z'");
        newOrder();
        app.enter("Order", "2");
        // Order 2 fills only row 2, with z, so row 3 is free. What is typed there is a new line
        // and thus an INSERT, which is what fires the trigger.
        app.enter("T_A3", "y");
        app.enter("T_B3", "5");
        const Clock::time_point start = Clock::now();
        app.saveAs(test.server + std::string(".VFM"));
        EXPECT_LT(Clock::now() - start, bound);
        EXPECT_THAT(app.takeMessages(),
                    ElementsAre(noAnswer + std::string("The database server did not confirm that it stopped this "
                                                       "statement, and may still carry it out:\nCOMMIT"),
                                "The database server did not answer when the form's values were to be committed, and "
                                "may have stored them or not in these tables: orders, lines. The next save reads what "
                                "they hold before it writes."));
        EXPECT_TRUE(app.form().modified);
        // Shows that the COMMIT is still open after the filler has given up on it; otherwise
        // neither outcome below would be put to the test.
        ASSERT_TRUE(committing());
        test.then();
        // The UPDATE or the cancel returns before the waiting COMMIT has ended. The next save must
        // meet a settled outcome, or what it reads could change under it.
        ASSERT_TRUE(eventually([&] { return !committing(); }));

        save();
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        EXPECT_FALSE(app.form().modified);
        // One y in both cases: after a late commit the save must not insert it again, and after a
        // rollback it must.
        EXPECT_THAT(office.rows("SELECT item, qty FROM lines WHERE ord = 2 ORDER BY item"), ElementsAre("y|5", "z|9"));
        app.command(command::closeForm);
        app.takeMessages();
    }
}

TEST_P(FrozenServer, StepsThroughLinkedRecordsEndAndTheNextOneWorks) {
    newOrder();
    app.enter("Buyer", "Ann");
    // The dialog handler and the answer are set up before the command that calls for them.
    app.onDialog("Query Database", [&](platform::Dialog& dialog) { app.clickButton(dialog, "Query"); });
    app.answer("No");
    app.command(command::query);
    app.takeMessages();
    EXPECT_EQ(shown('A'), "a b c ");

    office.freezeServer();
    const Clock::time_point start = Clock::now();
    // This does not go through whileFrozen, which expects a message: all four lines were read with
    // the record, so scrolling needs no server.
    scrollDown();
    EXPECT_EQ(shown('A'), "b c d ") << "the form table holds the records that it has read";
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    EXPECT_LT(Clock::now() - start, bound);
    office.thawServer();
    whileFrozen("SELECT", [&] { app.command(command::nextRecord); });
    EXPECT_EQ(app.value("Order"), "1") << "the form stays as it was before the step";
    EXPECT_EQ(shown('A'), "b c d ");
    // Line a is scrolled out of view at this point, and the save must not take it for deleted.
    save();
    EXPECT_THAT(office.rows("SELECT item FROM lines WHERE ord = 1 ORDER BY item"), ElementsAre("a", "b", "c", "d"));

    app.command(command::nextRecord);
    EXPECT_EQ(app.value("Order"), "2");
    EXPECT_EQ(shown('A'), "z   ");
    app.command(command::previousRecord);
    EXPECT_EQ(shown('A'), "a b c ");
    EXPECT_THAT(app.takeMessages(), IsEmpty());
}

}  // namespace
}  // namespace test
