// The File menu of an embedded form.

#include "fcore/object/strings/text.h"
#include "fcore/text/window/menus.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/messages.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/window/form_state.h"

namespace vireo {
namespace {

using platform::Menu;
using platform::MenuItem;

/// Commands of the designer that a template's own menus may hold, and that make no sense in a container.
constexpr int disabledCommands[] = {726, 830};

MenuItem entry(std::string text, int id) {
    return {.text = std::move(text), .command = id};
}

/// These two answer whether the bar has the command.
bool replace(Menu& bar, int id, const MenuItem& item) {
    MenuItem* old = bar.find(id);
    if (old) *old = item;
    return old != nullptr;
}

bool insertBeside(Menu& bar, int id, bool after, const MenuItem& item) {
    const std::optional<MenuPosition> place = FindMenuItemPosbyID(bar, id);
    if (place)
        place->menu->items.insert(place->menu->items.begin() + static_cast<ptrdiff_t>(place->index + after), item);
    return place.has_value();
}

Menu& filePopupOf(FormState& state) {
    for (const int id : {command::save, command::saveAs, command::exit}) {
        if (const std::optional<MenuPosition> place = FindMenuItemPosbyID(state.menuBar(), id)) return *place->menu;
    }
    Menu* named = FindPopupMenu(state.menuBar(), LOADRCSTRING(Msg::fileMenu));
    return named ? *named : state.prependPopup(NEWRCSTRING(Msg::fileMenu));
}

void rewrite(FormState& state, const MenuItem& update, const MenuItem& exitAndReturn) {
    Menu& bar = state.menuBar();
    Menu& popup = filePopupOf(state);
    if (!replace(bar, command::save, update) && !insertBeside(bar, command::saveAs, false, update) &&
        !insertBeside(bar, command::exit, false, update))
        popup.items.push_back(update);

    const MenuItem saveCopy = entry(NEWRCSTRING(Msg::saveCopyAsItem), command::saveCopyAs);
    if (!replace(bar, command::saveAs, saveCopy)) insertBeside(bar, command::update, true, saveCopy);
    if (!replace(bar, command::exit, exitAndReturn)) popup.items.push_back(exitAndReturn);
    for (const int id : disabledCommands) bar.enable(id, false);
}

}  // namespace

void Form::SETUPOLEMENU(bool withReturn) {
    FormState* state = as<FormState>(formState);
    if (!embeddedP() || !state) return;
    const auto naming = [this](Msg text, int id) {
        return entry(fillIn("%s %s", LOADRCSTRING(text), asMenuText(oleDocumentName.value_or(""))), id);
    };
    const MenuItem update = naming(Msg::updateItem, command::update);
    const MenuItem exitAndReturn = naming(Msg::exitAndReturnItem, command::exitAndReturn);
    const MenuItem returnTo = naming(Msg::returnItem, command::returnToContainer);

    Menu& bar = state->menuBar();
    if (replace(bar, command::update, update)) {
        replace(bar, command::exitAndReturn, exitAndReturn);
    } else {
        rewrite(*state, update, exitAndReturn);
    }
    if (!replace(bar, command::returnToContainer, returnTo) && withReturn)
        insertBeside(bar, command::exitAndReturn, false, returnTo);

    if (theFrame()->menu().get() != &bar) return;
    theFrame()->installMenu(theFrame()->menu());
    UPDATENLASTFILES();
}

}  // namespace vireo
