// What the user can do about a script that waits for a database.

#include <chrono>
#include <thread>

#include "fcore/object/settings/private_ini.h"
#include "tests/filler/connect/database/linked_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

/// A script that asks six times for a statement that takes half a minute.
class ScriptWait : public LinkedFormTest {
protected:
    Template sleeper() const {
        return Template("Sleeper").field("A").button("Go", "Go", "Dim Office As New DB(\"" + office.name + R"vss(")
            Dim R As DBRecords
            Dim I As Integer
            For I = 1 To 6
            A.Value = I
            Set R = Office.executesql("SELECT pg_sleep(30)")
            Next)vss");
    }

    /// Whether the server runs the script's statement, as another connection sees it.
    bool sleeping() {
        return office.rows(
                   "SELECT COUNT(*) FROM pg_stat_activity WHERE query LIKE '%pg_sleep(30)%' AND state = "
                   "'active' AND pid <> pg_backend_pid()") == std::vector<std::string>{"1"};
    }

    /// Whether the server stops the statement well before it would end by itself.
    bool stopsSleeping() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (sleeping()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    /// Does it once the condition holds, looked at whenever the filler looks at its events.
    void once(std::function<bool()> condition, std::function<void()> action) {
        app.later(10, [=, this] { condition() ? action() : once(condition, action); });
    }
};

INSTANTIATE_TEST_SUITE_P(On, ScriptWait, testing::Values(Engine::postgres));

TEST_P(ScriptWait, CtrlBreakOrPauseStopsTheScriptAndTheServersStatementAlsoAgainstAFrozenServer) {
    struct Case {
        const char* server;
        bool frozen;
        const char* key;
        const char* message;
    };
    // So that the driver does not end the statement first.
    WriteToPrivateIni("DatabaseTimeout", 120);
    for (const Case& test : {Case{"answering", false, "Ctrl+Pause", "The script BUTTONGO was stopped."},
                             Case{"frozen", true, "Pause",
                                  "The script BUTTONGO was stopped.\nThe database server did not confirm that it "
                                  "stopped this statement, and may still carry it out:\nSELECT pg_sleep(30)"}}) {
        SCOPED_TRACE(test.server);
        app.restart();
        app.newForm(Template("Other").field("Note"));
        app.enter("Note", "kept");
        app.newForm(sleeper());
        once([&] { return sleeping(); },
             [&] {
                 if (test.frozen) office.freezeServer();
                 app.pressLater(test.key, 0);
             });
        app.clickButton(app.display(), "Go");
        EXPECT_THAT(app.takeMessages(), ElementsAre(test.message));
        EXPECT_EQ(app.value("A"), "1");
        if (test.frozen) office.thawServer();
        EXPECT_TRUE(stopsSleeping()) << "a server that answers is asked to stop the statement";

        app.frame().mdiChildren().front()->activate();
        ASSERT_EQ(app.form().GETNAME(), "Other");
        EXPECT_EQ(app.value("Note"), "kept");
        app.saveAs(std::string("Other") + test.server + ".VFM");
        EXPECT_FALSE(app.form().modified);
    }
}

}  // namespace
}  // namespace test
