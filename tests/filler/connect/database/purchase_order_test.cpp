/*
 * Fills in the purchase order sample form as a user would and compares what its fields show with
 * the rows in its database. placeOrder and expectOrderIn are a pair: the first types and saves
 * order 1042, the second finds its rows by SQL and then reads the order back into a new form. The
 * pair runs on the sample database and again on a PostgreSQL database that answers to the same
 * data source name. Dialog handlers and answers are queued before the step that brings up the
 * dialog or question, so they stand in the order in which the form asks.
 */
#include <gmock/gmock.h>

#include "fcore/object/settings/private_ini.h"
#include "filler/connect/database/sample_database.h"
#include "filler/document/form/form.h"
#include "filler/document/host/commands.h"
#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/support/database.h"
#include "tests/support/filler.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class PurchaseOrder : public FillerTest {
protected:
    /// Has the next Query Database ask for every order, with no conditions.
    void queryEveryOrder() {
        app.onDialog("Query Database", [&](platform::Dialog& dialog) {
            app.clickButton(dialog, "Clear All");
            app.clickButton(dialog, "Query");
        });
    }

    void placeOrder() {
        app.newSampleForm("Purchase Order");
        app.enter("OrderNumber", "1042");
        app.enter("Buyer", "Ann");
        // Clicking SupplierCode is what opens this list, so the handler has to be in place first.
        // The text has to match a whole line of the list, padding included, with é and è as the
        // single bytes that the form uses.
        app.onDialog("Pick List", [&](platform::Dialog& dialog) {
            app.choose(dialog[100], "CAFE                Caf\xE9 Lumi\xE8re Catering", true);
        });
        app.clickField("SupplierCode");
        EXPECT_EQ(app.value("Telephone"), "555-0177");
        app.enter("Items_A2", "C010");
        app.enter("Items_C2", "3");
        // Only the item and the quantity were typed, so the price comes from the catalog: 3 x
        // 18.90 = 56.70.
        EXPECT_EQ(app.value("Items_E2"), "$56.70");
        app.enter("Items_A3", "P014");
        app.enter("Items_C3", "2");
        // Replaces the price that the catalog gave for P014, so that expectOrderIn can tell a
        // stored price from one looked up again.
        app.enter("Items_D3", "9");
        app.saveAs("Order.VFM");
    }

    void expectOrderIn(DatabaseClient& database) {
        EXPECT_THAT(database.rows("SELECT order_number, buyer, supplier, terms FROM orders"),
                    ElementsAre("1042|Ann|Café Lumière Catering|On delivery"));
        EXPECT_THAT(database.rows("SELECT item, quantity FROM order_lines ORDER BY item"),
                    ElementsAre("C010|3", "P014|2"));

        // A new form given nothing but the order number has to get the rest from the database,
        // including the address and the item's description, which placeOrder never typed.
        app.newSampleForm("Purchase Order");
        app.enter("OrderNumber", "1042");
        EXPECT_EQ(app.value("Address"), "21 Market Square, Port Ellery");
        EXPECT_EQ(app.value("Items_B3"), "Laboratory notebook");
        EXPECT_EQ(app.value("Items_D3"), "$9.00") << "the order's price, not the catalog's";
        // The total of both lines: 3 x 18.90 + 2 x 9.00 = 56.70 + 18.00.
        EXPECT_EQ(app.value("Items_E14"), "$74.70");
    }
};

TEST_F(PurchaseOrder, WorksOnTheSampleDatabaseWithoutAnySetUp) {
    // The folder's name holds characters that have a meaning of their own in connection strings,
    // URIs and format strings. It is set before the database object and the form exist, so that
    // both start out with it.
    setenv("XDG_DATA_HOME", app.folder.path("odd; 100% #1?").c_str(), true);
    SampleDatabase database;
    placeOrder();
    expectOrderIn(database);
    // value_or turns a file that cannot be read into an empty one, so the one comparison fails for
    // both.
    EXPECT_GT(platform::readFile(platform::dataFolder() / vireo::sampleDatabaseFile).value_or("").size(), 0u);
}

