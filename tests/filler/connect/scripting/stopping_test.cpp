// What the user can do about a script that does not end.

#include <cstring>

#include "filler/document/host/status_line.h"
#include "filler/shell/bars/status_bar.h"
#include "platform/bars/status_bar.h"
#include "platform/gui/cursor.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;
using testing::Each;
using testing::Not;

/// Counts in field A for ever.
const std::string endless = "Dim N As Long\nDo\nN = N + 1\nA.Value = N\nLoop";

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

    /// For `pressWhen`: the form of that name is the active one, and its field shows the text, or anything but empty.
    std::function<bool()> shows(std::string form, std::string field, std::optional<std::string> text = {}) {
        return [=, this] {
            if (!app.hasForm() || app.form().GETNAME() != form) return false;
            const std::string shown = app.value(field);
            return text ? shown == *text : !shown.empty();
        };
    }

    static bool isBusy() { return !busyStatus().empty(); }
};

TEST_F(ScriptStop, CtrlBreakStopsAScriptThatNeverEndsAndLeavesTheOtherWorkAsItWas) {
    struct Case {
        const char* where;
        Template design;
        /// After the form has opened; none when the script runs as it opens.
        std::function<void(Filler&)> start;
        const char* message;
    };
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
        // At once: the script need not have run for a while, nor count as busy.
        const auto begun = shows(test.design.name(), "A");
        if (!test.start) app.pressWhen(begun, "Ctrl+Pause");
        app.newForm(test.design);
        if (test.start) {
            app.pressWhen(begun, "Ctrl+Pause");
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

TEST_F(ScriptStop, TheKeyStopsAScriptWhileItsOwnBoxIsUpAndAfterTheBoxIsAnswered) {
    const std::string boxAtThousand =
        "Dim N As Long\nDo\nN = N + 1\nA.Value = N\nIf N = 1000 Then MessageBox \"turn \" & N\nLoop";
    struct Case {
        const char* where;
        std::string script;
        /// Works the first box that the script shows, which is of this name.
        const char* box;
        std::function<void(Filler&, platform::Dialog&)> work;
        std::vector<testing::Matcher<std::string>> messages;
        const char* inA;
    };
    const auto pressThenOk = [](Filler& app, platform::Dialog& box) {
        app.press("Ctrl+Pause");
        app.clickButton(box, "OK");
    };
    const Case cases[] = {
        {"message box, pressed while it is up",
         boxAtThousand,
         "MSGBOX",
         pressThenOk,
         {"turn 1000", "The script BUTTONGO was stopped."},
         "1000"},
        {"message box, pressed after it was answered",
         boxAtThousand,
         "MSGBOX",
         [](Filler& app, platform::Dialog& box) {
             app.clickButton(box, "OK");
             // The loop goes on with no other box, however fast it turns.
             app.pressWhen([&app] { return app.value("A") != "1000"; }, "Ctrl+Pause");
         },
         {"turn 1000", "The script BUTTONGO was stopped."},
         nullptr},
        {"input box",
         "Do\nA.Value = InputBox(\"Next?\")\nLoop",
         "QUERYUSER",
         [](Filler& app, platform::Dialog&) {
             app.press("Ctrl+Pause");
             app.type("first\n");
         },
         {"The script BUTTONGO was stopped."},
         "first"},
        {"print box",
         "Dim N As Long\nDo\nN = N + 1\nA.Value = N\nPrint \"turn \" & N\nLoop",
         "MSGBOX",
         pressThenOk,
         {"turn 1", "The script BUTTONGO was stopped."},
         "1"},
        // The error has ended the script already: the key has nothing left to stop.
        {"box of the error that ends it",
         "A.Value = 1\nError 5\nA.Value = 2",
         "MSGBOX",
         pressThenOk,
         {testing::MatchesRegex("BUTTONGO\\+[0-9]+: Illegal function call")},
         "1"},
        // The statement ends without the box that it would show next.
        {"question in the statement that prints",
         "Do\nPrint MessageBox(\"Sure?\", 4, \"Check\")\nLoop",
         "MSGBOX",
         [](Filler& app, platform::Dialog& box) {
             app.press("Ctrl+Pause");
             app.clickButton(box, "Yes");
         },
         {"Sure?", "The script BUTTONGO was stopped."},
         nullptr},
    };
    int saved = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.where);
        app.restart();
        leaveOtherWork();
        app.newForm(Template("Boxes").field("A").button("Go", "Go", test.script));
        app.onDialog(test.box, [&](platform::Dialog& box) { test.work(app, box); });
        clickButton();
        EXPECT_THAT(app.takeMessages(), testing::ElementsAreArray(test.messages));
        if (test.inA) {
            EXPECT_EQ(app.value("A"), test.inA);
        }
        EXPECT_TRUE(busyStatus().empty());
        expectOtherWorkSaves("Other" + std::to_string(++saved) + ".VFM");
    }
}

