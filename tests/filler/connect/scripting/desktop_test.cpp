// What scripts do with keys, dialogs and windows.

#include "platform/gui/application.h"
#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

using ScriptDesktop = ScriptedFormTest;

TEST_F(ScriptDesktop, KeysAreTypedInOrderAndAScriptMayWaitForThem) {
    const Template design =
        Template("Keys").field("A").field("B", anyValue().afterEdit("Yield\nC.Value = 1")).field("C");
    // Shift applies to the group and then to the 1, giving "ABc!". Two steps left put \xE9 before
    // the c, and the Tab ends A. In B, "two" loses its last letter, and the second Tab raises a
    // script that yields before it sets C to 1. The expected text is split in two because a c
    // right after \xE9 would be read as another hexadecimal digit.
    EXPECT_THAT(run("A.Edit\nSendKeys \"+(ab)c+1\"\nSendKeys \"{LEFT 2}\xE9{TAB}two{BS}{TAB}\", TRUE\n"
                    "Print A.Value & B.Value & C.Value",
                    design),
                ElementsAre("AB\xE9"
                            "c!tw1"));
}

TEST_F(ScriptDesktop, WhatTheUserDoesWhileSentKeysWaitComesAfterThemInOrder) {
    // Sends 300 keys as the edit of A ends, and types them into B.
    const std::string sends = "For I = 0 To 99: SendKeys Right$(\"0\" & CStr(I), 2) & \"|\": Next";
    std::string sent;
    // Builds the same text as the script, "00|01|" up to "99|", which is 300 characters. As every
    // group differs, a lost or misplaced key shows up in the comparison.
    for (int count = 0; count < 100; ++count) sent += std::to_string(count / 10) + std::to_string(count % 10) + "|";
    // True once more than 150 of the 300 characters are in B, so that what the user does falls in
    // the middle of the playing.
    const auto playing = [&] { return app.fieldInEdit() == "B" && app.editText().size() > sent.size() / 2; };
    struct Case {
        const char* how;
        /// Leaves A and acts; the sent keys go into B.
        std::function<void()> act;
        const char* inB;
        const char* inC;
    };
    const Case cases[] = {
        {"typed with the Tab that sets the script off", [&] { app.typeAhead("\tXYZ"); }, "XYZ", ""},
        {"typed while they are played",
         [&] {
             // Set up before the Tab, which sets the script off.
             app.pressWhen(playing, "Shift+X Shift+Y Shift+Z");
             app.type("\t");
         },
         "XYZ", ""},
        {"a click and keys while they are played",
         [&] {
             app.doWhen(playing, [&] {
                 // The click has to wait its turn like the keys. If it acted at once, the rest of
                 // the sent keys would land in C.
                 app.clickAtOnce(app.display(), app.pixelOfField("C"));
                 app.pressAtOnce("Shift+X Shift+Y Shift+Z");
             });
             app.type("\t");
         },
         "", "XYZ"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.how);
        app.restart();
        app.newForm(Template("Ahead").field("A", anyValue().afterEdit(sends)).field("B").field("C"));
        app.clickField("A");
        app.type("1");
        test.act();
        // Counts 303 characters wherever they are: all in B's edit, or 300 entered in B and three
        // in the edit of C.
        EXPECT_TRUE(app.waitUntil([&] { return app.value("B").size() + app.editText().size() >= sent.size() + 3; }));
        // Enters what is still in edit, so that the values can be compared.
        app.type("\t");
        EXPECT_EQ(app.value("B"), sent + test.inB);
        EXPECT_EQ(app.value("C"), test.inC);
        EXPECT_THAT(app.takeMessages(), IsEmpty());
    }
}

TEST_F(ScriptDesktop, AShortcutPressedWhileSentKeysWaitActsAfterThem) {
    // The program's own accelerator, and the letters of a menu, which the toolkit takes as shortcuts.
    int saved = 0;
    for (const char* keys : {"Ctrl+S", "Alt+F S"}) {
        SCOPED_TRACE(keys);
        // Each round saves to a name of its own, Held1.VFM and then Held2.VFM, so the second
        // cannot read the file of the first.
        const std::string file = "Held" + std::to_string(++saved) + ".VFM";
        app.restart();
        app.newForm(Template("Held").field("A", anyValue().afterEdit("SendKeys \"{x 300}\"")).field("B"));
        app.clickField("A");
        app.type("1");
        // Pressed after more than 100 of the 300 letters, while many are still to come.
        app.pressWhen([this] { return app.fieldInEdit() == "B" && app.editText().size() > 100; }, keys);
        app.answerFileDialog(app.path(file).native());
        app.type("\t");
        // The save is over when the form no longer counts as modified. Closing before that could
        // raise a question.
        EXPECT_TRUE(app.waitUntil([this] { return !app.form().modified; }));
        app.pick(command::closeForm);
        app.openForm(file);
        // Read from the file and not from the open form: a save that had overtaken the keys would
        // have stored fewer than 300 letters.
        EXPECT_EQ(app.value("B"), std::string(300, 'x'));
        EXPECT_THAT(app.takeMessages(), IsEmpty());
    }
}

