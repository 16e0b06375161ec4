/*
 * Shows the right-button menus and brings the chosen command to the selected graphic.
 * `POPUPQUICKMENU` only posts the choice to the frame. `HANDLEMENUCHOICECOMMAND` later turns a
 * command into a number counted from `command::firstMenuChoice`, and `HANDLEMENUCHOICE` passes
 * that from `TEXT` to `RECT` to `X_Y_LOCATION` until one of them knows it.
 */
#include "filler/shell/editing/quick_menus.h"

#include <algorithm>

#include "fcore/object/settings/help.h"
#include "fcore/text/editor/editor.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/fields/text.h"
#include "filler/document/fields/text_commands.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/menus/standard_menus.h"
#include "filler/shell/window/form_state.h"

namespace vireo {
namespace {

namespace choice {
// Counted from `command::firstMenuChoice`, so this one arrives as that command plus 20. The
// numbers have to agree with the menu.
constexpr int otherRotation = 20;
constexpr int help = 40;
constexpr int properties = 53;
}  // namespace choice

QuickMenu GETQUICKMENUID(const Editor& editor) {
    return typep(editor.getEditedObject(), type::inputField) ? QuickMenu::fieldEdit : QuickMenu::textEdit;
}

void POPUPQUICKMENU(const FormState& state, QuickMenu kind, Point pagePoint) {
    Frame& frame = *theFrame();
    const Point offset = state.GETFORMOFFSET();
    platform::Point at =
        state.surface.window->toScreen(state.surface.toDevice(pagePoint.x + offset.x, pagePoint.y + offset.y));
    const platform::Rect bounds = frame.screenBounds();
    // Each direction is checked by itself. With a frame from 0 to 1000, an x of 1200 becomes 500
    // while a y inside the frame stays.
    if (at.x < bounds.left || at.x > bounds.right) at.x = bounds.centre().x;
    if (at.y < bounds.top || at.y > bounds.bottom) at.y = bounds.centre().y;

    platform::Menu menu = makeQuickMenu(kind);
    frame.onMenuOpening(menu);
    // Posted, not carried out here, so the mouse handler has returned before the command runs.
    // Closing the menu without a choice posts nothing.
    if (const std::optional<int> chosen = platform::trackPopupMenu(frame, menu, at)) frame.postCommand(*chosen);
}

void SHOWPOPUPMENUHELP(const GRAPHIC& graphic) {
    constexpr TypeId withHelp[] = {type::text,     type::formField,    type::inputField, type::radioButton,
                                   type::checkBox, type::actionButton, type::tableField, type::table};
    // Compares the exact type, so a type derived from one in the list has no help unless it is
    // listed too.
    if (std::count(std::begin(withHelp), std::end(withHelp), graphic.typeId()))
        showItemHelp(generalHelp, _HELPFILENAME);
}

}  // namespace

void SETUPPROPERTYMENU(const FormState& state, const GRAPHIC& graphic, Point point) {
    if (graphic.annotationP()) POPUPQUICKMENU(state, QuickMenu::object, point);
}

void HANDLEEDITORRIGHTMOUSECLICK(const FormState& state, Point point) {
    if (state.activeEditor) POPUPQUICKMENU(state, GETQUICKMENUID(*state.activeEditor), point);
}

void HANDLEMENUCHOICECOMMAND(const FormState& state, int id) {
    // Without a selection the command is dropped.
    if (GRAPHIC* selected = state.firstSelected()) selected->HANDLEMENUCHOICE(id - command::firstMenuChoice);
}

void X_Y_LOCATION::HANDLEMENUCHOICE(int chosen) {
    if (chosen == choice::properties) OPENINFOBOX();
}

void RECT::HANDLEMENUCHOICE(int chosen) {
    // Part of a selection item: the item handles every choice, help and properties included.
    if (auto* item = as<SELECTIONITEM>(superior)) return item->HANDLEMENUCHOICE(chosen);
    chosen == choice::help ? SHOWPOPUPMENUHELP(*this) : X_Y_LOCATION::HANDLEMENUCHOICE(chosen);
}

void TEXT::HANDLEMENUCHOICE(int chosen) {
    chosen == choice::otherRotation ? HANDLETEXTOTHERROTATION() : RECT::HANDLEMENUCHOICE(chosen);
}

}  // namespace vireo
