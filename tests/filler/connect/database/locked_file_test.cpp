// What the user sees of the sample database while another program holds its file.

#include <chrono>
#include <optional>

#include <gmock/gmock.h>

#include "fcore/object/settings/private_ini.h"
#include "filler/connect/database/sample_database.h"
#include "filler/document/form/form.h"
#include "filler/document/host/commands.h"
#include "samples/link_design.h"
#include "samples/template_builder.h"
#include "tests/support/database.h"
#include "tests/support/filler.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;
using testing::ElementsAre;
using testing::MatchesRegex;
using Clock = std::chrono::steady_clock;

constexpr int timeout = 4;

class LockedSampleFile : public FillerTest {
protected:
    void newOrder() {
        app.newForm(Template("Order")
                        .field("Order", integer())
                        .field("Buyer", text(40))
                        .link(Link(std::string(sampleDataSource), "orders")
                                  .key("order_number", "Order")
                                  .column("order_date")
                                  .column("buyer", "Buyer")));
    }

    /// As another program holds it while it writes, so that no one else can read the file either.
    void lockFile() {
        holder.emplace(sampleDataSource);
        holder->run("PRAGMA locking_mode = EXCLUSIVE");
        holder->run("UPDATE orders SET buyer = buyer");
    }

    Clock::duration timedSave() {
        const Clock::time_point start = Clock::now();
        app.command(command::save);
        return Clock::now() - start;
    }

    /// The settings are read as the filler first connects.
    const bool shortTimeout = WriteToPrivateIni("DatabaseTimeout", timeout);
    SampleDatabase database;
    std::optional<DatabaseClient> holder;
};

TEST_F(LockedSampleFile, ASaveWaitsAsLongAsTheSettingsSayConnectingIncludedAndNamesItsStatement) {
    newOrder();
    app.enter("Order", "7");
    app.enter("Buyer", "Ann");
    app.saveAs("Order.VFM");
    for (const bool connecting : {false, true}) {
        SCOPED_TRACE(connecting ? "connecting first" : "connected");
        if (connecting) {
            app.restart();
            app.openForm("Order.VFM");
        }
        lockFile();
        const char* buyer = connecting ? "Cy" : "Bea";
        app.enter("Buyer", buyer);
        const Clock::duration waited = timedSave();
        EXPECT_THAT(app.takeMessages(),
                    ElementsAre(MatchesRegex("\\[SQLite\\]database is locked \\(5\\)\n(SELECT|UPDATE) .*orders.*")));
        EXPECT_GT(waited, std::chrono::seconds(timeout - 1));
        // Far below the time of two waits, which connecting and then writing took.
        EXPECT_LT(waited, std::chrono::milliseconds(timeout * 1500));
        EXPECT_TRUE(app.form().modified);

        holder.reset();
        app.command(command::save);
        EXPECT_FALSE(app.form().modified);
        EXPECT_THAT(database.rows("SELECT buyer FROM orders WHERE order_number = 7"), ElementsAre(buyer));
    }
}

}  // namespace
}  // namespace test
