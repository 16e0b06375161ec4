// Keys that a script sends and waits for, wherever the script runs: they go where they would go had it not waited,
// and what the user does meanwhile follows them.

#include <string>

#include "filler/connect/scripting/script_stop.h"
#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

using KeyPlayback = ScriptedFormTest;

/// Counts the runs of the script on the second page, out of the way of the keys.
const std::string counted = "Runs.Value = Runs.Value & \"I\"\n";

/// Sends "hello" and a Tab, waiting for them, or more keys than the queue holds, which waits too.
struct Sending {
    const char* how;
    std::string script;
    std::string typed;
};

std::vector<Sending> sendings() {
    return {{"waiting", "SendKeys \"hello{TAB}\", True", "hello"},
            {"more than the queue holds", "SendKeys \"{x 1024}hello{TAB}\"", std::string(1024, 'x') + "hello"}};
}

Template entryForm(std::string name, Field a, Field b, Field d = anyValue()) {
    return Template(std::move(name))
        .field("Fa", std::move(a))
        .field("Fb", std::move(b))
        .field("Fc")
        .field("Fd", std::move(d))
        .page()
        .field("Fp")
        .field("Runs");
}

TEST_F(KeyPlayback, KeysOfAScriptOfAnEntryAreTypedWhereTheTabGoes) {
    for (const Sending& sending : sendings()) {
        struct Case {
            const char* how;
            Template design;
            /// A formula that counted its runs would depend on the count.
            const char* runs;
        };
        const std::string keys = counted + sending.script;
        const Case cases[] = {
            {"after the edit", entryForm("After", anyValue().afterEdit(keys), anyValue()), "I"},
            {"before the edit", entryForm("Before", anyValue(), anyValue().beforeEdit(keys)), "I"},
            {"in a formula",
             entryForm("Formula", anyValue(), anyValue(), anyValue().formula("Fd.Value = Fa.Value\n" + sending.script)),
             ""},
        };
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(sending.how) + ", " + test.how);
            app.restart();
            app.newForm(test.design);
            app.clickField("Fa");
            app.type("a\tXY");
            EXPECT_EQ(app.fieldInEdit(), "Fc");
            app.type("\t");
            EXPECT_EQ(app.value("Fa"), "a");
            EXPECT_EQ(app.value("Fb"), sending.typed);
            EXPECT_EQ(app.value("Fc"), "XY");
            EXPECT_EQ(app.value("Fp"), "");
            EXPECT_EQ(app.value("Runs"), test.runs);
            EXPECT_EQ(app.pageNumber(), 1);
            EXPECT_THAT(app.takeMessages(), IsEmpty());
        }
    }
}

TEST_F(KeyPlayback, KeysOfTheSaveScriptComeAfterTheSave) {
    int saved = 0;
    for (const Sending& sending : sendings()) {
        SCOPED_TRACE(sending.how);
        const std::string file = "Saved" + std::to_string(++saved) + ".VFM";
        app.newForm(Template("Save").field("Fa").field("Fb").script(FormScript::save, sending.script));
        app.clickField("Fa");
        app.type("abc");
        app.answerFileDialog(app.path(file).native());
        app.press("Ctrl+S");
        // The entry goes on after the save, and the keys with it.
        EXPECT_EQ(app.value("Fa"), "abc" + sending.typed);
        EXPECT_EQ(app.fieldInEdit(), "Fb");
        app.answer("No");
        app.pick(command::closeForm);
        EXPECT_EQ(app.takeMessage(), "Save Form " + file + " before closing?");
        app.openForm(file);
        EXPECT_EQ(app.value("Fa"), "abc");
        EXPECT_THAT(app.takeMessages(), IsEmpty());
        app.pick(command::closeForm);
    }
}

TEST_F(KeyPlayback, KeysOfTheOpenAndNewFormScriptsGoToTheFieldThatTheyEdit) {
    int opened = 0;
    for (const FormScript kind : {FormScript::open, FormScript::newForm}) {
        for (const Sending& sending : sendings()) {
            SCOPED_TRACE(std::string(sending.how) + (kind == FormScript::open ? ", opened" : ", new"));
            const std::string file = "Opened" + std::to_string(++opened) + ".VFM";
            const Template design = Template("Open" + std::to_string(opened))
                                        .field("Fa")
                                        .field("Fb")
                                        .field("Fc")
                                        .script(kind, "Fb.Edit\n" + sending.script);
            int command = command::newForm;
            platform::Path chosen = design.write(app.path(design.name() + ".VTM"));
            if (kind == FormScript::open) {
                app.newForm(design);
                app.saveAs(file);
                app.pick(command::closeForm);
                command = command::openForm;
                chosen = app.path(file);
            }
            // Typed at once, with the Enter that opens the form.
            app.answerFileDialog(chosen.native(), "XY");
            app.command(command);
            EXPECT_EQ(app.fieldInEdit(), "Fc");
            app.type("\t");
            EXPECT_EQ(app.value("Fa"), "");
            EXPECT_EQ(app.value("Fb"), sending.typed);
            EXPECT_EQ(app.value("Fc"), "XY");
            EXPECT_THAT(app.takeMessages(), IsEmpty());
            app.answer("No");
            app.pick(command::closeForm);
            app.takeMessages();
        }
    }
}

