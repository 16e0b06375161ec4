/*
 * Carries commands from the menus, the shortcuts and F1 to the code that runs them. onCommand
 * first tries runOwnCommand, which handles what needs no form, and gives the rest to the active
 * form window. Shortcuts are checked by commandEnabledP beforehand, as no menu has opened to bring
 * their state up to date. The free functions at the start enable and check items in whatever bar
 * the frame shows now, and do nothing without one.
 */
#include "filler/connect/scripting/debugger/script_debugger.h"
#include "filler/document/form/activation.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/menus.h"
#include "filler/shell/app/opening.h"
#include "filler/shell/bars/tool_bar.h"
#include "filler/shell/frame/about_box.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/frame/launching.h"
#include "filler/shell/help/help_commands.h"
#include "filler/shell/printing/printers.h"
#include "filler/shell/settings/preferences.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/form_windows.h"
#include "filler/shell/window/kept_entry.h"

namespace vireo {
namespace {

// Looked up on each call, because installMenu can replace the bar. The pointer should not be kept
// across such a change.
platform::Menu* currentMenu() {
    return theFrame() ? theFrame()->menu().get() : nullptr;
}

}  // namespace

void ENABLEMENU(int command, bool enable) {
    if (platform::Menu* menu = currentMenu()) menu->enable(command, enable);
}

void DISABLEMENU(int command) {
    ENABLEMENU(command, false);
}

void CHECKMENU(int command, bool checked) {
    if (platform::Menu* menu = currentMenu()) menu->check(command, checked);
}

bool MENUCHECKEDP(int command) {
    return currentMenu() && currentMenu()->isChecked(command);
}

void Frame::installMenu(std::shared_ptr<platform::Menu> bar) {
    // _HMENUINIT is copied, not moved from, so that the empty frame's bar can be shown again
    // later.
    setMenu(bar ? std::move(bar) : _HMENUINIT);
}

void Frame::onMenuOpening(platform::Menu& popup) {
    if (FormState* state = activeFormState()) state->HANDLEWMINITMENUPOPUP(popup);
}

bool Frame::commandEnabledP(int command) {
    const platform::MenuItem* item = menu()->find(command);
    if (!item) return true;
    // The item is copied into a menu of its own, which then goes through onMenuOpening as if the
    // user had opened it. Without an active form nothing updates the copy, and the state stored in
    // the item counts.
    platform::Menu trial{{*item}};
    onMenuOpening(trial);
    return trial.items.front().enabled;
}

void Frame::onAccelerator(int command) {
    // Otherwise the edit would begin behind the dialog that the command may show.
    letPostedEditStart();
    if (commandEnabledP(command)) onCommand({command});
}

void Frame::onMenuSelect(std::optional<int> command) {
    _CURMAINMENUSELID = command;
    if (!command || !SHOWMENUHELP(*command)) CLEARMENUHELP();
}

bool Frame::onHelpKey() {
    // A highlighted command comes first, then the documentation of a selected object, and the
    // contents only when there is neither.
    if (_CURMAINMENUSELID) {
        SHOWMAINMENUITEMHELP(*_CURMAINMENUSELID);
    } else if (FormState* state = activeFormState(); state && state->firstSelected()) {
        state->showUserDocumentation();
    } else {
        SHOWHELP(command::helpContents);
    }
    return true;
}

void Frame::onCommand(const platform::CommandEvent& event) {
    // The highlight ends before the command runs; otherwise F1 would go on explaining that menu
    // item afterwards.
    onMenuSelect(std::nullopt);
    // Links write into an open entry. Once the user has pasted or updated them, the fields show what the links give.
    std::optional<EntryKeeper> keeper;
    // Declared outside the condition, so that the keeper lasts until the command has run.
    if (event.id != command::pasteLink && event.id != command::updateLinks) keeper.emplace();
    if (runOwnCommand(event.id)) return;
    if (FormState* state = activeFormState()) state->handleWMCommand({event.id});
}

bool Frame::runOwnCommand(int id) {
    if (id >= command::firstRecentFile && id <= command::lastRecentFile) {
        // Recent files count from 0: firstRecentFile + 2 asks for the one with index 2.
        openRecentFile(id - command::firstRecentFile);
        return true;
    }
    if (id >= command::firstApplication && id <= command::terminal) {
        LAUNCHSELECTEDAPP(id);
        return true;
    }

    switch (id) {
    case command::tile: tile(); break;
    case command::cascade: cascade(); break;
    case command::closeAll: CLOSEALLSTATES(); break;
    case command::newFormAtStart:
    case command::newForm: ACTIVATEEXECUTIONFORM(true); break;
    case command::openAny:
    case command::openForm: ACTIVATEEXECUTIONFORM(false); break;
    case command::printSetup: PRINTERSETUP(); break;
    case command::exit:
    case command::exitAndReturn:
        // If the edits cannot be finished, the command still counts as handled, but the frame
        // stays open.
        if (FINISHALLEDITS()) postClose();
        break;
    case command::preferences:
        if (FINISHALLEDITS()) EDITPREFERENCES();
        break;
    case command::configureToolBar: CONFIGUREICONBAR(); break;
    case command::floatToolBar: TOGGLEFLOATICONBAR(); break;
    case command::nextToolBar: SHOWNEXTICONBAR(); break;
    case command::scriptDebugger: STARTUPDEBUGGER(); break;
    case command::about: ABOUTBOXDLGPROC(); break;
    case command::helpSearch:
    case command::helpBasics:
    case command::helpCommands:
    case command::helpContents:
    case command::helpDialogs:
    case command::usingHelp:
    case command::helpKeyboard:
    case command::howDoI: SHOWHELP(id); break;
    default: return false;
    }
    return true;
}

}  // namespace vireo
