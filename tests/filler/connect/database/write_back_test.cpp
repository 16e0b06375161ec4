// What a Save leaves in the tables that it writes when one of them refuses.

#include "tests/filler/connect/database/linked_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

/// A person's name in one data source and their pay in another, which takes an amount below 100 at once and checks
/// the grade only as it commits.
class TwoDataSources : public testing::Test {
protected:
    // Both links take their key from Id, so a single Save writes a row to each data source. Only
    // the grade reference is deferred; the amount check refuses at the statement itself. That
    // gives the test one failure before any commit and one during a commit.
    TwoDataSources() {
        local.run("CREATE TABLE names (id INTEGER PRIMARY KEY, name VARCHAR(40))");
        server.run("CREATE TABLE grades (code INTEGER PRIMARY KEY)");
        server.run("INSERT INTO grades VALUES (1)");
        server.run(
            "CREATE TABLE pay (id INTEGER PRIMARY KEY, grade INTEGER REFERENCES grades DEFERRABLE INITIALLY DEFERRED, "
            "amount INTEGER CHECK (amount < 100))");
        app.newForm(
            Template("Person")
                .field("Id", integer())
                .field("Name", text(40))
                .field("Grade", integer())
                .field("Amount", integer())
                .link(Link(local.name, "names").key("id", "Id").column("name", "Name"))
                .link(Link(server.name, "pay").key("id", "Id").column("grade", "Grade").column("amount", "Amount")));
    }

    Filler app;
    TestDatabase local{Engine::sqlite};
    TestDatabase server{Engine::postgres};
};

// The three saves build on each other: the first must leave both tables empty, the second fills
// only names, and the third completes pay from the same open form.
TEST_F(TwoDataSources, AStatementThatFailsStoresNothingAndACommitThatFailsSaysWhatWasStored) {
    app.enter("Id", "1");
    app.enter("Name", "Ann");
    app.enter("Grade", "1");
    // 500 breaks the check on amounts below 100, while grade 1 exists. The refusal therefore comes
    // from the statement, when the row for names can still be undone.
    app.enter("Amount", "500");
    app.saveAs("Person.VFM");
    EXPECT_THAT(app.takeMessages(),
                ElementsAre(HasSubstr("pay_amount_check"),
                            "The form's values were not stored, and none of these tables was changed: names, pay"));
    EXPECT_THAT(local.rows("SELECT name FROM names"), IsEmpty());

    // Grade 2 is not in grades, but 50 passes the check, so the insert itself is accepted and the
    // commit of pay fails. Ann is in names by then and stays there.
    app.enter("Grade", "2");
    app.enter("Amount", "50");
    app.command(command::save);
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("pay_grade_fkey"),
                                                "The form's values were stored in names. Another data source "
                                                "refused them, and these tables were not changed: pay"));
    EXPECT_THAT(local.rows("SELECT name FROM names"), ElementsAre("Ann"));
    EXPECT_THAT(server.rows("SELECT id FROM pay"), IsEmpty());
    // The form still counts as modified, because pay lacks its values.
    EXPECT_TRUE(app.form().modified);

    // Ann's row with id 1 already exists at this point, so the repeated save must not trip over
    // the primary key of names.
    app.enter("Grade", "1");
    app.command(command::save);
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    EXPECT_THAT(server.rows("SELECT id, grade, amount FROM pay"), ElementsAre("1|1|50"));
    EXPECT_FALSE(app.form().modified);
}

}  // namespace
}  // namespace test
