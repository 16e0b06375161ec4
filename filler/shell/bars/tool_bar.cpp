/*
 * Owns the frame's tool bar and offers it to the rest of the program as plain functions. Each call
 * is passed on to the one MAINWINDOW, and without a bar the calls do nothing or give 0, -1, false
 * or an empty text, so callers need not ask first.
 */
#include "filler/shell/bars/tool_bar.h"

#include <memory>

#include "filler/document/host/application.h"
#include "filler/shell/bars/main_window.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/form_state.h"

namespace vireo {
namespace {

std::unique_ptr<MAINWINDOW> _THEMAINWINDOW;

}  // namespace

MAINWINDOW* theToolBar() {
    return _THEMAINWINDOW.get();
}

void CREATETHEICONBAR() {
    // A second call leaves the existing bar alone, and without a frame there is nothing to attach
    // one to.
    if (_THEMAINWINDOW || !theFrame()) return;
    _THEMAINWINDOW = std::make_unique<MAINWINDOW>(*theFrame());
    _THEMAINWINDOW->CREATEICONBAR();
    // Another program may have had a form opened before the start-up was over.
    if (activeFormState()) SETUPTOOLBARFILLER();
}

void DESTROYTILEBAR() {
    // The layout must be saved while the bar still exists.
    if (_THEMAINWINDOW) _THEMAINWINDOW->saveLayout();
    _THEMAINWINDOW.reset();
}

void SETUPDEFAULTBAR() {
    if (_THEMAINWINDOW) _THEMAINWINDOW->SETUPTOOLBARNAMED(defaultSetName);
}

void SETUPTOOLBARFILLER() {
    if (_THEMAINWINDOW) _THEMAINWINDOW->SETUPTOOLBARNAMED(fillerSetName);
}

void PAINTONELINEHELP(std::string_view text) {
    // An empty text brings back the program's name, which is how INVALIDATEONELINEHELP clears the
    // help.
    if (theFrame()) theFrame()->setText(text.empty() ? _SZAPPNAME : text);
}

void INVALIDATEONELINEHELP() {
    PAINTONELINEHELP({});
}

void CONFIGUREICONBAR() {
    if (_THEMAINWINDOW) _THEMAINWINDOW->configure();
}

void TOGGLEFLOATICONBAR() {
    if (_THEMAINWINDOW) _THEMAINWINDOW->toggleFloating();
}

void SHOWNEXTICONBAR() {
    if (!_THEMAINWINDOW) return;
    // The remainder leads from the last set to the first: with 4 sets, position 3 gives 4 % 4 = 0.
    HANDLEICONBARCONFIGURATION((GETICONBARINDEX() + 1) % GETNUMBERICONDESCRIPTIONS());
    SHOWICONBAR(true);
}

int GETNUMBERICONDESCRIPTIONS() {
    return _THEMAINWINDOW ? static_cast<int>(_THEMAINWINDOW->iconSets().size()) : 0;
}

std::string GETNTHICONDESCRIPTION(int index) {
    // The count is 0 without a bar, so the range test also keeps the null pointer from being used.
    return index >= 0 && index < GETNUMBERICONDESCRIPTIONS() ? _THEMAINWINDOW->iconSets()[index].description : "";
}

int GETICONBARINDEX() {
    return _THEMAINWINDOW ? static_cast<int>(_THEMAINWINDOW->currentSet()) : -1;
}

void HANDLEICONBARCONFIGURATION(int index) {
    // An index outside the sets is ignored; the status bar's item for hiding the bar depends on
    // this.
    if (index >= 0 && index < GETNUMBERICONDESCRIPTIONS()) _THEMAINWINDOW->selectSet(index);
}

void SHOWICONBAR(bool show) {
    if (_THEMAINWINDOW) _THEMAINWINDOW->show(show);
}

bool ISICONBARVISIBLE() {
    return _THEMAINWINDOW && _THEMAINWINDOW->isShown();
}

}  // namespace vireo
