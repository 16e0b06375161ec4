/*
 * Checks when opening a filled form runs its scripts unasked, when a question comes first, and how
 * long a script library stays loaded. The fixture's fill writes a filled form to a scratch folder,
 * and its open picks that file through the Open command and returns the messages that came up, so
 * a test can compare messages with what it planted. Scripts give themselves away by printing, or
 * by making a folder. The library gives itself away through two environment variables, which
 * belong to the whole process and are shared by the tests run in it.
 */
#include <cstdlib>

#include "fcore/object/core/property.h"
#include "filler/connect/routing/route.h"
#include "filler/document/form/activation.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/properties/property_ids.h"
#include "platform/system/files.h"
#include "tests/filler/connect/scripting/scripted_form.h"

namespace test {
namespace {

using namespace vireo;
using namespace vireo::samples;

constexpr const char* question = "This form contains scripts from outside your forms folders. Run them?";

class Trust : public ScriptedFormTest {
protected:
    // A test gets a new fixture but not a new process, so values left by an earlier test would
    // upset the checks for an unset variable or for a count of 1.
    Trust() {
        unsetenv("LIBRARY_STARTS");
        unsetenv("LIBRARY_ENDS");
    }

    static Template greeter() { return Template("Greeter").field("A").script(FormScript::open, "Print \"ran\""); }

    // Replaces the form's whole list with this one name. The lambda captures by copy because the
    // template may call it after this function has returned and its parameters are gone.
    static Template withLibrary(Template design, const std::string& name = "test_script_library") {
        return design.with([=](Form& form) { form.scriptLibraries = {name}; });
    }

    /// Writes a filled form without running anything, and gives its name.
    std::string fill(const platform::Path& design, const std::function<void(Form&)>& change = {}) {
        // The change is applied before the copy is written, so it ends up in the file. The file
        // name is fixed: a second call in the same test writes to the same place, so finish with
        // the first form before filling another.
        const Owned<Form> form = makeFilledForm(design);
        if (change) change(*form);
        EXPECT_TRUE(form->writeCopy(inbox / "Mailed.VFM"));
        return (inbox / "Mailed.VFM").native();
    }

    /// The messages that opening a form brings, when the question, if one is expected, is answered so.
    std::vector<std::string> open(const std::string& file, std::string_view answer = {}) {
        // The answers are laid down before the command is picked, because the dialogs come up
        // while it is being carried out. An empty answer prepares nothing for the question, which
        // suits forms that should not bring one.
        app.answerFileDialog(file);
        if (!answer.empty()) app.answer(answer);
        app.pick(command::openForm);
        return app.takeMessages();
    }

