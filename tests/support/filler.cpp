/*
 * Runs the filler inside the test's process and drives it as a user would, with commands, mouse
 * and keyboard. Commands are posted and then given time by settle(), so their effects can be
 * examined afterwards. Clicks on fields start as points on the page, are scrolled into view and
 * become pixels in pixelOf(). The form is looked up in the active window on each access, so
 * references taken earlier may not outlive a close or a restart.
 */
#include "tests/support/filler.h"

#include <filesystem>
#include <stdexcept>

#include "fcore/object/settings/private_ini.h"
#include "fcore/text/editor/editor.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/status_line.h"
#include "filler/shell/app/logo_window.h"
#include "filler/shell/app/program.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/pages.h"
#include "platform/gui/application.h"
#include "platform/system/folders.h"

namespace test {

using namespace vireo;
using platform::Path;

namespace {

/// Wide enough for a letter page, and less high than one.
constexpr platform::Size frameSize{1000, 760};

// Turns a null pointer into an exception that names what is missing, so the test fails with a
// message instead of crashing.
template <class T>
T& required(T* object, std::string_view what) {
    if (!object) throw std::runtime_error("There is no " + std::string(what));
    return *object;
}

// The graphic's region counts from its section, so the section's offset is added to reach the
// page. A box at left 40 and top 10, 60 wide and 20 high, in a section 100 down the page, has its
// centre at 70, 120.
Point centreOnPage(const GRAPHIC& graphic) {
    const Region box = graphic.getRegion(true).moved(0, graphic.GETPAGE()->GETSECTIONYOFFSET(graphic.GETSECTION()));
    return {box.left + box.width() / 2, box.top + box.height() / 2};
}

// An open editor decides first. Otherwise the first selected graphic does: a choice field has the
// keyboard by being selected, any other field only while its list's control has the focus. Null
// means that no field has it.
const FORMFIELD* fieldWithKeyboard(const FormState& state) {
    if (state.activeEditor) return as<GRAPHIC>(state.activeEditor->getEditedObject())->GETFIELD();
    const FORMFIELD* field = state.firstSelected() ? state.firstSelected()->GETFIELD() : nullptr;
    if (!field || field->choiceFieldP()) return field;
    const INPUTFIELD* list = field->GETLISTBOX();
    return list && list->controlWindow() && list->controlWindow()->hasFocus() ? field : nullptr;
}

}  // namespace

Filler::Filler() {
    // Written before the first start, so the program finds it in its settings. The test's folder
    // comes first and the program's own second, separated by a semicolon.
    WriteToPrivateIni("FormsSearchPath", Path(folder.path()).stored() + ";" + platform::programDirectory().stored());
    restart();
}

Filler::~Filler() {
    stop();
    // Only after stop(), when the program no longer uses its settings. The next Filler then starts
    // without them.
    std::filesystem::remove_all(platform::settingsFolder().native());
}

// Also runs before the first start, when there is no instance and reset() does nothing. A request
// to end that stayed behind would make running() false for the next instance.
void Filler::stop() {
    instance.reset();
    // The loop returns at once, and takes the request to end with it.
    if (!running()) platform::runEventLoop();
}

bool Filler::restart(const std::vector<std::string>& arguments) {
    stop();
    instance = std::make_unique<Instance>();
    const bool started = instance->INITINSTANCE(parseCommandLine(arguments));
    settle();
    KILLLOGO();
    return started;
}

void Filler::restart() {
    restart({"-Embedding"});
    // The frame belongs to the instance, so it can be sized only after the start. A fixed size
    // keeps what is in view the same from test to test.
    frame().setInsideSize(frameSize);
    frame().show();
    settle();
}

bool Filler::running() const {
    return !platform::isQuitting();
}

platform::MdiFrame& Filler::frame() const {
    return instance->frame();
}

std::vector<std::string> Filler::titles() const {
    std::vector<std::string> texts;
    for (const platform::MdiChild* child : instance->frame().mdiChildren()) texts.push_back(child->text());
    return texts;
}

std::string Filler::status() const {
    return _STATUSSTRING;
}

bool Filler::enabled(int command) {
    // value() throws when the menus lack the command, and that fails the test.
    return menuItem(frame(), command).value().enabled;
}

bool Filler::checked(int command) {
    return menuItem(frame(), command).value().checked;
}

void Filler::command(int id) {
    frame().postCommand(id);
    settle();
}

Path Filler::path(std::string_view name) const {
    return Path(folder.path()) / name;
}

// The answer is prepared first, because the dialog opens while the command is being handled. The
// parameter hides the method of the same name, hence `this->`.
void Filler::chooseFile(int command, const Path& file) {
    answerFileDialog(file.native());
    this->command(command);
}

void Filler::newForm(const samples::Template& design) {
    chooseFile(command::newForm, design.write(path(design.name() + ".VTM")));
}

void Filler::newSampleForm(std::string_view name) {
    chooseFile(command::newForm, platform::programDirectory() / (std::string(name) + ".VTM"));
}

void Filler::openForm(std::string_view name) {
    chooseFile(command::openForm, path(name));
}

void Filler::saveAs(std::string_view name) {
    chooseFile(command::saveAs, path(name));
}

void Filler::saveAndReopen() {
    constexpr std::string_view name = "Saved.VFM";
    // The first time, the form gets its name through Save As. When it already has that name, Save
    // is enough and no answer for a dialog is prepared.
    form().fileName == path(name) ? command(command::save) : saveAs(name);
    command(command::closeForm);
    openForm(name);
}

bool Filler::hasForm() const {
    return activeFormState() != nullptr;
}

FormState& Filler::state() const {
    return required(activeFormState(), "form window");
}

Form& Filler::form() const {
    return state().form;
}

platform::Window& Filler::display() const {
    return *state().surface.window;
}

int Filler::pageNumber() const {
    return state().currentPage->pageNumber;
}

FORMFIELD& Filler::field(std::string_view name) const {
    return required(form().GETFIELD(name), "field " + std::string(name));
}

std::string Filler::value(std::string_view name) const {
    const FORMFIELD& found = field(name);
    return found.PRINTVALUE(found.value.get())->plainText();
}

// A field without a script name gives an empty string too, just as no field does.
std::string Filler::fieldInEdit() const {
    const FORMFIELD* found = fieldWithKeyboard(state());
    return found ? found->getScriptName().value_or("") : "";
}

std::string Filler::editText() const {
    return state().activeEditor ? state().activeEditor->getText().plainText() : "";
}

// Throws in two different ways: when the field has no list, and when its list has no control at
// the moment.
platform::Control& Filler::listOf(std::string_view name) const {
    return required(required(field(name).GETLISTBOX(), "list in that field").controlWindow(), "control for that list");
}

// Turns to the graphic's page before anything is measured, since the offset and the scroll
// position are those of the page on display.
void Filler::clickGraphic(const GRAPHIC& graphic, Mouse mouse) {
    if (graphic.GETPAGE() != state().currentPage) HANDLEGOTOPAGE(graphic.GETPAGE()->pageNumber);
    const Point centre = centreOnPage(graphic);
    const Point offset = state().GETFORMOFFSET();
    Point origin;
    // When the point is out of view, `origin` receives the scroll position that is then set. The
    // form's offset is added for this question only: a centre at 70, 120 with an offset of 5, 5 is
    // looked up at 75, 125, while clickPage() gets 70, 120 and adds the offset itself.
    if (!state().surface.onScreenP(centre.x + offset.x, centre.y + offset.y, origin.x, origin.y)) {
        state().setNewScrollPosition(display(), origin.x, origin.y);
    }
    // Lets the scrolling finish, so that the click is converted with the new position.
    settle();
    clickPage(centre, mouse);
}

void Filler::clickField(std::string_view name, Mouse mouse) {
    clickGraphic(required(field(name).GETINPUTFIELD(), "input area in that field"), mouse);
}

void Filler::clickChoice(std::string_view name, int choice) {
    clickGraphic(required(field(name).GETSELECTIONITEM(choice), "such choice"), leftButton);
}

// Ctrl+Home and Ctrl+Shift+End select the whole text, which the typing then replaces. Empty text
// types nothing and would leave the old text selected, so a backspace deletes it, unless the
// editor is empty already.
void Filler::enter(std::string_view name, std::string_view text) {
    clickField(name);
    press("Ctrl+Home");
    press("Ctrl+Shift+End");
    if (text.empty() && !editText().empty()) type("\b");
    type(text);
    type("\t");
}

// Expects a point on the current page. The result holds only until the page is scrolled or
// changed.
platform::Point Filler::pixelOf(platform::Point onPage) const {
    const Point offset = state().GETFORMOFFSET();
    return state().surface.toDevice(onPage.x + offset.x, onPage.y + offset.y);
}

platform::Point Filler::pixelOfField(std::string_view name) const {
    return pixelOf(centreOnPage(required(field(name).GETINPUTFIELD(), "input area in that field")));
}

void Filler::clickPage(platform::Point at, Mouse mouse) {
    click(display(), pixelOf(at), mouse);
}

void Filler::dragOnPage(platform::Point from, platform::Point to, Mouse mouse) {
    drag(display(), pixelOf(from), pixelOf(to), mouse);
}

// A page without an execution section gives an empty list. The pointers still belong to the
// section, so they must not be kept beyond the graphics' life.
std::vector<GRAPHIC*> Filler::annotations() const {
    std::vector<GRAPHIC*> graphics;
    if (const SECTION* section = state().currentPage->executionSection.get()) {
        for (const auto& graphic : section->graphics) graphics.push_back(graphic.get());
    }
    return graphics;
}

std::vector<GRAPHIC*> Filler::selection() const {
    return state().selectedGraphics();
}

}  // namespace test
