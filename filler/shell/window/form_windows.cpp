/*
 * Owns the open form windows in one list, oldest first, and switches the current view, _STATE,
 * between them. A window enters the list before it is created on screen and leaves it before it is
 * torn down, so code that runs in between finds the list up to date. Steps that may run scripts
 * walk over a copy and check that a view is still open before using it. When the last window goes,
 * the frame gets its default menu and bars back.
 */
#include "filler/shell/window/form_windows.h"

#include <algorithm>
#include <map>

#include "fcore/object/strings/text.h"
#include "fcore/text/editor/editor.h"
#include "fcore/text/window/mdi_container.h"
#include "filler/connect/database/database_commands.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/status_line.h"
#include "filler/shell/bars/status_bar.h"
#include "filler/shell/bars/tool_bar.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/kept_entry.h"
#include "platform/gui/canvas.h"
#include "platform/system/code_page.h"
#include "platform/system/files.h"

namespace vireo {
namespace {

/// The view refers to the other two, so it goes first.
struct FormWindow {
    // Members are destroyed in reverse order, so the form, declared first, outlasts the container
    // and the view.
    Owned<Form> form;
    std::unique_ptr<MDIContainer> container;
    std::unique_ptr<FormState> state;
};

// Held by pointer so that a FormWindow keeps its address while the list grows or shrinks.
std::vector<std::unique_ptr<FormWindow>> _MDICONTAINERS;

platform::MdiChildStyle windowStyleOf(const FormOptions& options) {
    // The new window is already in the list by now, so a size of 1 means that it is alone.
    const bool onlyWindow = _MDICONTAINERS.size() == 1;
    return {.sizingFrame = options.sizingFrame,
            .minimizeBox = options.minimiseBox,
            .maximizeBox = options.maximiseBox,
            .maximized = options.startMaximised || (onlyWindow && options.maximiseBox)};
}

/// A window that will have no scroll bars is made as large as its page.
std::optional<platform::Size> preferredSizeOf(const Form& form) {
    if (form.options.minimiseBox) return std::nullopt;
    platform::Canvas screen;
    screen.setMapMode(mapModeOf(form.measurement));
    // The lower right corner of the page. The y axis points upwards, so the bottom edge lies at
    // minus the height.
    const platform::Point corner = screen.toDevice({form.getWidth(), -form.GETHEIGHT()});
    const platform::Size margins = platform::mdiChildMargins();
    return platform::Size{corner.x + margins.width, corner.y + margins.height};
}

/// Gives a form its view and its container, which has no window yet.
FormWindow& ADDMDICONTAINER(Owned<Form> owned) {
    FormWindow& window = *_MDICONTAINERS.emplace_back(std::make_unique<FormWindow>());
    window.form = std::move(owned);
    Form& form = *window.form;
    window.state = std::make_unique<FormState>(form);
    window.container = std::make_unique<MDIContainer>(*window.state, &form, form.filledForm);
    form.formState = window.state.get();
    return window;
}

// Compares addresses without looking into the view, so it may be asked about one that has already
// been destroyed.
bool openP(const FormState* state) {
    return std::any_of(_MDICONTAINERS.begin(), _MDICONTAINERS.end(),
                       [state](const auto& window) { return window->state.get() == state; });
}

/// Stops at the first false. A step may close windows, as any script may.
bool forEachState(const std::function<bool(FormState&)>& step) {
    // formStates gives a copy, so the loop survives a step that opens or closes windows. A view
    // closed meanwhile is skipped, and one opened meanwhile is not visited.
    for (FormState* state : formStates()) {
        if (openP(state) && !step(*state)) return false;
    }
    return true;
}

/// Leaves no view current, which gives the frame its own menu bar back.
void DESELECTSTATE() {
    if (_STATE) _STATE->setInActive(false);
    _STATE = nullptr;
}

}  // namespace

Form& openFormWindow(Owned<Form> owned) {
    Form& form = *owned;
    FormWindow& window = ADDMDICONTAINER(std::move(owned));
    window.container->createMDIWindow(*theFrame(), windowStyleOf(form.options), preferredSizeOf(form));
    // Comes after the window is made, since a title shared with an older window changes that one's
    // title too.
    ADJUSTWINDOWTITLES();
    const FormState::Busy busy(*window.state);
    SETSTATEPROC(window.state.get());
    return form;
}

std::vector<FormState*> formStates() {
    std::vector<FormState*> states;
    for (const auto& window : _MDICONTAINERS) states.push_back(window->state.get());
    return states;
}

MDIContainer* FINDCONTAINEROFFILE(const platform::Path& file) {
    for (const auto& window : _MDICONTAINERS) {
        const Form& form = *window->form;
        // A filled form is known by its own file, and any other by its template. A form without a
        // file name matches nothing.
        const platform::Path& name = form.filledForm ? form.fileName : form.templateFileName;
        if (!name.empty() && platform::sameFile(name, file)) return window->container.get();
    }
    return nullptr;
}

Form* bringFormToTop(const platform::Path& file) {
    MDIContainer* container = FINDCONTAINEROFFILE(file);
    if (!container) return nullptr;
    container->bringToTop();
    return container->form;
}

void SETSTATEPROC(FormState* state) {
    if (state == _STATE) return;
    // Activating a window tells both views.
    if (state) state->container->window()->activate();
    // The activation may already have made this view current by calling back, and then nothing is
    // left to do.
    if (state == _STATE) return;

    // The old view is made inactive before the new one becomes active. With null it ends there.
    DESELECTSTATE();
    if (state) state->setActive();
}

void ADJUSTWINDOWTITLES() {
    std::map<std::string, int> sharing;
    // All titles are counted before the first is numbered, so that the first of a pair gets its
    // number too. Case is ignored: Report and REPORT become Report:1 and REPORT:2, while a title
    // used once stays bare.
    for (const auto& window : _MDICONTAINERS) ++sharing[platform::toUpper(window->form->GETWINDOWTITLE())];

    std::map<std::string, int> numbered;
    for (const auto& window : _MDICONTAINERS) {
        const std::string title = window->form->GETWINDOWTITLE();
        const std::string key = platform::toUpper(title);
        window->container->setWindowTitle(sharing[key] > 1 ? fillIn("%s:%d", title, ++numbered[key]) : title);
    }
    INVALIDATESTATUSCOMMENT();
}

bool FINISHALLEDITS() {
    return forEachState([](FormState& state) {
        const FormState::Busy busy(state);
        return state.endEdit();
    });
}

bool CLOSEALLSTATES() {
    // Ending the program, once cancelled, leaves the entry of the active window to go on.
    const EntryKeeper keeper;
    // All edits are ended before the first window is asked to close, so a refused entry stops the
    // closing at its start.
    if (!FINISHALLEDITS()) return false;
    setClosingAllForms(true);
    const bool closed = forEachState([](FormState& state) { return state.close(false); });
    // Taken back even when a window stayed open, as the program then goes on.
    setClosingAllForms(false);
    // A close script may have opened another form.
    return closed && _MDICONTAINERS.empty();
}

bool anyFormBusyP() {
    return std::any_of(_MDICONTAINERS.begin(), _MDICONTAINERS.end(),
                       [](const auto& window) { return window->state->busyP(); });
}

void REMOVEMDICONTAINER(MDIContainer& container) {
    // The container must belong to a window in the list, since the place found is used directly.
    const auto place = std::find_if(_MDICONTAINERS.begin(), _MDICONTAINERS.end(),
                                    [&](const auto& window) { return window->container.get() == &container; });
    std::unique_ptr<FormWindow> window = std::move(*place);
    // From here on openP and formStates no longer know the view, but its objects live until the
    // reset below.
    _MDICONTAINERS.erase(place);

    // The editor, the selection and the Undo steps may refer to objects of the form, so they let
    // go before it is closed.
    Editor::abandon(*window->state);
    window->state->clearSelectedObjects();
    window->form->CLEARUNDO();
    window->form->CLOSE();
    container.close();
    // Destroys the container as well, so the parameter must not be used after this.
    window.reset();

    ADJUSTWINDOWTITLES();
    // What follows clears the traces of a form from the frame, and only when no window is left.
    if (!_MDICONTAINERS.empty()) return;
    theFrame()->installMenu(nullptr);
    UPDATENLASTFILES();
    CLOSEINFOBOXES();
    SETUPDEFAULTBAR();
    INVALIDATESTATUSZOOMLEVEL();
    INVALIDATESTATUSPAGE();
}

// Goes from the newest window back. The loop ends because each call takes one window out of the
// list.
void destroyFormWindows() {
    while (!_MDICONTAINERS.empty()) REMOVEMDICONTAINER(*_MDICONTAINERS.back()->container);
}

}  // namespace vireo
