/*
 * Turns the command ids of menus, tools and controls into actions on the form of this view.
 * handleWMCommand brackets a command with the Undo bookkeeping, and runCommand tries the font
 * changes and then the five run functions in turn. A run function returns true when the id was its
 * own, even if the action was then refused, and the first true ends the search. Ids that none of
 * them claims go to STATE. Actions that cannot go on beside an open entry call endEdit first and
 * are dropped when it returns false.
 */
#include "fcore/text/editor/editor.h"
#include "fcore/text/window/describe_window.h"
#include "filler/connect/database/database_commands.h"
#include "filler/connect/dde/dde_link.h"
#include "filler/connect/ole/copy_form.h"
#include "filler/connect/routing/route_commands.h"
#include "filler/document/fields/text_commands.h"
#include "filler/document/form/comment_page.h"
#include "filler/document/form/font_commands.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/graphics/tools/creation_tool.h"
#include "filler/document/graphics/tools/placing_tools.h"
#include "filler/document/graphics/tools/polygon_tool.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/object_clipboard.h"
#include "filler/document/signing/signature_dialogs.h"
#include "filler/shell/editing/clipboard.h"
#include "filler/shell/editing/quick_menus.h"
#include "filler/shell/editing/tools.h"
#include "filler/shell/editing/undo.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/form_windows.h"
#include "filler/shell/window/pages.h"
#include "filler/shell/window/zoom.h"

