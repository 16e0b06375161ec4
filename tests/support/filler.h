#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "filler/document/host/commands.h"
#include "platform/gui/frame_window.h"
#include "platform/system/path.h"
#include "samples/template_builder.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/ui.h"

namespace vireo {
class Form;
class FORMFIELD;
class FormState;
class GRAPHIC;
class Instance;
}  // namespace vireo

namespace test {

/// The real filler, running in the test's process with fresh settings, and a user in front of it. All that a `Ui` can
/// do works on it. Whatever concerns "the form" means that of the active window.
class Filler : public Ui {
public:
    /// Starts with an empty frame. Forms in `folder` are found along the search path.
    Filler();
    ~Filler();

    // The program.

    /// Ends the program without a question and starts it again with the same settings, as from a command line.
    /// False when it does not start.
    bool restart(const std::vector<std::string>& arguments);
    /// The same with an empty frame.
    void restart();
    /// False once the program has been told to end.
    bool running() const;
    platform::MdiFrame& frame() const;
    /// The titles of the form windows, oldest first.
    std::vector<std::string> titles() const;
    std::string status() const;

    using Ui::menuItem;
    using Ui::pick;
    void pick(std::string_view path) { pick(frame(), path); }
    void pick(int command) { pick(frame(), command); }
    /// These fail the test when no menu has the command.
    bool enabled(int command);
    bool checked(int command);
    /// Sends a command as the tool bar does, whether or not a menu has it.
    void command(int id);

    // Files. A name without a folder lies in `folder`.

    platform::Path path(std::string_view name) const;
    /// Writes the template as "NAME.VTM" and starts a form from it with New Form.
    void newForm(const vireo::samples::Template& design);
    /// The same for a sample, such as "Expense Report".
    void newSampleForm(std::string_view name);
    void openForm(std::string_view name);
    void saveAs(std::string_view name);
    /// Saves the form as "Saved.VFM", closes it and opens it again.
    void saveAndReopen();

    // The form. These throw when there is none, or no such field.

    bool hasForm() const;
    vireo::Form& form() const;
    vireo::FormState& state() const;
    /// The window in which its page is drawn.
    platform::Window& display() const;
    int pageNumber() const;

    vireo::FORMFIELD& field(std::string_view name) const;
    /// The field's value as the field shows it.
    std::string value(std::string_view name) const;
    /// The name of the field that has the keyboard, in the editor, a list or among its choices; empty for none.
    std::string fieldInEdit() const;
    /// What the editor holds; empty when none is open.
    std::string editText() const;
    /// Of a list box or a combo box that is on the screen.
    platform::Control& listOf(std::string_view name) const;

    // These turn to the field's page and scroll it into view first.

    void clickField(std::string_view name, Mouse mouse = leftButton);
    /// Clicks a check box or a radio button, counted from 0.
    void clickChoice(std::string_view name, int choice);
    /// Replaces a field's text by typing, and leaves the field with Tab.
    void enter(std::string_view name, std::string_view text);

    // Points of the current page, in the units of the form.

    platform::Point pixelOf(platform::Point onPage) const;
    /// Of the middle of the field's input area, which is on the current page and in view.
    platform::Point pixelOfField(std::string_view name) const;
    void clickPage(platform::Point at, Mouse mouse = leftButton);
    void dragOnPage(platform::Point from, platform::Point to, Mouse mouse = leftButton);

    /// What users have added to the current page, from the bottom up.
    std::vector<vireo::GRAPHIC*> annotations() const;
    std::vector<vireo::GRAPHIC*> selection() const;

    const ScratchFolder folder;

private:
    void stop();
    void chooseFile(int command, const platform::Path& file);
    void clickGraphic(const vireo::GRAPHIC& graphic, Mouse mouse);

    std::unique_ptr<vireo::Instance> instance;
};

/// The base of the fixtures that use the filler.
class FillerTest : public testing::Test {
protected:
    Filler app;
};

}  // namespace test