    const ScratchFolder elsewhere;
    // Must stay below elsewhere: members are initialised in the order of their declaration, and
    // this one reads the scratch folder's path.
    const platform::Path inbox{elsewhere.path()};
};

TEST_F(Trust, OnlyATemplateInAFormsFolderRunsUnasked) {
    const platform::Path trusted = greeter().write(app.path("Greeter.VTM"));
    // The filled form itself lies in the scratch folder, so it is the place of the template that
    // counts here.
    EXPECT_THAT(open(fill(trusted)), ElementsAre("ran"));
    app.pick(command::closeForm);

    // The template is the same and still in the forms folder, but with includeTemplate set the
    // question comes. After No the script's "ran" is missing.
    EXPECT_THAT(open(fill(trusted, [](Form& form) { form.includeTemplate = true; }), "No"), ElementsAre(question));
    app.pick(command::closeForm);

    ASSERT_TRUE(platform::makeFolders(app.path("below")));
    // A folder below the forms folder does not count as one. After Yes the script runs, so its
    // message follows the question.
    EXPECT_THAT(open(fill(greeter().write(app.path("below") / "Greeter.VTM")), "Yes"), ElementsAre(question, "ran"));
    app.pick(command::closeForm);

    // This template lies outside too, but it has no script, so there is nothing to ask about.
    EXPECT_THAT(open(fill(Template("Plain").field("A").write(inbox / "Plain.VTM"))), IsEmpty());
}

TEST_F(Trust, AScriptInTheFilledFormsOwnSectionIsAskedAbout) {
    // Gives page 1 an execution section copied from its first section. The copy has to be pointed
    // at its page and emptied of graphics, so that the planted button is the only thing in it.
    const auto plantButton = [](Form& form) {
        PAGE& page = *form.GETPAGE(1);
        page.executionSection = Object::copy(page.sections.front().get());
        page.executionSection->superior = &page;
        page.executionSection->graphics.clear();
        ACTIONBUTTON& button = page.executionSection->ADDGRAPHIC(makeOwned<ACTIONBUTTON>());
        button.scripts.push_back(makeOwned<Script>("Planted", 0, "Source AS BUTTON", "Beep", &button));
    };
    // The greeter's own script would run unasked, so the question is due to the button alone. No
    // holds back both: "ran" does not appear either.
    EXPECT_THAT(open(fill(greeter().write(app.path("Greeter.VTM")), plantButton), "No"), ElementsAre(question));
}

TEST_F(Trust, AnEditedRouteMayKeepTheTemplatesScriptsButBringNoOthers) {
    // Builds a new route at each call, so the template's route and the filled form's never share a
    // script object. When the texts agree, it is their content that makes them match.
    const auto routeSaying = [](const std::string& text) {
        Owned<ROUTE> route = makeOwned<ROUTE>();
        ROUTESTOP& stop = route->insertStop(0);
        stop.scripts.push_back(makeOwned<Script>("Arrive", 0, "", "Print \"" + text + '"', &stop));
        return route;
    };
    const platform::Path design =
        greeter().with([&](Form& form) { form.route = routeSaying("arrived"); }).write(app.path("Greeter.VTM"));
    // Both routes say "arrived", so the form's route brings nothing new and is not asked about.
    // With "planted" below, one differing script is enough to bring the question, and No then
    // silences the template's script as well.
    EXPECT_THAT(open(fill(design, [&](Form& form) { form.formRoute = routeSaying("arrived"); })),
                ElementsAre("ran", "arrived"));
    app.pick(command::closeForm);
    EXPECT_THAT(open(fill(design, [&](Form& form) { form.formRoute = routeSaying("planted"); }), "No"),
                ElementsAre(question));
}

TEST_F(Trust, AHostileFormRunsNothingInAPreviewOrAfterNo) {
    const platform::Path witness = inbox / "witness";
    // Making the folder is the trace to look for: if it exists at the end, at least one of the
    // scripts has run.
    const std::string attack = "Dim Task\nMkDir \"" + witness.stored() + "\"\nTask = Shell(\"true\")";
    // The same text hangs on opening, saving, closing, both sides of a field edit and a Terminate
    // procedure, so the steps below give each of them an occasion to run.
    const Template hostile = Template("Hostile")
                                 .field("A", anyValue().beforeEdit(attack).afterEdit(attack))
                                 .script(FormScript::open, attack)
                                 .script(FormScript::save, attack)
                                 .script(FormScript::close, attack)
                                 .procedures("Sub Terminate\n" + attack + "\nEnd Sub");
    const std::string file = fill(withLibrary(hostile).write(inbox / "Hostile.VTM"));
    ASSERT_TRUE(platform::writeFile(app.path("Mailed.VFM"), *platform::readFile(platform::Path(file))));

    // Selecting the copy in the program's folder is what brings the preview. The full name entered
    // afterwards opens the file in the scratch folder instead.
    app.onDialog("Open Form", [&](platform::Dialog& dialog) {
        app.enterFileName(dialog, app.path("").native());
        app.selectFile(dialog, "Mailed.VFM");
        app.enterFileName(dialog, file);
    });
    // Enter takes whatever the dialog offers by default, so the test also requires that the
    // default is not Yes.
    app.onDialog("Vireo Forms", [&](platform::Dialog&) { app.press("Enter"); });
    app.pick(command::openForm);
    // Editing field A would set off its two edit scripts. Saving and closing then do the same for
    // the others, and the check of modified shows that the save really took place.
    app.type("7\t");
    app.pick(command::save);
    EXPECT_FALSE(app.form().modified);
    app.pick(command::closeForm);

    EXPECT_FALSE(platform::exists(witness));
    EXPECT_EQ(getenv("LIBRARY_STARTS"), nullptr);
}

TEST_F(Trust, KeysFromAScriptDoNotAnswerTheQuestion) {
    const std::string file = fill(greeter().write(inbox / "Greeter.VTM"));
    // In SendKeys notation these are Alt+Y, the left arrow and Enter, which could choose Yes if
    // they reached the dialog. They are sent before OpenForm, so they may still be waiting when
    // the question appears.
    app.newForm(Template("Opener").button(
        "Go", "Go", "SendKeys \"%y{LEFT}~\"\nDim Opened As FORM\nSet Opened = OpenForm(\"" + file + "\")"));
    app.onDialog("Vireo Forms", [&](platform::Dialog& dialog) {
        int turns = 0;
        // The condition counts its own calls and holds at the twentieth, which gives waiting keys
        // time to arrive before No is clicked.
        app.waitUntil([&] { return ++turns == 20; });
        app.clickButton(dialog, "No");
    });
    clickButton();
    EXPECT_THAT(app.takeMessages(), ElementsAre(question));
    EXPECT_EQ(app.titles().size(), 2U);
}

TEST_F(Trust, FormsShareALibraryFromTheProgramDirectory) {
    EXPECT_THAT(run("Print Greeting", withLibrary(Template("First"))), ElementsAre("Hello from the library"));
    // The name differs only in case, so it has to find the library that is already loaded: the
    // start count stays at 1. Closing this form must not end the library, since the first one
    // still uses it.
    app.newForm(withLibrary(Template("Second"), "TEST_SCRIPT_LIBRARY"));
    EXPECT_STREQ(getenv("LIBRARY_STARTS"), "1");
    app.pick(command::closeForm);
    EXPECT_EQ(getenv("LIBRARY_ENDS"), nullptr);
    app.pick(command::closeForm);
    EXPECT_STREQ(getenv("LIBRARY_ENDS"), "1");
}

TEST_F(Trust, ALibraryTakenOffTheListStaysAsLongAsTheScriptsThatMayUseIt) {
    app.newForm(Template("Memo").field("A").script(FormScript::open, "Dim Unused"));
    // The list is text with one name to a line, and blank lines around a name do no harm. Neither
    // the other spelling nor the empty list starts the library again or ends it; only closing the
    // form does.
    for (const char* list : {"\r\ntest_script_library\r\n", "TEST_SCRIPT_LIBRARY", ""}) {
        Property libraries{.id = property::scriptLibraries, .text = list};
        app.form().HANDLESETPROPERTY(libraries);
        EXPECT_STREQ(getenv("LIBRARY_STARTS"), "1");
        EXPECT_EQ(getenv("LIBRARY_ENDS"), nullptr);
    }
    app.pick(command::closeForm);
    EXPECT_STREQ(getenv("LIBRARY_ENDS"), "1");
}

TEST_F(Trust, ALibraryNameWithAPathOrOfEightyCharactersIsRefused) {
    const std::string withPath = "./libtest_script_library.so";
    const std::string tooLong(80, 'x');
    app.newForm(withLibrary(Template("Path"), withPath));
    app.newForm(withLibrary(Template("Long"), tooLong));
    // The two names fail with different messages, one from loading and one from the length check,
    // and neither gets as far as starting a library.
    EXPECT_THAT(app.takeMessages(), ElementsAre("Unable to load Script Library " + withPath,
                                                "Library File Name '" + tooLong + "' to Long"));
    EXPECT_EQ(getenv("LIBRARY_STARTS"), nullptr);
}

}  // namespace
}  // namespace test