/// 300 numbers, each sent and waited for, go into the first field; the user's click, Tab and letters follow them.
class WaitingLoop : public KeyPlayback {
protected:
    static constexpr int numbers = 300;
    /// The user types "QRST" so many times, a letter at each step.
    static constexpr int rounds = 5;
    const std::string loop = "Target.Edit\nFor I = 1 To 300: SendKeys CStr(I) & \"|\", True: Next";

    static std::string userLetters() {
        std::string typed;
        for (int round = 0; round < rounds; ++round) typed += "QRST";
        return typed;
    }

    static std::string sent() {
        std::string all;
        for (int number = 1; number <= numbers; ++number) all += std::to_string(number) + "|";
        return all;
    }

    Template design(std::string name) const {
        return Template(std::move(name)).field("Target").field("Other").field("Last");
    }

    struct Case {
        const char* how;
        /// What the user does, one step at each of several looks at the events while the numbers are typed: a chord,
        /// or a click into the last field.
        std::vector<std::string> steps;
        /// Where the letters go.
        const char* field;
    };

    std::vector<Case> cases() const {
        std::vector<std::string> letters;
        for (int round = 0; round < rounds; ++round) {
            for (const char* letter : {"Shift+Q", "Shift+R", "Shift+S", "Shift+T"}) letters.emplace_back(letter);
        }
        const auto after = [&](std::string first) {
            std::vector<std::string> steps = {std::move(first)};
            steps.insert(steps.end(), letters.begin(), letters.end());
            return steps;
        };
        return {{"letters", letters, "Target"},
                {"a click and letters", after("click"), "Last"},
                {"a Tab and letters", after("Tab"), "Other"}};
    }

    /// The first step may come while the script runs.
    void userActs(const Case& test) {
        constexpr size_t first = 100, apart = 40;
        size_t typed = first;
        for (const std::string& step : test.steps) {
            const bool isFirst = typed == first;
            app.doWhen(
                [=, this] {
                    return (isFirst && scriptRuns()) ||
                           (app.hasForm() && app.fieldInEdit() == "Target" && app.editText().size() > typed);
                },
                [=, this] {
                    step == "click" ? app.clickAtOnce(app.display(), app.pixelOfField("Last")) : app.pressAtOnce(step);
                });
            typed += apart;
        }
    }

    void expectNumbersThenTheUser(const Case& test) {
        EXPECT_TRUE(app.waitUntil([&] {
            return app.fieldInEdit() == test.field && app.editText().ends_with(userLetters());
        })) << app.fieldInEdit()
            << " [" << app.editText() << "] " << app.value("Target") << " / " << app.value("Other") << " / "
            << app.value("Last");
        app.type("\t");
        for (const char* field : {"Target", "Other", "Last"}) {
            SCOPED_TRACE(field);
            const std::string typed = field == std::string_view(test.field) ? userLetters() : "";
            EXPECT_EQ(app.value(field), (field == std::string_view("Target") ? sent() : "") + typed);
        }
        EXPECT_THAT(app.takeMessages(), IsEmpty());
    }
};

TEST_F(WaitingLoop, FromAButton) {
    for (const Case& test : cases()) {
        SCOPED_TRACE(test.how);
        app.restart();
        app.newForm(design("Button").button("Go", "Go", loop));
        userActs(test);
        clickButton();
        expectNumbersThenTheUser(test);
    }
}

TEST_F(WaitingLoop, FromTheOpenScript) {
    int opened = 0;
    for (const Case& test : cases()) {
        SCOPED_TRACE(test.how);
        app.restart();
        const std::string file = "Loop" + std::to_string(++opened) + ".VFM";
        app.newForm(design("Open").script(FormScript::open, loop));
        app.saveAs(file);
        app.pick(command::closeForm);
        userActs(test);
        app.openForm(file);
        expectNumbersThenTheUser(test);
    }
}

}  // namespace
}  // namespace test
