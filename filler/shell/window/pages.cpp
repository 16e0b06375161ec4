/*
 * Turns the pages of a form window and keeps what depends on the page in step. A request from the
 * dialog, or for the next or previous page, goes through `HANDLEGOTOPAGE`, which ends the entry
 * under way, has the form change the page, and then gives the keyboard to a kept entry or to the
 * first field. `SETCURRENT` makes the change in the window itself: it takes in the entry and drops
 * the tool while the old page is still current.
 */
#include "filler/shell/window/pages.h"

#include <algorithm>

#include "fcore/object/strings/text.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/application.h"
#include "filler/shell/bars/status_bar.h"
#include "filler/shell/editing/tools.h"
#include "filler/shell/frame/dialogs.h"
#include "filler/shell/help/help_topics.h"
#include "filler/shell/window/form_state.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

std::optional<int> GOTOPAGEDLGPROC(int current, int total) {
    using namespace platform::layout;
    constexpr int pageList = 100;
    platform::Dialog dialog("GOTOPAGE", "Go To Page",
                            column({label("Page:"), listBox(pageList).lines(10), okCancel()}));
    for (int page = 1; page <= total; ++page) dialog[pageList].addItem(std::to_string(page));
    // The list counts from 0 and pages from 1: page 3 is row 2, and the result adds the 1 again.
    dialog[pageList].select(current - 1);
    dialog.on(pageList, platform::Notification::doubleClicked, [&] { dialog.end(platform::Dialog::accepted); });
    if (!RUNDIALOGBOX(dialog, topic::contents)) return std::nullopt;
    return dialog[pageList].selection() + 1;
}

}  // namespace

int firstListedPage(int current, int total) {
    // With 10 listed pages, page 7 of 20 gives min(12, 20) - 9 = 3, so the list runs from 3 to 12.
    // Page 19 gives 20 - 9 = 11, and page 1 gives 6 - 9 = -3, raised to 1.
    return std::max(std::min(current + mostListedPages / 2, total) - (mostListedPages - 1), 1);
}

void FormState::SETCURRENT(PAGE* page) {
    if (page != currentPage) {
        // An edit belongs to the page on which it is shown.
        takeInEntry();
        abandonTool();
        if (currentPage) currentPage->REMOVEMSWINDOWOBJECTS();
        currentPage = page;
    }
    // Keys and commands must not act on what can no longer be seen.
    for (GRAPHIC* graphic : selectedGraphics()) {
        // A selected section stays selected across the turn, since `UPDATENEWPAGEENVIRONS` takes
        // it as the sign to select the new page's first section.
        if (graphic->GETPAGE() != page && !typep(graphic, type::section)) deselectObject(*graphic);
    }
    if (_STATE == this) {
        becomeActive();
    } else if (surface.window) {
        placePage();
        surface.window->invalidate();
    }
}

std::string FormState::pageText() const {
    return currentPage ? fillIn(LOADRCSTRING(Msg::pageOfPages), currentPage->pageNumber, form.GETTOTALPAGES()) : "";
}

std::string GETPAGESTRING() {
    return activeFormState() ? activeFormState()->pageText() : "";
}

void UPDATENEWPAGEENVIRONS(FormState& state) {
    INVALIDATESTATUSPAGE();
    state.HANDLEUPDATEGOTOPAGEMENU();
    const PAGE* page = state.currentPage;
    if (typep(state.firstSelected(), type::section) && page && !page->sections.empty()) {
        state.selectObject(false, *page->sections.front());
    }
}

bool HANDLEGOTOPAGE(int number) {
    FormState* state = activeFormState();
    if (!state) return false;
    const FormState::Busy busy(*state);
    // Must come before `endEdit`, after which there is no open entry to note. Its destructor also
    // runs on the early return, so an entry that was ended for a page that does not exist can go
    // on where it stood.
    const EntryKeeper keeper;
    if (!state->endEdit() || _STATE != state || !state->form.SETPAGENUMBERED(*state, number)) return false;
    UPDATENEWPAGEENVIRONS(*state);
    // What is typed next goes to the page shown, whose controls may have had the keyboard: to the entry that goes on,
    // or else to its first field.
    SETTHEFOCUS();
    state->resumeKeptEntry();
    if (_STATE == state && !state->activeEditor && !state->firstSelected() && !frameMessageWaits(WM_DELAYEDEDIT)) {
        postFrameMessage(WM_EDITFIRSTFIELD);
    }
    return true;
}

bool HANDLEPAGEINCREMENT(bool next) {
    return _STATE && HANDLEGOTOPAGE(Form::GETCURRENTPAGENUMBER(_STATE->currentPage) + (next ? 1 : -1));
}

void HANDLEPAGEGOTOOTHER() {
    FormState* state = activeFormState();
    if (!state) return;
    const FormState::Busy busy(*state);
    const auto page = GOTOPAGEDLGPROC(Form::GETCURRENTPAGENUMBER(state->currentPage), state->form.GETTOTALPAGES());
    if (page) HANDLEGOTOPAGE(*page);
}

void Form::SETPAGEINFORMATION() {
    if (auto* state = as<FormState>(formState)) state->refit();
}

}  // namespace vireo
