// What the user can do about a script that does not end.

#include "filler/document/host/status_line.h"
#include "filler/shell/bars/status_bar.h"
#include "platform/bars/status_bar.h"
#include "platform/gui/cursor.h"
#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

/// Long enough that a script counts as busy.
constexpr int userLosesPatience = 2000;

class ScriptStop : public ScriptedFormTest {
protected:
    /// Leaves a second form with a change that is not saved, under the one that the test opens next.
    void leaveOtherWork() {
        app.newForm(Template("Other").field("Note"));
        app.enter("Note", "kept");
    }

    /// The other form still has its change, and saves it.
    void expectOtherWorkSaves(const std::string& file) {
        app.frame().mdiChildren().front()->activate();
        ASSERT_EQ(app.form().GETNAME(), "Other");
        EXPECT_TRUE(app.form().modified);
        EXPECT_EQ(app.value("Note"), "kept");
        app.saveAs(file);
        EXPECT_FALSE(app.form().modified);
        app.pick(command::closeForm);
        app.openForm(file);
        EXPECT_EQ(app.value("Note"), "kept");
    }
};

TEST_F(ScriptStop, CtrlBreakStopsAScriptThatNeverEndsAndLeavesTheOtherWorkAsItWas) {
    struct Case {
        const char* where;
        Template design;
        /// After the form has opened; none when the script runs as it opens.
        std::function<void(Filler&)> start;
        const char* message;
    };
    const std::string endless = "Dim N As Integer\nDo\nN = N + 1\nA.Value = N\nLoop";
    const Case cases[] = {
        {"new form script", Template("Start").field("A").script(FormScript::newForm, endless), nullptr,
         "The script FORMNEWSCRIPT was stopped."},
        {"button", Template("Button").field("A").button("Go", "Go", endless),
         [](Filler& app) { app.clickButton(app.display(), "Go"); }, "The script BUTTONGO was stopped."},
        {"open script", Template("Opened").field("A").script(FormScript::open, endless),
         [](Filler& app) {
             app.saveAs("Opened.VFM");
             app.pick(command::closeForm);
             app.openForm("Opened.VFM");
         },
         "The script FORMOPENSCRIPT was stopped."},
        {"formula", Template("Formula").field("B").field("A", anyValue().formula("Do\nA.Value = B.Value\nLoop")),
         [](Filler& app) { app.enter("B", "7"); }, "The script FORMULAA was stopped."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.where);
        app.restart();
        leaveOtherWork();
        if (!test.start) app.pressLater("Ctrl+Pause", userLosesPatience);
        app.newForm(test.design);
        if (test.start) {
            app.pressLater("Ctrl+Pause", userLosesPatience);
            test.start(app);
        }
        EXPECT_EQ(app.takeMessage(), test.message);
        EXPECT_EQ(app.form().GETNAME(), test.design.name());
        EXPECT_TRUE(busyStatus().empty());

        // The filler is idle again, and the form takes entries.
        app.enter("A", "5");
        EXPECT_EQ(app.value("A"), "5");
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        expectOtherWorkSaves("Other" + test.design.name() + ".VFM");
    }
}

TEST_F(ScriptStop, PauseStopsTooAndInputMeanwhileReachesNothing) {
    app.newForm(Template("Busy").field("A").field("B").button("Go", "Go", "A.Value = \"begun\"\nDo\nLoop"));
    app.pressLater("X", 1500);
    app.pressLater("Ctrl+S", 1600);
    app.pressLater("Pause", userLosesPatience);
    app.clickButton(app.display(), "Go");
    EXPECT_EQ(app.takeMessage(), "The script BUTTONGO was stopped.");
    EXPECT_EQ(app.value("A"), "begun");
    EXPECT_EQ(app.value("B"), "");
    EXPECT_TRUE(app.form().modified);
}