TEST_F(ScriptDesktop, KeysWorkAcceleratorsMenusHelpAndDialogs) {
    // Help needs A in edit, so that F1 has a field to explain. In "%ti" the T opens Tools, and the
    // i is the letter marked in "T&idy".
    app.newForm(Template("Keys")
                    .field("A", anyValue().help("Any value"))
                    .menuItem("&Tools", "Tidy", "T&idy", "A.Value = \"tidy\"")
                    .button("Help", "Help", "A.Edit\nSendKeys \"{F1}\", TRUE")
                    .button("Menu", "Menu", "SendKeys \"%ti\", TRUE")
                    .button("Go", "Go", "SendKeys \"^s\", TRUE"));
    clickButton("Help");
    EXPECT_EQ(app.takeMessage(), "Any value");
    clickButton("Menu");
    EXPECT_EQ(app.value("A"), "tidy");
    // The script waits for its keys, and so for the file dialog that they open. The answer must be
    // ready before the click.
    app.answerFileDialog(app.path("Saved.VFM").native());
    clickButton();
    EXPECT_FALSE(app.form().modified);
}

TEST_F(ScriptDesktop, KeysSentAheadFillInTheNextDialog) {
    app.newForm(Template("Ahead").button("Go", "Go", "SendKeys \"Ann~\"\nPrint InputBox$(\"Who?\", \"Ask\")"));
    // Presses nothing and only waits for the dialog to go, so both the name and the Enter, written
    // as ~, must come from the keys sent before the dialog existed.
    app.onDialog("Ask", [&](platform::Dialog& dialog) { app.waitUntil([&] { return !dialog.isShown(); }); });
    clickButton();
    EXPECT_EQ(app.takeMessage(), "Ann");
}

TEST_F(ScriptDesktop, ADestructorAndTheTerminateProcedureMayWaitForKeysToo) {
    const std::string waits = "SendKeys \"{F5}\", TRUE\nPrint \"played\"\n";
    const std::string procedures =
        "Class C\nSub Delete\n" + waits + "End Sub\nEnd Class\nSub Terminate\n" + waits + "End Sub";
    run("Dim Made As New C", Template("Ends").procedures(procedures));
    clickButton();
    app.pick(command::closeForm);
    // One message comes from the destructor of Made when the script ends, the other from Terminate
    // as the form closes.
    EXPECT_THAT(app.takeMessages(), ElementsAre("played", "played"));
}

TEST_F(ScriptDesktop, BoxesGiveTheUsersAnswer) {
    app.newForm(Template("Ask").button("Go", "Go", R"(Beep
        Print MessageBox("Sure?", 4, "Check") & "[" & InputBox$("Who?", "Ask", "Ann") & "]")"));
    app.answer("No");
    app.onDialog("Ask", [&](platform::Dialog& dialog) { app.clickButton(dialog, "Cancel"); });
    clickButton();
    // No gives 7. Cancel gives an empty text between the brackets and not the proposed "Ann".
    EXPECT_THAT(app.takeMessages(), ElementsAre("Sure?", "7[]"));
    EXPECT_GE(app.takeBeeps(), 1);
}

TEST_F(ScriptDesktop, EscAnswersAnOnlyOkAndNotAQuestionWithoutCancel) {
    app.newForm(Template("Ask").button("Go", "Go", R"(Print MessageBox("Done") & MessageBox("Sure?", 4))"));
    // The two handlers serve the two boxes in order. Esc closes the first, which has only OK, but
    // must leave the second open until No is clicked.
    app.onDialog("MSGBOX", [&](platform::Dialog&) { app.press("Esc"); });
    app.onDialog("MSGBOX", [&](platform::Dialog& box) {
        app.press("Esc");
        ASSERT_TRUE(box.isShown());
        app.clickButton(box, "No");
    });
    clickButton();
    // The answers 1 for OK and 7 for No, joined as text.
    EXPECT_THAT(app.takeMessages(), ElementsAre("Done", "Sure?", "17"));
}

TEST_F(ScriptDesktop, AScriptActivatesOnlyTheProgramsOwnWindows) {
    app.newForm(Template("First"));
    app.saveAs("First.VFM");
    // The names match whatever their case. Only the third statement may fail, so there is exactly
    // one message, and the first form being current afterwards shows that the second statement
    // worked.
    EXPECT_THAT(run("ActivateApp \"vireo forms\"\nActivateApp \"first.vfm\"\nActivateApp \"Terminal\""),
                ElementsAre(HasSubstr("Illegal function call")));
    EXPECT_EQ(app.form().GETNAME(), "First");
}

TEST_F(ScriptDesktop, AScriptReadsTheCommandLine) {
    // The script runs as the program starts with this template, and it sees the arguments joined
    // by a space, with the path in its stored form.
    const platform::Path file =
        Template("Args").script(FormScript::newForm, "Print Command$").write(app.path("Args.VTM"));
    ASSERT_TRUE(app.restart({"/F", file.native()}));
    EXPECT_EQ(app.takeMessage(), "/F " + file.stored());
}

TEST_F(ScriptDesktop, AScriptThatYieldsForEverEndsWithTheProgram) {
    app.newForm(Template("Endless").button("Go", "Go", "Beep\nDo\nYield\nLoop"));
    // Posts itself again until the Beep shows that the script has started, then quits from inside
    // one of its Yields. It refers to itself, so it has to be a named function that outlives the
    // loop.
    std::function<void()> quitOnceRunning = [&] {
        app.takeBeeps() > 0 ? platform::quit() : app.frame().post(quitOnceRunning);
    };
    app.frame().post([&] {
        // Posted before the click, because the click does not return while the script loops.
        app.frame().post(quitOnceRunning);
        clickButton();
    });
    app.settle();
    EXPECT_FALSE(app.running());
}

}  // namespace
}  // namespace test
