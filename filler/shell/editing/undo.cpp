/*
 * Gathers the steps that undo takes back, and runs them. Graphics record their place and size in
 * _MOVEITEMS, ADDUNDO attaches what has gathered there to the next step, and HANDLEUNDO runs
 * either the open editor's undo or the form's last step. The flags below switch recording off, for
 * instance while an undo is itself moving things.
 */
#include "filler/shell/editing/undo.h"

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "fcore/text/editor/editor.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/form.h"
#include "filler/document/graphics/polygon.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/menus.h"
#include "filler/document/host/undo.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/form_state.h"

namespace vireo {

bool _DISABLEUNDOMOVEDITEM = false;
bool _DOINGUNDOP = false;
bool _DISABLEUNDOP = false;
std::vector<UNDOMOVEITEM> _MOVEITEMS;

void GRAPHIC::ADDMOVEDITEM() {
    // Laying out a form that has no window yet is nothing that the user could take back.
    if (_DISABLEUNDOMOVEDITEM || _DOINGUNDOP || !_STATE || GETFORM() != &_STATE->form) return;
    const auto recorded = [this](const UNDOMOVEITEM& item) { return item.graphic == this; };
    // The first record wins: a graphic recorded at x 10 and again at x 20 within one step goes
    // back to 10.
    if (std::any_of(_MOVEITEMS.begin(), _MOVEITEMS.end(), recorded)) return;
    const auto* polygon = as<VFPOLYGON>(this);
    _MOVEITEMS.push_back({this, x, y, GETWIDTH(), GETHEIGHT(), polygon ? polygon->points : std::vector<Point>{}});
}

void UNDOMOVEITEM::doUndo() const {
    graphic->REPAINT();
    const bool mark =
        as<SELECTIONITEM>(graphic->superior) && (typep(graphic, type::rect) || typep(graphic, type::ellipse));
    if (mark) {
        // A mark is moved by the difference: recorded at x 40 and now at 55, it moves by -15.
        graphic->MOVEOBJECT(x - graphic->x, y - graphic->y, false, true);
    } else {
        graphic->x = std::max(x, 0);
        graphic->y = std::max(y, 0);
    }
    if (auto* polygon = as<VFPOLYGON>(graphic)) polygon->points = points;
    if (graphic->GETWIDTH() != width) graphic->SETWIDTH(width);
    if (graphic->GETHEIGHT() != height) graphic->SETHEIGHT(height);
    graphic->REPAINT();
}

bool UNDOITEM::doUndo() {
    for (const UNDOMOVEITEM& item : movedItems) item.doUndo();
    return true;
}

void ADDUNDO(Owned<UNDOITEM> item) {
    if (!item) return;
    // Empties the list even when the step is dropped below, so that these moves cannot end up in a
    // later step. A null item returns before this and leaves them waiting.
    item->movedItems = std::exchange(_MOVEITEMS, {});
    if (_DISABLEUNDOP || !_STATE) return;
    if (_STATE->activeEditor) {
        _STATE->activeEditor->addUndoItem(std::move(item));
    } else {
        _STATE->addUndoVirtual(std::move(item));
    }
}

void Form::HANDLEUNDOITEM() {
    if (undoList.empty()) return beep();

    // The step may run scripts that file or clear steps, so it is out of the list while it runs.
    Owned<UNDOITEM> step = std::move(undoList.back());
    undoList.pop_back();
    const FormWatch alive(*this);
    const bool undone = step->doUndo();
    // Running the step may have destroyed the form, so no member may be touched before this test.
    if (!alive) return;
    if (!undone) {
        undoList.push_back(std::move(step));
    } else if (step->changesForm()) {
        MODIFY();
    }
    ENABLEMENU(command::undo, !undoList.empty());
}

void Form::DELETELASTUNDOITEM() {
    if (!undoList.empty()) undoList.pop_back();
    ENABLEMENU(command::undo, !undoList.empty());
}

void Form::CLEARUNDO() {
    undoList.clear();
    pendingChanges.forgetReopened();
}

void HANDLEUNDO(FormState& state) {
    // An open editor without changes is ended first, and then the form's step is taken back. If
    // endEdit refuses, no step is undone.
    if (state.activeEditor && state.activeEditor->changedP()) {
        const Scoped undoing(_DOINGUNDOP, true);
        state.activeEditor->handleUndoItem();
    } else if (state.endEdit()) {
        // The last change may not have been filed yet, as that of an entry that went on and ended with nothing typed.
        state.form.pendingChanges.commit();
        // Set only after the commit, since ADDMOVEDITEM records nothing while the flag is on.
        const Scoped undoing(_DOINGUNDOP, true);
        state.form.HANDLEUNDOITEM();
    }
    SETUPINFOBOX(false);
}

}  // namespace vireo