TEST_F(PurchaseOrder, ItsMenuFindsOrdersAndStepsThroughThem) {
    SampleDatabase database;
    database.run("INSERT INTO orders (order_number, buyer) VALUES (1001, 'Ann'), (1002, 'Anna'), (1003, 'Bob')");
    database.run(
        "INSERT INTO order_lines VALUES (1001, 'B100', 'Screws', 2, 14.5), (1001, 'B220', 'Hinge', 1, 3), "
        "(1002, 'C010', 'Coffee', 1, 18.9)");
    app.newSampleForm("Purchase Order");
    app.enter("Buyer", "Ann");
    // Clear All drops the condition made from the typed buyer. That leaves "Ann" as an unsaved
    // change, which is why the query asks two questions, and the two answers below go to them in
    // that order.
    queryEveryOrder();
    app.answer("No");
    app.answer("No");
    app.pick("Form|Query");
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("You have changed Ordered by * since the record was read"),
                                                HasSubstr("Choose from List?")))
        << "the typed buyer is no condition of the query any more";
    // Declining the list shows the first order found, 1001: 2 x 14.50 + 1 x 3.00 = 32.00.
    EXPECT_EQ(app.value("Items_E14"), "$32.00");

    app.pick("Form|Next Record");
    EXPECT_EQ(app.value("Buyer"), "Anna");
    EXPECT_EQ(app.value("Items_E14"), "$18.90");
    app.pick("Form|Next Record");
    EXPECT_EQ(app.value("Items_A2"), "") << "this order has no lines";
    app.pick("Form|Previous Record");
    // Order 1002 shows the description stored with its line, "Coffee", and not the catalog's
    // longer one.
    EXPECT_EQ(app.value("Items_B2"), "Coffee");
}

TEST_F(PurchaseOrder, StepsAskBeforeTheyReplaceTypedValuesAndShowWhatTheDatabaseHolds) {
    SampleDatabase database;
    database.run(
        "INSERT INTO orders (order_number, buyer, supplier) VALUES (1001, 'Ann', 'Brass'), (1002, 'Anna', 'Lens'), "
        "(1003, 'Bob', 'Lens')");
    database.run("INSERT INTO order_lines VALUES (1001, 'B100', 'Screws', 2, 14.5)");
    app.newSampleForm("Purchase Order");
    app.enter("OrderNumber", "1001");
    queryEveryOrder();
    app.answer("No");
    app.pick("Form|Query");
    EXPECT_THAT(app.takeMessages(), ElementsAre(HasSubstr("Choose from List?"))) << "nothing was typed but the key";
    // Joins the key, a field of the order and a field of its first line, so that one comparison
    // covers both tables. Order 1002 has no lines, hence the trailing space in "1002 Anna ".
    const auto shown = [&] {
        return app.value("OrderNumber") + " " + app.value("Buyer") + " " + app.value("Items_C2");
    };

    app.enter("Buyer", "Typed One");
    app.enter("Items_C2", "7");
    // The second round shows that keeping the values also keeps them marked as changed: the same
    // question comes up again, and the form has not moved on.
    for (int times = 0; times < 2; ++times) {
        app.onDialog("Vireo Forms", [&](platform::Dialog&) { app.press("Enter"); });
        app.pick("Form|Next Record");
        EXPECT_THAT(app.takeMessage(), HasSubstr("You have changed Items_C2, Ordered by * since the record was read"));
        EXPECT_EQ(shown(), "1001 Typed One 7") << "Enter keeps them";
    }
    app.answer("No");
    app.pick("Form|Next Record");
    EXPECT_EQ(shown(), "1002 Anna ");
    app.pick("Form|Previous Record");
    EXPECT_EQ(shown(), "1001 Ann 2") << "they were let go";

    // No answer is queued for these steps, because values that were just saved can be replaced
    // without a question. The quantity is back to 2, since the 7 typed earlier was let go and
    // never stored.
    app.enter("Buyer", "Typed Two");
    app.saveAs("Order.VFM");
    app.pick("Form|Next Record");
    app.pick("Form|Previous Record");
    EXPECT_EQ(shown(), "1001 Typed Two 2") << "as the save left it";

    app.enter("Buyer", "Typed Three");
    // Yes stores the buyer under 1001 before 1002 is read, so the order of saving and stepping
    // matters: the other way round, the name would end up in the wrong order.
    app.answer("Yes");
    app.pick("Form|Next Record");
    EXPECT_THAT(app.takeMessage(), HasSubstr("Ordered by"));
    EXPECT_EQ(shown(), "1002 Anna ");
    EXPECT_THAT(database.rows("SELECT buyer FROM orders ORDER BY order_number"),
                ElementsAre("Typed Three", "Anna", "Bob"));
}