TEST_F(ScriptStop, PauseStopsTooAndInputMeanwhileReachesNothing) {
    app.newForm(Template("Busy").field("A").field("B").button("Go", "Go", "A.Value = \"begun\"\nDo\nLoop"));
    // Typed before the script counts as busy, and after.
    app.pressWhen(shows("Busy", "A", "begun"), "Y");
    app.pressWhen(isBusy, "X Ctrl+S Pause");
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
                    .button("Go", "Go", "Dim N As Long\nDo\nN = N + 1\nB.Value = N\nLoop"));
    app.pressWhen(shows("Nested", "A", "1"), "Ctrl+Pause");
    clickButton();
    // The user clicked the button: what they stopped is its script.
    EXPECT_THAT(app.takeMessages(), ElementsAre("The script BUTTONGO was stopped."));
    EXPECT_EQ(app.value("B"), "1");
    EXPECT_EQ(app.value("A"), "1");
}

TEST_F(ScriptStop, TheMessageNamesTheScriptThatTheUserSetOffWhereverItWasStopped) {
    struct Case {
        const char* where;
        std::string script;
        /// Has the key pressed at the moment that the case is about.
        std::function<void()> stop;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"box of a procedure that it calls",
         "Do\nAsk\nLoop",
         [this] {
             app.onDialog("MSGBOX", [this](platform::Dialog& box) {
                 app.press("Ctrl+Pause");
                 app.clickButton(box, "OK");
             });
         },
         {"Sure?", "The script BUTTONGO was stopped."}},
        {"loop of a statement that it executes",
         "A.Value = \"begun\"\nExecute \"Do: Loop\"",
         [this] { app.pressWhen(shows("Named", "A", "begun"), "Ctrl+Pause"); },
         {"The script BUTTONGO was stopped."}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.where);
        app.restart();
        app.newForm(Template("Named")
                        .field("A")
                        .procedures("Sub Ask\nMessageBox \"Sure?\"\nEnd Sub\n")
                        .button("Go", "Go", test.script));
        test.stop();
        clickButton();
        EXPECT_EQ(app.takeMessages(), test.messages);
    }
}

TEST_F(ScriptStop, KeysThatTheStoppedScriptSentAreDroppedWithIt) {
    struct Case {
        const char* how;
        std::string script;
        /// When to press the key.
        std::function<bool()> sent;
        /// What field A holds at the stop.
        const char* typed;
    };
    const Case cases[] = {
        // The script waits for the form to take its keys, and stops there.
        {"one at a time without end", "Do\nSendKeys \"x\"\nLoop", [this] { return app.editText().size() > 50; }, "x+"},
        // No key has been played when the stop comes.
        {"all at once before a loop", "SendKeys \"{x 500}\"\nB.Value = \"sent\"\nDo\nLoop",
         shows("Typing", "B", "sent"), ""},
    };
    int saved = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.how);
        app.restart();
        app.newForm(Template("Typing").field("A").field("B").button("Go", "Go", test.script));
        app.clickField("A");
        app.pressWhen(test.sent, "Ctrl+Pause");
        clickButton();
        EXPECT_EQ(app.takeMessage(), "The script BUTTONGO was stopped.");
        const std::string atTheStop = app.editText();
        EXPECT_THAT(atTheStop, testing::MatchesRegex(test.typed));

        // Nothing more arrives: what the user types goes where they type it, and the field keeps what it had.
        app.type("\tcd\t");
        EXPECT_EQ(app.value("A"), atTheStop);
        EXPECT_EQ(app.value("B"), "cd");
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        app.saveAs("Typing" + std::to_string(++saved) + ".VFM");
        app.pick(command::closeForm);
        app.openForm("Typing" + std::to_string(saved) + ".VFM");
        EXPECT_EQ(app.value("A"), atTheStop);
    }
}