TEST_F(ScriptStop, OneStopEndsTheScriptThatRunsAndThoseThatSetItOff) {
    app.newForm(Template("Nested")
                    .field("B")
                    .field("A", anyValue().formula("A.Value = B.Value\nDo\nLoop"))
                    .button("Go", "Go", "Dim N As Integer\nDo\nN = N + 1\nB.Value = N\nLoop"));
    app.pressLater("Ctrl+Pause", userLosesPatience);
    clickButton();
    EXPECT_THAT(app.takeMessages(), ElementsAre("The script FORMULAA was stopped."));
    EXPECT_EQ(app.value("B"), "1");
    EXPECT_EQ(app.value("A"), "1");
}

TEST_F(ScriptStop, TheStoppedScriptLeavesUndoAsAScriptThatEndedThere) {
    const std::string changes = "A.Value = 1\nB.Value = 2\n";
    const auto undone = [&](const std::string& name, const std::string& script, bool stop) {
        app.newForm(Template(name).field("A").field("B").button("Go", "Go", script));
        app.enter("A", "0");
        if (stop) app.pressLater("Ctrl+Pause", userLosesPatience);
        app.clickButton(app.display(), "Go");
        EXPECT_EQ(app.takeMessage(), stop ? "The script BUTTONGO was stopped." : "");
        EXPECT_EQ(app.value("A") + app.value("B"), "12");
        app.pick(command::undo);
        return app.value("A") + "|" + app.value("B");
    };
    EXPECT_EQ(undone("Stopped", changes + "Do\nLoop", true), undone("Ended", changes, false));
}

TEST_F(ScriptStop, KeysTypedWhileAShortScriptRunsAreHandledAfterIt) {
    app.newForm(Template("Quick").field("A").field("C").field(
        "B", anyValue().formula("For I = 1 To 200000\nNext\nB.Value = A.Value & \"!\"")));
    app.clickField("A");
    app.type("ok");
    // The formula takes a good part of a second.
    app.pressLater("X", 20);
    app.type("\t");
    EXPECT_EQ(app.value("B"), "ok!");
    EXPECT_TRUE(app.waitUntil([&] { return app.editText() == "x"; }));
    EXPECT_EQ(app.fieldInEdit(), "C");
    EXPECT_THAT(app.takeMessages(), IsEmpty());
}

TEST_F(ScriptStop, AScriptThatIsBusyShowsTheWaitCursorAndSaysHowToStopIt) {
    app.newForm(Template("Watched").field("A").button("Go", "Go", "Do\nLoop"));
    std::vector<std::string> shown;
    const auto look = [&] {
        shown.push_back(theStatusBar()->cellText(_COMMENTBUTTON));
        shown.push_back(platform::isWaitCursorShown() ? "wait cursor" : "arrow");
    };
    app.later(userLosesPatience / 4, look);
    app.later(userLosesPatience - 100, look);
    app.pressLater("Ctrl+Pause", userLosesPatience);
    clickButton();
    EXPECT_EQ(app.takeMessage(), "The script BUTTONGO was stopped.");
    // The first look waits until the script counts as busy.
    EXPECT_THAT(shown, ElementsAre("Script running: Ctrl+Break stops it", "wait cursor",
                                   "Script running: Ctrl+Break stops it", "wait cursor"));
    look();
    EXPECT_EQ(shown.back(), "arrow");
    EXPECT_NE(shown[shown.size() - 2], "Script running: Ctrl+Break stops it");
}

TEST_F(ScriptStop, ScriptsThatYieldOrAskStillWorkAndCanBeStopped) {
    app.newForm(Template("Loops")
                    .field("A")
                    .button("Ask", "Ask", "Print MessageBox(\"Sure?\", 4, \"Check\")")
                    .button("Spin", "Spin", "Do\nYield\nLoop"));
    app.answer("Yes");
    clickButton("Ask");
    EXPECT_THAT(app.takeMessages(), ElementsAre("Sure?", " 6 "));

    app.pressLater("Ctrl+Pause", userLosesPatience);
    clickButton("Spin");
    EXPECT_EQ(app.takeMessage(), "The script BUTTONSPIN was stopped.");
}

}  // namespace
}  // namespace test
