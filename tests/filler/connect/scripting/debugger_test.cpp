/*
 * Runs form scripts under the debugger and checks which lines it marks, what it shows and that the
 * scripts still finish. A click that starts a script does not return while the script is stopped,
 * so the tests first set up a timer that acts as the user at each break, and only then click. The
 * debugger has to be open before the click, since without it even a Stop statement does not hold
 * the script. The last test needs no break and reads the variables of the module after a run.
 */
#include <deque>

#include "filler/connect/scripting/debugger/code_view.h"
#include "filler/connect/scripting/debugger/script_debugger.h"
#include "filler/connect/scripting/form_module.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "script/vsi.h"
#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

/// A script that has stopped does not return, so this does what the user would do at each break.
class AtBreaks : public platform::Window {
public:
    AtBreaks(Filler& app, std::function<void()> action) : Window(nullptr), app(app), action(std::move(action)) {
        startTimer(0, 1);
    }

    void onTimer(int) override {
        // The program's frame is disabled while a script is stopped, so that is taken as the sign
        // of a break. Ticks at other times do nothing.
        if (!app.frame().isEnabled()) action();
    }

private:
    Filler& app;
    std::function<void()> action;
};

class Debugger : public ScriptedFormTest {
protected:
    // Passes is declared for the whole form, so it keeps its count between calls and is 2 after
    // one run. A is 1 before the Stop and 2 only when the last statement has run, which tells the
    // tests whether a script got to its end.
    Debugger() {
        app.newForm(Template("Steps")
                        .script(FormScript::declarations, "Dim Passes As Integer")
                        .procedures("Sub Helper\nPasses = Passes + 1\nEnd Sub")
                        .field("A")
                        .button("Go", "Go", "A.Value = 1\nYield\nStop\nHelper\nCall Helper\nA.Value = 2"));
    }

    // Needs the debugger to be open, as the result of the search is dereferenced.
    platform::Window& window() { return *app.findWindow("Debugger"); }

    /// Of the tab that is shown.
    std::string markedLine() {
        for (platform::Window* child : window().children()) {
            if (dynamic_cast<CodeView*>(child) && child->isShown()) return child->text();
        }
        return {};
    }

    /// Runs the script, pressing one button at each break. Gives the lines that were marked.
    std::vector<std::string> step(std::deque<std::string> buttons) {
        // The line is noted before the button is pressed, since pressing it moves the mark. When
        // the buttons run out, Continue is pressed at each further break, so a short list cannot
        // leave the script stopped for ever.
        std::vector<std::string> marked;
        const AtBreaks user(app, [&] {
            marked.push_back(markedLine());
            app.clickButton(window(), buttons.empty() ? "Continue" : buttons.front());
            if (!buttons.empty()) buttons.pop_front();
        });
        clickButton();
        return marked;
    }
};

TEST_F(Debugger, StopsMarksTheLineStepsAndContinues) {
    EXPECT_THAT(step({}), IsEmpty());

    app.command(command::scriptDebugger);
    // The first run after the debugger opens is held at its first line. Continue then passes Yield
    // and halts at Stop, Step Over runs the whole of Helper and arrives at Call Helper, and Step
    // Into goes inside it.
    EXPECT_THAT(step({"Continue", "Step Over", "Step Over", "Step Into", "Continue"}),
                ElementsAre("A.Value = 1", "Stop", "Helper", "Call Helper", "Passes = Passes + 1"));
    EXPECT_EQ(app.value("A"), "2");
    EXPECT_EQ(markedLine(), "");
    EXPECT_TRUE(app.frame().isEnabled());
    // A later run is no longer held at its first line, so Stop is the only break.
    EXPECT_THAT(step({}), ElementsAre("Stop"));
}

TEST_F(Debugger, ShowsTheCallsAndClosingItLetsTheScriptGoOn) {
    app.command(command::scriptDebugger);
    const AtBreaks user(app, [&] {
        // Steps until the script is inside Helper, so that there is a call to show. The button
        // clicked after that changes the tab, and markedLine then reads the tab that lists the
        // calls.
        if (markedLine() != "Passes = Passes + 1") return app.clickButton(window(), "Step Into");
        app.click(*app.controls(window(), platform::ControlKind::ownerDrawnButton).at(1));
        EXPECT_EQ(markedLine(), "HELPER");
        app.close(window());
    });
    clickButton();
    EXPECT_EQ(app.value("A"), "2");
    EXPECT_FALSE(ISDEBUGGERVISIBLE());
}

TEST_F(Debugger, StepsThroughKeysThatAreWaitedForAndTheEventsThatTheyRaise) {
    app.command(command::scriptDebugger);
    app.newForm(Template("Keys")
                    .field("A", anyValue().afterEdit("B.Value = A.Value"))
                    .field("B")
                    .button("Go", "Go", "A.Edit\nSendKeys \"ab{TAB}\", TRUE\nBeep"));
    // The script waits inside SendKeys while the Tab ends the edit of A, so the lines of that
    // event come between SendKeys and Beep. Four buttons serve five breaks, and the last one gets
    // Continue.
    EXPECT_THAT(step({"Step Into", "Step Into", "Step Into", "Step Into"}),
                ElementsAre("A.Edit", HasSubstr("SendKeys"), "B.Value = A.Value", "END SUB", "Beep"));
    EXPECT_EQ(app.value("B"), "ab");
}

TEST_F(Debugger, WhatCannotBeSuspendedRunsThroughWhileTheUserSteps) {
    const std::string procedures =
        "Class C\nSub Delete\nPrint \"deleted\"\nEnd Sub\nEnd Class\n"
        "Sub Terminate\nStop\nPrint \"ended\"\nEnd Sub";
    app.newForm(Template("Ends").procedures(procedures).button("Go", "Go", "Dim Made As New C\nBeep"));
    app.command(command::scriptDebugger);
    const AtBreaks user(app, [&] { app.clickButton(window(), "Step Into"); });
    clickButton();
    // The destructor runs when the Go script ends, but Terminate runs only as the form closes, so
    // the timer window has to last beyond this line.
    app.pick(command::closeForm);
    EXPECT_THAT(app.takeMessages(), ElementsAre("deleted", "ended"));
}

TEST_F(Debugger, ShowsAVariablesValueOrClass) {
    clickButton();
    const auto shown = [&](const char* name) {
        VSSVARINFO variable{};
        EXPECT_EQ(VSIDEBUGVARINFO(_SCRIPTINSTANCE, moduleOf(app.form()), name, VSS_MODULE_VARIABLES, 0, &variable),
                  VSI_OK);
        return WRITEDEBUGVALUE(variable);
    };
    // Helper is called twice in a run, so the count is 2. A field has no plain value to show, so
    // its class is given instead.
    EXPECT_THAT(shown("Passes"), HasSubstr("2"));
    EXPECT_EQ(shown("A"), "    FIELD");
}

}  // namespace
}  // namespace test