TEST_F(ScriptStop, TheKeyDropsTheKeysThatAnEndedScriptLeftToBeTyped) {
    app.newForm(Template("Left").field("A", anyValue().afterEdit("SendKeys \"{x 500}\"")).field("B"));
    app.clickField("A");
    app.type("1");
    app.pressWhen([this] { return app.fieldInEdit() == "B" && app.editText().size() > 20; }, "Ctrl+Pause Y");
    app.type("\t");
    EXPECT_THAT(app.takeMessages(), IsEmpty());
    const std::string atTheStop = app.editText();
    EXPECT_THAT(atTheStop, testing::MatchesRegex("x+"));
    EXPECT_LT(atTheStop.size(), 500);

    // Nothing more arrives, and the field takes keys again.
    app.type("z\t");
    EXPECT_EQ(app.value("B"), atTheStop + "z");
}

TEST_F(ScriptStop, AClickWhileAScriptTypesWaitsForItsEndAndGoesWithItsStop) {
    struct Case {
        const char* how;
        std::string script;
        bool stop;
        const char* inA;
        const char* inB;
    };
    // More keys than wait to be played at once: the script waits for them.
    const std::string many = "For N = 1 To 1100\nSendKeys \"x\"\nNext";
    const Case cases[] = {
        {"to its end", many, false, "x{1100}", "cd"},
        {"without end, stopped", "Do\nSendKeys \"x\"\nLoop", true, "x+", ""},
    };
    int saved = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.how);
        app.restart();
        app.newForm(Template("Clicked").field("A").field("B").button("Go", "Go", test.script));
        app.clickField("A");
        app.doWhen([this] { return app.editText().size() > 50; },
                   [this] {
                       app.clickAtOnce(app.display(), app.pixelOfField("B"));
                       app.pressAtOnce("C D");
                   });
        if (test.stop) app.pressWhen([this] { return app.editText().size() > 100; }, "Ctrl+Pause");
        clickButton();
        EXPECT_EQ(app.takeMessage(), test.stop ? "The script BUTTONGO was stopped." : "");
        EXPECT_TRUE(app.waitUntil([&] { return app.fieldInEdit() == (test.stop ? "A" : "B"); }));
        app.type("\t");
        EXPECT_THAT(app.value("A"), testing::MatchesRegex(test.inA));
        EXPECT_EQ(app.value("B"), test.inB);
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        app.saveAs("Clicked" + std::to_string(++saved) + ".VFM");
    }
}

TEST_F(ScriptStop, TheStoppedScriptLeavesUndoAsAScriptThatEndedThere) {
    const std::string changes = "A.Value = 1\nB.Value = 2\n";
    const auto undone = [&](const std::string& name, const std::string& script, bool stop) {
        app.newForm(Template(name).field("A").field("B").button("Go", "Go", script));
        app.enter("A", "0");
        if (stop) app.pressWhen(shows(name, "B", "2"), "Ctrl+Pause");
        app.clickButton(app.display(), "Go");
        EXPECT_EQ(app.takeMessage(), stop ? "The script BUTTONGO was stopped." : "");
        EXPECT_EQ(app.value("A") + app.value("B"), "12");
        app.pick(command::undo);
        return app.value("A") + "|" + app.value("B");
    };
    EXPECT_EQ(undone("Stopped", changes + "Do\nLoop", true), undone("Ended", changes, false));
}

TEST_F(ScriptStop, KeysTypedWhileAShortScriptRunsAreHandledAfterIt) {
    // The formula works for a third of a second, by the clock, and writes B when it has begun.
    const std::string formula =
        "B.Value = \"working\"\nT = Timer\nDo\nLoop Until Timer - T > 0.3 Or Timer < T\n"
        "B.Value = A.Value & \"!\"";
    app.newForm(Template("Quick").field("A").field("C").field("B", anyValue().formula(formula)));
    app.clickField("A");
    app.type("ok");
    app.pressWhen(shows("Quick", "B", "working"), "X Y");
    app.type("\t");
    EXPECT_EQ(app.value("B"), "ok!");
    EXPECT_TRUE(app.waitUntil([&] { return app.editText() == "xy"; }));
    EXPECT_EQ(app.fieldInEdit(), "C");
    EXPECT_THAT(app.takeMessages(), IsEmpty());
}