TEST_F(PurchaseOrder, UndoAfterTheDiscountTakesBackTheDiscountAndNotTheBuyer) {
    SampleDatabase database;
    app.newSampleForm("Purchase Order");
    app.enter("Items_D2", "10");
    app.clickField("Buyer");
    // The tab leaves the field and so completes the entry. That makes the buyer a change of its
    // own, made between the price and the discount.
    app.type("Ann\t");
    app.onDialog("Discount", [&](platform::Dialog& dialog) {
        app.fill(*app.controls(dialog, platform::ControlKind::edit).at(0), "10");
        app.clickButton(dialog, "OK");
    });
    app.pick("Form|Take Off a Discount");
    // The 10 is a percentage: 10.00 less 1.00 is 9.00.
    EXPECT_EQ(app.value("Items_D2"), "$9.00");
    ASSERT_TRUE(app.enabled(vireo::command::undo));

    app.press("Ctrl+Z");
    EXPECT_EQ(app.value("Items_D2"), "$10.00");
    EXPECT_EQ(app.value("Buyer"), "Ann");
    // Undo goes back one step and no further, so neither the buyer nor the price typed first can
    // be taken back now.
    EXPECT_FALSE(app.enabled(vireo::command::undo));
}

TEST_F(PurchaseOrder, AnOrderWithoutLinesTakesNoneFromTheOrderShownBefore) {
    SampleDatabase database;
    database.run(
        "INSERT INTO orders (order_number, buyer, supplier) VALUES (7002, 'Ann', 'Brass'), (7003, 'Bob', 'Lens')");
    database.run("INSERT INTO order_lines VALUES (7002, 'B100', 'Screws', 2, 14.5)");
    app.newSampleForm("Purchase Order");
    app.enter("OrderNumber", "7002");
    EXPECT_EQ(app.value("Items_A2"), "B100");
    app.enter("OrderNumber", "7003");
    // The buyer is read, while the item and quantity cells are empty. Had the line of 7002 stayed
    // in the table, the text would go on after the slash.
    EXPECT_EQ(app.value("Buyer") + "/" + app.value("Items_A2") + app.value("Items_C2"), "Bob/");
    app.saveAs("Order.VFM");
    // Saving 7003 must not copy the line of 7002 to it, so the table still holds one row.
    EXPECT_THAT(database.rows("SELECT order_number, item FROM order_lines"), ElementsAre("7002|B100"));
}

TEST_F(PurchaseOrder, LinesTypedBeforeTheNumberAreThatOrdersLines) {
    SampleDatabase database;
    database.run("INSERT INTO orders (order_number, buyer, supplier) VALUES (7003, 'Bob', 'Lens')");
    app.newSampleForm("Purchase Order");
    app.enter("Items_A2", "C010");
    app.enter("Items_C2", "3");
    // Order 7003 exists but has no lines. Reading it fills in the buyer and leaves the typed line
    // alone, unlike a line that was read for another order.
    app.enter("OrderNumber", "7003");
    EXPECT_EQ(app.value("Buyer") + "/" + app.value("Items_B2"), "Bob/Coffee beans, 1 kg");
    app.saveAs("Order.VFM");
    EXPECT_THAT(database.rows("SELECT order_number, item, quantity FROM order_lines"), ElementsAre("7003|C010|3"));
}

