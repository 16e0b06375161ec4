// An entry that a command takes in goes on afterwards, where it stood.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/scoped.h"
#include "fcore/text/window/mdi_container.h"
#include "filler/document/host/commands.h"
#include "filler/shell/bars/status_bar.h"
#include "filler/shell/printing/print_options.h"
#include "filler/shell/window/form_state.h"
#include "platform/bars/status_bar.h"
#include "platform/gui/dialog.h"
#include "tests/support/filler.h"

namespace vireo {
namespace {

using namespace samples;
using platform::Dialog;

/// Where an entry stands when a command comes, and what is typed after it.
struct Start {
    // Goes into the trace together with the name of the case, to tell which pair failed.
    const char* name;
    const char* field;
    const char* typed;
    // Keys pressed after the typing, to place the caret or select text before the command comes.
    std::vector<const char*> moves;
    // Typed directly after the command, with no click in between, so it shows where the keyboard
    // and the caret are.
    const char* more;
    // The value after Tab, in the form in which the field shows it.
    const char* whole;
    // Leaves out the check of the field in edit and the cases with placesByClick.
    bool comboBox = false;
};

class EntryAcrossCommands : public test::FillerTest {
protected:
    /// Types, carries out each command of the menus and the tool bar, and types on, from each start.
    void walkCommands(const std::vector<Start>& starts);
};

// Builds two saved forms once, then runs each start with each case in a restarted application. A
// pair types, moves the caret, runs the command, types on and leaves with Tab; the value shows
// whether the entry went on in place. A new case belongs in the table below and has to end with
// the first page of Order.VFM shown.
void EntryAcrossCommands::walkCommands(const std::vector<Start>& starts) {
    // Has to be a named object: a temporary would end with this statement instead of lasting for
    // the whole walk.
    const Scoped noHalt(_HALTPRINTPAGE, false);
    // Holds a field for each kind of start, and a second page for the cases that turn pages.
    app.newForm(Template("Order")
                    .field("Name")
                    .field("City")
                    .field("Amount", money())
                    .field("Town", comboBox({"Oslo"}).editable())
                    .table("T", {.columns = {{}}, .rows = 2})
                    .page()
                    .field("More"));
    app.saveAs("Order.VFM");
    // Each case starts from the form as it was first saved, since some cases save what was typed.
    std::filesystem::copy_file(app.path("Order.VFM").native(), app.path("First.VFM").native());
    // A second form, so that Ctrl+F6 has another window to go to.
    app.newForm(Template("Other").field("Note"));
    app.saveAs("Other.VFM");
    const auto button = [&](std::string_view dialog, std::string_view caption) {
        // The caption is captured by copy because the handler runs after this lambda has returned,
        // when a reference to its parameter would dangle.
        app.onDialog(dialog, [&, caption](Dialog& shown) { app.clickButton(shown, caption); });
    };
    const std::string pdf = app.path("Printed.pdf").native();
    // The field of the entry, which a click with a tool goes back into.
    std::string entryField;
    // Prepares for the question before act() raises it. Esc has to work like Cancel and leave the
    // form open.
    const auto escapeQuestion = [&](const std::function<void()>& act) {
        app.onDialog("MESSAGE", [&](Dialog&) { app.press("Esc"); });
        act();
    };
    // The second argument is either the word "click", for a click into the field of the entry, or
    // the name of a key that gives the tool up.
    const auto toolThen = [&](int tool, std::string_view leave) {
        app.pick(tool);
        leave == "click" ? app.clickField(entryField) : app.press(leave);
    };
    const auto clickStatusCell = [&](int cell) {
        app.click(*theStatusBar(), theStatusBar()->cellBounds(cell).centre());
    };

    // The actions hold the lambdas and strings above by reference, so a Case must not outlive this
    // call.
    struct Case {
        const char* name;
        std::function<void()> act;
        /// A click with the tool on a field places what the tool makes, but a combo box takes the click itself.
        bool placesByClick = false;
    };
    const Case cases[] = {
        {"Ctrl+S", [&] { app.press("Ctrl+S"); }},
        {"Save As",
         [&] {
             // The file's name is lined up first, since pick() runs the dialog.
             app.answerFileDialog(app.path("Copy.VFM").native());
             app.pick("File|Save As");
         }},
        {"Save As cancelled",
         [&] {
             app.onDialog("FILEDIALOG", [&](Dialog& dialog) { app.clickButton(dialog, "Cancel"); });
             app.pick("File|Save As");
         }},
        {"the Save icon", [&] { app.command(command::save); }},
        {"Preferences, OK",
         [&] {
             button("FILLERPREFERENCES", "OK");
             app.pick(command::preferences);
         }},
        {"Preferences, Cancel",
         [&] {
             button("FILLERPREFERENCES", "Cancel");
             app.pick(command::preferences);
         }},
        {"Print, Esc",
         [&] {
             app.onDialog("PRINT", [&](Dialog&) { app.press("Esc"); });
             app.pick("File|Print");
         }},
        {"Print to a file",
         [&] {
             // Two dialogs follow each other here, the print dialog and then the one for the file,
             // and both are prepared for before the command.
             button("PRINT", "OK");
             app.answerFileDialog(pdf);
             app.pick("File|Print");
         }},
        {"the Print icon",
         [&] {
             button("PRINT", "Cancel");
             app.command(command::print);
         }},
        {"Send/Route with its login cancelled",
         [&] {
             button("Mail Login", "Cancel");
             app.pick("Form|Send/Route");
         }},
        {"Copy Form", [&] { app.pick(command::copyForm); }},
        {"Go To Page to the page shown", [&] { app.pick(command::firstGoToPage); }},
        {"Clear Form and Undo",
         [&] {
             // Clearing takes the entry away with the rest and undo brings it back; the typing has
             // to go on in the restored text.
             app.answer("Yes");
             app.pick(command::clearForm);
             app.pick(command::undo);
         }},
        {"Next Page and Previous Page",
         [&] {
             app.pick(command::nextPage);
             app.pick(command::previousPage);
         }},
        {"Go To Page 2 and 1",
         [&] {
             // The ids of the pages follow each other: firstGoToPage is page 1, and one more is
             // page 2.
             app.pick(command::firstGoToPage + 1);
             app.pick(command::firstGoToPage);
         }},
        {"New Page and back",
         [&] {
             // The new page is shown at once, so the way back to the entry is part of the case.
             app.pick(command::newPage);
             app.pick(command::firstGoToPage);
         }},
        {"another form and back", [&] { app.press("Ctrl+F6", 2); }},
        {"Print Setup",
         [&] {
             button("PRINTSETUP", "Cancel");
             app.pick("File|Print Setup");
         }},
        {"Doc Info",
         [&] {
             button("DOCINFO", "Cancel");
             app.pick("File|Doc Info");
         }},
        {"About",
         [&] {
             button("ABOUTBOX", "OK");
             app.pick(command::about);
         }},
        {"Zoom In", [&] { app.pick(command::zoomIn); }},
        {"the Edit menu and Esc",
         [&] {
             // The menu is opened and given up without a command, so the entry should merely get
             // the keyboard back.
             app.press("Alt+E");
             app.press("Esc");
         }},
        {"Field Properties and Esc",
         [&] {
             app.pick(command::properties);
             app.press("Esc");
         }},
        {"Alt+L P and Esc",
         [&] {
             app.press("Alt+L");
             app.press("P");
             app.press("Esc");
         }},
        {"the Properties icon and Esc",
         [&] {
             app.command(command::properties);
             app.press("Esc");
         }},
        {"Close Form, Cancel",
         [&] {
             // The typed text is a change that is not saved, so closing asks, and Cancel has to
             // lead back into the entry.
             app.answer("Cancel");
             app.pick("File|Close Form");
         }},
        {"Close Form, Esc", [&] { escapeQuestion([&] { app.pick("File|Close Form"); }); }},
        {"Ctrl+F4, Cancel",
         [&] {
             app.answer("Cancel");
             app.press("Ctrl+F4");
         }},
        {"the window's close button, Cancel",
         [&] {
             app.answer("Cancel");
             // Goes through the window itself instead of a menu or a key, and has to bring up the
             // same question.
             app.close(*app.state().container->window());
         }},
        {"Exit, Cancel",
         [&] {
             app.answer("Cancel");
             app.pick("File|Exit");
         }},
        {"Exit, Esc", [&] { escapeQuestion([&] { app.pick("File|Exit"); }); }},
        {"Close All, Cancel",
         [&] {
             app.answer("Cancel");
             app.pick("Window|Close All");
         }},
        {"Pop Up Note and Esc", [&] { toolThen(command::popupNoteTool, "Esc"); }},
        {"Pop Up Note and a click, Cancel",
         [&] {
             // The click places the note and opens its dialog; Cancel then has to leave both the
             // form and the entry as they were.
             button("EDITPOPUPNOTE", "Cancel");
             toolThen(command::popupNoteTool, "click");
         },
         true},
        {"Red Pen and Esc", [&] { toolThen(command::redPenTool, "Esc"); }},
        {"Red Pen and a click", [&] { toolThen(command::redPenTool, "click"); }},
        {"Rectangle and Esc", [&] { toolThen(command::rectangleTool, "Esc"); }},
        {"Rectangle and a click", [&] { toolThen(command::rectangleTool, "click"); }},
        {"Ellipse and Esc", [&] { toolThen(command::ellipseTool, "Esc"); }},
        {"Ellipse and a click", [&] { toolThen(command::ellipseTool, "click"); }},
        {"Line and Esc", [&] { toolThen(command::lineTool, "Esc"); }},
        {"Line and a click", [&] { toolThen(command::lineTool, "click"); }},
        {"Picture and Esc", [&] { toolThen(command::pictureTool, "Esc"); }},
        {"Picture and a click, Cancel",
         [&] {
             app.onDialog("FILEDIALOG", [&](Dialog& dialog) { app.clickButton(dialog, "Cancel"); });
             toolThen(command::pictureTool, "click");
         },
         true},
        {"Picture", [&] { app.pick("Create|Picture"); }},
        {"Static Text and Esc", [&] { toolThen(command::textTool, "Esc"); }},
        {"Static Text", [&] { app.pick("Create|Static Text"); }},
        {"the status bar's next and previous page",
         [&] {
             // Page 2 and back to page 1, this time by mouse clicks outside the page.
             clickStatusCell(_PAGEDOWNBUTTON);
             clickStatusCell(_PAGEUPBUTTON);
         }},
    };
    for (const Start& start : starts) {
        for (const Case& c : cases) {
            // With a combo box the click would open no dialog, and the handler lined up for it
            // would be left over.
            if (c.placesByClick && start.comboBox) continue;
            SCOPED_TRACE(std::string(c.name) + ", " + start.name);
            // Set before c.act(), because toolThen reads it through its reference at that moment.
            entryField = start.field;
            app.restart();
            // What the cases before saved or printed.
            std::filesystem::remove(app.path("Copy.VFM").native());
            std::filesystem::remove(pdf);
            // Order.VFM exists already, and without the option copy_file would fail instead of
            // replacing it.
            std::filesystem::copy_file(app.path("First.VFM").native(), app.path("Order.VFM").native(),
                                       std::filesystem::copy_options::overwrite_existing);
            app.openForm("Other.VFM");
            // Opened last, so that its window is the one in front and gets the typing.
            app.openForm("Order.VFM");
            // The form opens with the first field selected; another one may hold what a case before saved.
            if (std::string_view(start.field) != "Name") {
                // Selects the whole content, so that what is typed next replaces it.
                app.clickField(start.field);
                app.press("Home");
                app.press("Shift+End");
            }
            app.type(start.typed);
            for (const char* move : start.moves) app.press(move);
            c.act();
            app.type(start.more);
            // The test's view of the keyboard does not reach into a combo box's control.
            if (!start.comboBox) {
                EXPECT_EQ(app.fieldInEdit(), start.field);
            }
            // Tab takes the entry in. The check of the field in edit has to come before it, as the
            // keyboard then moves on.
            app.type("\t");
            EXPECT_EQ(app.value(start.field), start.whole);
        }
    }
}

// The caret at the end of what was typed, and a selection inside it that the next letters replace.
TEST_F(EntryAcrossCommands, TypingGoesOnWhereItStoodInATextField) {
    // In the second start Home and three times Right put the caret after "Ann", and three times
    // Shift+Right select " Sm". Typing "ie Sm" over that gives "Annie Sm" before the "ith" that is
    // left, so "Annie Smith".
    walkCommands({{"at the end", "Name", "Ann", {}, " Smith", "Ann Smith"},
                  {"a selection inside",
                   "Name",
                   "Ann Smith",
                   {"Home", "Right", "Right", "Right", "Shift+Right", "Shift+Right", "Shift+Right"},
                   "ie Sm",
                   "Annie Smith"}});
}

// The digits go on as typed, not in the format that shows what was taken in ("$12.00").
TEST_F(EntryAcrossCommands, TypingGoesOnInTheDigitsOfAnAmount) {
    // "12" and "34" have to join to 1234 before the format is applied. Going on behind the shown
    // "$12.00" would give another amount.
    walkCommands({{"an amount", "Amount", "12", {}, "34", "$1,234.00"}});
}

TEST_F(EntryAcrossCommands, TypingGoesOnInATableCell) {
    walkCommands({{"a table cell", "T_A1", "Ann", {}, " Smith", "Ann Smith"}});
}

TEST_F(EntryAcrossCommands, TypingGoesOnInAnEditableComboBox) {
    // The last value marks the combo box, which shortens the walk by the cases that need a click
    // on the page.
    walkCommands({{"an editable combo box", "Town", "Ann", {}, " Smith", "Ann Smith", true}});
}

TEST_F(EntryAcrossCommands, KeysAfterAScriptTurnsThePageGoToThePageShown) {
    app.newForm(Template("Order")
                    .field("Who")
                    .button("Turn", "Turn", "Dim This As FORM\nSet This = Bind FORM(\"any\")\nThis.GotoPage 2")
                    .page()
                    .field("More"));
    app.clickButton(app.display(), "Turn");
    // With the wrong page shown the typing below would prove nothing, so the test stops here.
    ASSERT_EQ(app.pageNumber(), 2);
    // No field is clicked first: the keys have to find the first field of the page that the script
    // turned to.
    app.type("Ann\t");
    EXPECT_EQ(app.value("More"), "Ann");
}

// The command takes "Ann X" in, and the typing goes on to "Ann XY". One undo has to go back to
// "Ann", the value before the entry, and must not stop at "Ann X".
TEST_F(EntryAcrossCommands, UndoTakesBackTheWholeEntry) {
    app.newForm(Template("Order").field("Name").field("City").page().field("More"));
    app.saveAs("Order.VFM");
    app.newForm(Template("Other").field("Note"));
    app.saveAs("Other.VFM");
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Ctrl+S", [&] { app.press("Ctrl+S"); }},
        {"Next Page and Previous Page",
         [&] {
             app.pick(command::nextPage);
             app.pick(command::previousPage);
         }},
        {"another form and back", [&] { app.press("Ctrl+F6", 2); }},
        {"Rectangle and Esc",
         [&] {
             app.pick(command::rectangleTool);
             app.press("Esc");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.restart();
        app.openForm("Other.VFM");
        app.openForm("Order.VFM");
        // Sets the same value in each round, since the round with Ctrl+S leaves "Ann X" in the
        // file.
        app.enter("Name", "Ann");
        app.clickField("Name");
        // Puts the caret behind "Ann", so that the letters add to the value and do not replace it.
        app.press("End");
        app.type(" X");
        c.act();
        app.type("Y\t");
        ASSERT_EQ(app.value("Name"), "Ann XY");
        app.press("Ctrl+Z");
        EXPECT_EQ(app.value("Name"), "Ann");
    }
}

}  // namespace
}  // namespace vireo