TEST_F(ScriptStop, KeysTypedWhileTheOpenScriptIsBusyReachTheFirstFieldAfterItUnlessItIsStopped) {
    struct Case {
        const char* how;
        /// Pressed after the letters.
        const char* then;
        const char* message;
        const char* inA;
    };
    const Case cases[] = {
        {"to its end", "", "", "abcdefghij"},
        {"stopped", " Ctrl+Pause", "The script FORMOPENSCRIPT was stopped.", ""},
    };
    int saved = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.how);
        app.restart();
        // As a look-up on a slow server: it ends when told, after it has counted as busy.
        const platform::Path answered = app.path("answered" + std::to_string(++saved));
        const std::string file = "Slow" + std::to_string(saved) + ".VFM";
        app.newForm(Template("Slow").field("A").field("B").script(
            FormScript::open, "Do\nLoop Until Dir$(\"" + answered.native() + "\") <> \"\""));
        app.saveAs(file);
        app.pick(command::closeForm);
        app.doWhen(isBusy, [&] {
            app.pressAtOnce(std::string("A B C D E F G H I J") + test.then);
            EXPECT_TRUE(platform::writeFile(answered, ""));
        });
        app.openForm(file);
        EXPECT_EQ(app.takeMessage(), test.message);
        EXPECT_TRUE(app.waitUntil([&] { return app.editText().size() >= std::strlen(test.inA); }));
        app.type("k\t");
        EXPECT_EQ(app.value("A"), test.inA + std::string("k"));
        EXPECT_THAT(app.takeMessages(), IsEmpty());
    }
}

TEST_F(ScriptStop, AScriptThatIsBusyShowsTheWaitCursorAndSaysHowToStopIt) {
    // The second waits for its keys again and again.
    for (const char* loop : {"Do\nLoop", "Do\nSendKeys \"x\"\nLoop"}) {
        SCOPED_TRACE(loop);
        app.restart();
        app.newForm(Template("Watched").field("A").field("B").button("Go", "Go", std::string("B.Value = 1\n") + loop));
        app.clickField("A");
        const auto look = [&] {
            return theStatusBar()->cellText(_COMMENTBUTTON) + (platform::isWaitCursorShown() ? ", wait cursor" : "");
        };
        // What shows at each look from the second second of the script on, until its third.
        constexpr uint64_t from = 2000, until = 3000;
        std::optional<uint64_t> begun;
        std::vector<std::string> shown;
        app.pressWhen(
            [&] {
                if (!begun && app.value("B") == "1") begun = platform::tickCount();
                const uint64_t running = begun ? platform::tickCount() - *begun : 0;
                if (running >= from) shown.push_back(look());
                return running >= until;
            },
            "Ctrl+Pause");
        clickButton();
        EXPECT_EQ(app.takeMessage(), "The script BUTTONGO was stopped.");
        EXPECT_THAT(shown, Not(IsEmpty()));
        EXPECT_THAT(shown, Each(std::string("Script running: Ctrl+Break stops it, wait cursor")));
        EXPECT_THAT(look(), Not(HasSubstr("Script running")));
        EXPECT_FALSE(platform::isWaitCursorShown());
    }
}

TEST_F(ScriptStop, ScriptsThatYieldOrAskStillWorkAndCanBeStopped) {
    app.newForm(Template("Loops")
                    .field("A")
                    .button("Ask", "Ask", "Print MessageBox(\"Sure?\", 4, \"Check\")")
                    .button("Spin", "Spin", "A.Value = \"spinning\"\nDo\nYield\nLoop"));
    app.answer("Yes");
    clickButton("Ask");
    EXPECT_THAT(app.takeMessages(), ElementsAre("Sure?", " 6 "));

    app.pressWhen(shows("Loops", "A", "spinning"), "Ctrl+Pause");
    clickButton("Spin");
    EXPECT_EQ(app.takeMessage(), "The script BUTTONSPIN was stopped.");
}

}  // namespace
}  // namespace test