namespace vireo {
namespace {

// Ties the id of a drawing tool to the two arguments that runToolCommand hands to
// SETUPCREATERECTANGLEOBJECT, so a tool that differs only in these needs a row and no case of its
// own.
struct CreationCommand {
    int id;
    TYPEMAKING kind;
    MouseCursor cursor;
};

constexpr CreationCommand creationCommands[] = {
    {command::roundRectangleTool, TYPEMAKING::roundRectangle, _LEFTROUND},
    {command::rectangleTool, TYPEMAKING::rectangle, _RECTANGLECURSOR},
    {command::squareTool, TYPEMAKING::square, _RECTANGLECURSOR},
    {command::straightLineTool, TYPEMAKING::straightLine, _LINECURSOR},
    {command::lineTool, TYPEMAKING::line, _LINECURSOR},
    {command::circleTool, TYPEMAKING::circle, _LEFTCURVE},
    {command::ellipseTool, TYPEMAKING::ellipse, _LEFTCURVE},
    {command::selectRegionTool, TYPEMAKING::selection, _LEFTCORNER},
};

// Both ends belong to the range, so an id equal to last is still claimed.
bool within(int id, int first, int last) {
    return id >= first && id <= last;
}

/// The change that a command makes to a font; none for any other command. Some work only on the text in edit.
FontProcedure fontChangeOf(int id, bool editing) {
    // The toggles go by the attributes last shown, not by a look at the text: with shown.bold
    // true, the bold command gives setFontBoldProc(false).
    const ShownFontAttributes& shown = lastFontAttributes;
    switch (id) {
    case command::plain: return setFontStyleNormalProc();
    // The null given outside an edit is not an error. It lets runCommand offer the id to the other
    // handlers and at last to STATE.
    case command::bold: return editing ? setFontBoldProc(!shown.bold) : nullptr;
    case command::italic: return editing ? setFontItalicProc(!shown.italic) : nullptr;
    case command::underline: return editing ? setFontUnderlineProc(!shown.underline) : nullptr;
    case command::strikeOut: return setFontStrikeProc(!shown.strikeOut);
    case command::reverse: return setFontReverseProc(!shown.reverse);
    default: return nullptr;
    }
}

}  // namespace

bool Form::HANDLEMENUITEMSELECT(int id) {
    // False covers both an id that has no item and an item whose RUN returns false.
    MENUITEM* item = FINDITEMWITHID(menuItems, id);
    return item && item->RUN(*this);
}

void FormState::handleWMCommand(const platform::CommandEvent& event) {
    // Held until the function returns, so that the view counts as busy for as long as the command
    // and any script or dialog it starts are running.
    const Busy busy(*this);
    // What a command changes outside an entry, as the script of a menu item or a button does, is one step of Undo, so
    // that Undo never takes back an older entry behind it. Changes left over from before are no part of it.
    if (!activeEditor) form.pendingChanges.discard();
    // The command may close this window, which destroys the form and this view with it. That is
    // why alive is tested before activeEditor or form is read again.
    const FormWatch alive(form);
    runCommand(event);
    // activeEditor is read afresh, as the command may have started or ended an edit. With an entry
    // now open, the pending changes are not committed here.
    if (alive && !activeEditor) form.pendingChanges.commit();
}

void FormState::runCommand(const platform::CommandEvent& event) {
    // An event with a control is a notification, whose id serves to find the graphic that owns the
    // control. It must not be matched against the menu ids below.
    if (event.control) return HANDLEMSBUTTON(event);

    // A drag is ended before the command can change or remove what is being dragged.
    endDrag();
    const int id = event.id;
    if (const FontProcedure change = fontChangeOf(id, activeEditor)) return HANDLEFONTSETFONTPARAMETER(change);
    if (runRangeCommand(id) || runEditCommand(id) || runToolCommand(id) || runViewCommand(id) ||
        runConnectorCommand(id))
        return;
    STATE::handleWMCommand(event);
}

// Works in two steps: ends the entry in progress, unless the control is only losing the focus, and
// then passes the event to the graphic that owns the control. When the entry is refused, the event
// goes no further.
void FormState::HANDLEMSBUTTON(const platform::CommandEvent& event) {
    // A control loses the focus to the next edit, which that must not end.
    if (event.notification != platform::Notification::focusLost) {
        // Makes the view of the control the current one before the edit is ended; SETSTATEPROC
        // returns at once if it already is.
        SETSTATEPROC(this);
        const int id = event.id;
        if (!finishedit(false)) {
            // The control must go back to showing its field's value.
            if (GRAPHIC* owner = FINDGRAPHICFORCONTROL(*currentPage, id)) {
                owner->REMOVEMSWINDOWOBJECTS();
                owner->REPAINT();
            }
            return SETTHEFOCUS();
        }
    }
    GRAPHIC* owner = currentPage ? FINDGRAPHICFORCONTROL(*currentPage, event.id) : nullptr;
    // An event from a control that no graphic on the current page owns is dropped.
    if (!owner) return;
    // An input field is left out because its control has to keep the focus to be typed in.
    if (!typep(owner, type::inputField)) SETTHEFOCUS();
    owner->HANDLECONTROLMESSAGE(event);
}

// Serves ids whose meaning lies in their place within a block, so one branch handles a whole list
// of choices. The branches are tried from the top, and an id takes the first that fits.
bool FormState::runRangeCommand(int id) {
    if (within(id, command::firstMenuChoice, command::lastMenuChoice)) {
        HANDLEMENUCHOICECOMMAND(*this, id);
    } else if (command::menuScripts.contains(id)) {
        if (endEdit()) form.HANDLEMENUITEMSELECT(id);
    } else if (command::fontNames.contains(id)) {
        HANDLEFONTNAME(id);
    } else if (command::textStyles.contains(id)) {
        HANDLETEXTSTYLE(id);
    } else if (within(id, command::otherFontSize, command::lastFontSize)) {
        HANDLEFONTSIZE(id);
    } else if (within(id, command::firstJustification, command::lastJustification)) {
        HANDLETEXTJUSTIFY(id);
    } else if (within(id, command::firstGoToPage, command::lastGoToPage)) {
        // The menu lists only a stretch of the pages, so the id is an offset from the first one
        // listed: with first at 4, firstGoToPage + 2 goes to page 6. HANDLEUPDATEGOTOPAGEMENU
        // finds first by the same call, and the two must agree or an entry would lead to another
        // page than it names.
        const int first = firstListedPage(Form::GETCURRENTPAGENUMBER(currentPage), form.GETTOTALPAGES());
        HANDLEGOTOPAGE(first + id - command::firstGoToPage);
    } else {
        return false;
    }
    return true;
}

bool FormState::runEditCommand(int id) {
    switch (id) {
    case command::cut:
    case command::clear:
        // Cut and clear share one path, with the flag true for clear alone. An open editor takes
        // the command for its text; otherwise it applies to objects.
        activeEditor ? activeEditor->cut(id == command::clear) : HANDLECUT(nullptr, id == command::clear);
        break;
    case command::copy: activeEditor ? activeEditor->copy() : HANDLECOPY(*this); break;
    case command::paste: activeEditor ? activeEditor->paste() : HANDLEPASTE(); break;
    case command::undo: HANDLEUNDO(*this); break;
    case command::chooseFont: SELECTFONTFROMMENU(); break;
    case command::clearForm:
        // The entry is ended first, so that the editor is not left holding text of a field that is
        // being cleared.
        if (endEdit()) form.CLEARFORMVALUES(false);
        break;
    case command::pageProperties:
        // The tests guard the next line, since front() needs at least one section. The page's
        // first section stands for the page in the info box. The edit is ended even if there turns
        // out to be nothing to show.
        if (!endEdit() || !currentPage || currentPage->sections.empty()) break;
        SELECTOBJECT(false, *currentPage->sections.front(), false);
        OPENINFOBOX();
        break;
    default: return false;
    }
    return true;
}

bool FormState::runToolCommand(int id) {
    for (const CreationCommand& creation : creationCommands) {
        if (creation.id != id) continue;
        if (endEdit()) SETUPCREATERECTANGLEOBJECT(creation.kind, creation.cursor);
        return true;
    }
    switch (id) {
    case command::pointerTool:
        // The second argument is true when this tool is already the current one, that is, when it
        // is chosen twice in a row.
        if (endEdit()) SELECTTOOL(MouseMode::select, _MOUSEMODE == MouseMode::select);
        break;
    case command::textTool:
        // With a field still in edit, the tool's first click would only end that edit and put the tool away.
        if (_MOUSEMODE != MouseMode::editText && !endEdit()) break;
        // An entry may still be open here: when the text tool is already current, the test above
        // skips endEdit.
        clearSelectedObjects();
        SETUPINFOBOX(false);
        SELECTTOOL(MouseMode::editText, _MOUSEMODE == MouseMode::editText);
        break;
    case command::polygonTool:
        if (endEdit()) CREATE_POLYGON();
        break;
    case command::curveTool:
    case command::redPenTool:
        if (endEdit()) CREATECURVE(id == command::redPenTool);
        break;
    case command::pictureTool:
        if (endEdit()) SETUP_PLACEBITMAP();
        break;
    case command::popupNoteTool:
        if (endEdit()) SETUPPLACEPOPUPNOTE();
        break;
    default: return false;
    }
    return true;
}

void FormState::deletePage() {
    // Only a comment page can be deleted. The user is asked before the edit is ended, so that
    // declining leaves the entry as it was.
    if (!currentPage || !currentPage->commentPage || !userConfirmsLoss(Msg::confirmDeletePage) || !endEdit()) return;
    // The selection and the Undo steps may refer to objects of this page, so both are emptied
    // before it goes.
    clearSelectedObjects();
    form.CLEARUNDO();
    DELETECOMMENTPAGE();
    UPDATENEWPAGEENVIRONS(*this);
}

bool FormState::runViewCommand(int id) {
    switch (id) {
    case command::newPage:
        if (!endEdit()) break;
        setNewScrollPosition(*surface.window, 0, 0);
        MAKECOMMENTPAGE();
        UPDATENEWPAGEENVIRONS(*this);
        break;
    case command::deletePage: deletePage(); break;
    case command::nextPage:
    case command::previousPage: HANDLEPAGEINCREMENT(id == command::nextPage); break;
    case command::goToOtherPage: HANDLEPAGEGOTOOTHER(); break;
    case command::previousZoom: PREVIOUSZOOM(); break;
    case command::fitToWindow: fitToWindow(); break;
    case command::actualSize: ZOOM(1); break;
    // The zoom is a factor, with 1 for actual size. The step is added and not multiplied, so the
    // same step is a smaller relative change at 2 than at 1.
    case command::zoomIn: ZOOM(surface.zoom + zoomStep); break;
    case command::zoomOut: ZOOM(surface.zoom - zoomStep); break;
    case command::toggleDescription: toggleShowDescription(); break;
    default: return false;
    }
    return true;
}

bool FormState::runConnectorCommand(int id) {
    // Most cases only choose a function here and share the endEdit at the bottom. pasteLink and
    // the list of signatures return early and so run without it.
    void (*action)(Form&) = nullptr;
    switch (id) {
    case command::copyForm: action = HANDLECOPYENTIREFORM; break;
    case command::pasteLink: pasteLink(*this); return true;
    // A lambda without captures converts to the plain function pointer that action needs, which a
    // member function does not.
    case command::updateLinks: action = [](Form& linked) { linked.CHECKDDELINKS(); }; break;
    case command::query: action = QUERYDBFORUSER; break;
    case command::nextRecord: action = HANDLENEXTQUERY; break;
    case command::previousRecord: action = HANDLEPREVIOUSQUERY; break;
    case command::newRecord: action = [](Form&) { ERRORMESSAGE(Msg::unimplementedOperation); }; break;
    case command::sendToNextStop: action = ROUTEFORM; break;
    case command::returnToPriorStop: action = SENDTOPRIORSTOP; break;
    case command::verifiedSignatures: VERIFIEDLISTDLGPROC(form); return true;
    default: return false;
    }
    // action is never null here, because each case either sets it or returns. A new case has to do
    // the same.
    if (endEdit()) action(form);
    return true;
}

}  // namespace vireo