class PurchaseOrderOnPostgreSQL : public PurchaseOrder {
protected:
    // Gives the test database the name that the form looks for, then creates the sample's tables
    // by running its script. The member is declared further down but is constructed before this
    // body runs.
    PurchaseOrderOnPostgreSQL() {
        database.addAlias(vireo::sampleDataSource);
        const platform::Path script = platform::programDirectory() / vireo::sampleDatabaseScript;
        database.run(platform::fromUtf8(platform::readFile(script).value()));
    }

    TestDatabase database{Engine::postgres};
};

// No SampleDatabase is created here; the alias from the fixture is enough to lead the form to
// PostgreSQL.
TEST_F(PurchaseOrderOnPostgreSQL, FollowsADataSourceOfTheSameName) {
    placeOrder();
    expectOrderIn(database);
}

TEST_F(PurchaseOrderOnPostgreSQL, ASaveThatOneTableRefusesChangesNeither) {
    // The settings are read as the filler first connects.
    vireo::WriteToPrivateIni("DatabaseTimeout", 2);
    placeOrder();
    app.enter("Buyer", "Bea");
    app.enter("Items_C2", "5");

    // PostgreSQL allows LOCK TABLE only inside a transaction and holds the lock until that ends.
    // The default mode also blocks readers, so the filler already fails at its SELECT from orders.
    database.begin();
    database.run("LOCK TABLE orders");
    // Every other session of the server, as a connection of its own sees them while the message is up.
    const std::string locker = database.rows("SELECT pg_backend_pid()").at(0);
    // A second connection, because the first one sits in the transaction that holds the lock.
    DatabaseClient observer(database.name);
    // Leaves out the observer, which is active while it asks, and the locker, which is idle in its
    // transaction. A session with an open transaction has a state other than 'idle', so a filler
    // that still held its rows would show up here.
    const auto busySessions = [&] {
        return observer.rows(
            "SELECT state FROM pg_stat_activity WHERE backend_type = 'client backend' AND state <> 'idle' AND pid NOT "
            "IN (pg_backend_pid(), " +
            locker + ")");
    };
    // The failed save brings up two messages, the statement that failed and then the summary. The
    // check runs in both, so the filler must have ended its transaction before the first one waits
    // for the user.
    for (int box = 0; box < 2; ++box) {
        app.onDialog("Database Error", [&](platform::Dialog& message) {
            EXPECT_THAT(busySessions(), IsEmpty()) << "the filler holds the rows of order_lines";
            app.clickButton(message, "OK");
        });
    }
    app.command(vireo::command::save);
    EXPECT_THAT(app.takeMessages(),
                ElementsAre(EndsWith("\nSELECT *  FROM orders WHERE order_number = 1042"),
                            "The form's values were not stored, and none of these tables was changed: order_lines, "
                            "orders"));
    // Releases the lock, without which the queries below would be fine but the second save would
    // fail like the first.
    database.rollBack();
    EXPECT_TRUE(app.form().modified);
    EXPECT_THAT(database.rows("SELECT buyer FROM orders"), ElementsAre("Ann"));
    EXPECT_THAT(database.rows("SELECT item, quantity FROM order_lines ORDER BY item"), ElementsAre("C010|3", "P014|2"));

    // The form kept its values and its modified mark, so saving again is all it takes to store
    // both tables, with no retyping.
    app.command(vireo::command::save);
    EXPECT_FALSE(app.form().modified);
    EXPECT_THAT(database.rows("SELECT buyer FROM orders"), ElementsAre("Bea"));
    EXPECT_THAT(database.rows("SELECT item, quantity FROM order_lines ORDER BY item"), ElementsAre("C010|5", "P014|2"));
}

}  // namespace
}  // namespace test
