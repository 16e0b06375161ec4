// What the user can do about a script that waits for a database.

#include "tests/filler/connect/database/linked_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

/// A script that asks six times for a statement that takes four seconds.
class ScriptWait : public LinkedFormTest {
protected:
    Template sleeper() const {
        return Template("Sleeper").field("A").button("Go", "Go", "Dim Office As New DB(\"" + office.name + R"vss(")
            Dim R As DBRecords
            Dim I As Integer
            For I = 1 To 6
            A.Value = I
            Set R = Office.executesql("SELECT pg_sleep(4)")
            Next)vss");
    }

    /// Whether the server runs the script's statement, as another connection sees it.
    bool sleeping() {
        return office.rows(
                   "SELECT COUNT(*) FROM pg_stat_activity WHERE query LIKE '%pg_sleep(4)%' AND state = "
                   "'active' AND pid <> pg_backend_pid()") == std::vector<std::string>{"1"};
    }

    /// Does it once the condition holds, looked at whenever the filler looks at its events.
    void once(std::function<bool()> condition, std::function<void()> action) {
        app.later(10, [=, this] { condition() ? action() : once(condition, action); });
    }
};

INSTANTIATE_TEST_SUITE_P(On, ScriptWait, testing::Values(Engine::postgres));

TEST_P(ScriptWait, CtrlBreakOrPauseEndsTheStatementAndStopsTheScriptAlsoAgainstAFrozenServer) {
    struct Case {
        const char* server;
        bool frozen;
        const char* key;
    };
    for (const Case& test : {Case{"answering", false, "Ctrl+Pause"}, Case{"frozen", true, "Pause"}}) {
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
        EXPECT_THAT(app.takeMessages(), ElementsAre("The script BUTTONGO was stopped."));
        EXPECT_EQ(app.value("A"), "1");
        if (test.frozen) office.thawServer();

        app.frame().mdiChildren().front()->activate();
        ASSERT_EQ(app.form().GETNAME(), "Other");
        EXPECT_EQ(app.value("Note"), "kept");
        app.saveAs(std::string("Other") + test.server + ".VFM");
        EXPECT_FALSE(app.form().modified);
    }
}

}  // namespace
}  // namespace test
