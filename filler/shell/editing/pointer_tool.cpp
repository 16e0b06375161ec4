/*
 * Turns the presses, moves and releases of the pointer tool into selections, edits and drags. A
 * press is offered to the open edit first, then to the shape handles, then to deselecting, and
 * only then changes the selection. `pressPoint` and the form's `pendingSelect` carry an undecided
 * press forward: the first move uses up the point and may start a drag, while a release without a
 * move applies the pending change. Several steps may end an edit or open one, so the code looks at
 * the state again after them.
 */
#include "filler/shell/editing/pointer_tool.h"

#include <algorithm>
#include <functional>

#include "fcore/text/editor/editor.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/graphics/tools/creation_tool.h"
#include "filler/document/tables/table.h"
#include "filler/shell/editing/moving.h"
#include "filler/shell/editing/quick_menus.h"
#include "filler/shell/editing/shaping.h"
#include "filler/shell/editing/text_tool.h"
#include "filler/shell/editing/tools.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/form_state.h"

namespace vireo {
namespace {

/// Where on the page the button went down, as long as it is open whether a drag follows.
std::optional<Point> pressPoint;

bool editableP(const GRAPHIC& graphic) {
    if (const FORMFIELD* field = graphic.GETFIELD()) {
        // The field decides for itself, its input area and its selection items. Other graphics
        // that belong to a field, such as a text, go on to the tests below.
        if (field == &graphic || as<INPUTFIELD>(&graphic) || as<SELECTIONITEM>(&graphic))
            return field->EDITABLEFIELDP();
    }
    if (const auto* button = as<ACTIONBUTTON>(&graphic)) return button->enabled;
    return graphic.visibility;
}

Hits FINDGRAPHICFORSELECT(const FormState& state, Point point, bool rightButton = false) {
    Hits hits;
    state.currentPage->findGraphicForSelect(hits, point.x, point.y, rightButton);
    return hits;
}

// Works on a copy, so `cursorAt` can still compare with the unfiltered hits.
Hits FINDEDITABLEOBJECTS(Hits hits) {
    std::erase_if(hits, [](const GRAPHIC* graphic) { return !editableP(*graphic); });
    return hits;
}

/// What a press may select. A plain click goes to the field under an annotation, which has to stay open to filling in;
/// with Shift, Ctrl or the right button the annotations go first.
Hits candidatesFor(const FormState& state, const MouseInput& mouse, Point point) {
    Hits hits = FINDEDITABLEOBJECTS(FINDGRAPHICFORSELECT(state, point, mouse.rightButton));
    const bool plain = !mouse.shift && !mouse.control && !mouse.rightButton;
    // Without an annotation at the point the fields stay in the list, so they can still be pressed
    // with Shift, Ctrl or the right button.
    if (!plain && std::any_of(hits.begin(), hits.end(), std::mem_fn(&GRAPHIC::annotationP))) {
        std::erase_if(hits, std::not_fn(std::mem_fn(&GRAPHIC::annotationP)));
    }
    return hits;
}

/// The first unselected candidate behind the last selected one, going round, so that clicks cycle through a stack.
GRAPHIC* nextCandidate(const Hits& candidates) {
    // `candidates` must not be empty. Each selected graphic resets the search, so what remains is
    // the first unselected one after the last selected.
    GRAPHIC* next = nullptr;
    for (GRAPHIC* candidate : candidates) {
        if (candidate->selectedP()) {
            next = nullptr;
        } else if (!next) {
            next = candidate;
        }
    }
    // Of A, B and C with B selected, the result is C. With C selected nothing follows, and it goes
    // round to A. A single candidate that is already selected gives null.
    return next || candidates.front()->selectedP() ? next : candidates.front();
}

/// With Shift or Ctrl, a press on a selected graphic takes it out of the selection.
bool deselectAt(FormState& state, Point point) {
    const std::vector<GRAPHIC*> selected = state.selectedGraphics();
    // Searched from the end, so the annotation selected last goes first where several overlap.
    // Fields are not taken out this way.
    const auto hit = std::find_if(selected.rbegin(), selected.rend(), [point](const GRAPHIC* graphic) {
        return graphic->annotationP() && graphic->insideP(point.x, point.y);
    });
    if (hit == selected.rend()) return false;
    state.deselectObject(**hit);
    SETUPINFOBOX(false);
    return true;
}

/// Changes the selection for a press, and gives the graphic that the press is about.
GRAPHIC* selectAmong(FormState& state, const Hits& candidates, bool add, bool rightButton) {
    if (candidates.empty()) {
        // A press beside everything clears the selection, but with Shift or Ctrl it is kept, as
        // the user is still adding to it.
        if (!add) {
            state.clearSelectedObjects();
            state.showSelectionStatus();
        }
        return nullptr;
    }

    const auto selected = std::find_if(candidates.begin(), candidates.end(), std::mem_fn(&GRAPHIC::selectedP));
    if (selected == candidates.end()) {
        // Only annotations are selected together: with a field among them they could not be moved.
        const GRAPHIC* first = state.firstSelected();
        const bool joins = add && first && first->annotationP() && candidates.front()->annotationP();
        // If it may not join, the candidate replaces the selection even with Shift or Ctrl held.
        state.selectObjectSetStatus(*candidates.front(), joins);
        return candidates.front();
    }

    GRAPHIC* next = nextCandidate(candidates);
    // The selection stays as it is, so the menu is for what was already selected.
    if (rightButton) return *selected;
    if (add) {
        // Null when there is nothing left to add at this point.
        if (next) state.selectObjectSetStatus(*next, true);
    } else if (state.getSelectedObjects().size() == 1 && (next || (*selected)->annotationP())) {
        // Only noted here, as the press may still become a drag of the selected graphic; the
        // release carries it out. A null in it means to clear the selection, which is different
        // from an empty `pendingSelect`, where nothing is to be done.
        state.pendingSelect = next;
    }
    return *selected;
}

/// Goes on to fill in the graphic that was pressed.
void HANDLEEXECUTIONMOUSEDOWN(GRAPHIC& graphic, const MouseInput& mouse) {
    if (auto* area = as<INPUTFIELD>(&graphic)) {
        // The field gets the position as the mouse reports it, within its section, and not the
        // page point used for selecting.
        if (FORMFIELD* field = area->GETFIELD()) field->EDITVALUE(area, mouse.x, mouse.y, false);
    } else if (auto* item = as<SELECTIONITEM>(&graphic)) {
        item->SELECTBUTTON();
    }
}

/// Whether a press belongs to the open edit; if so, it has been dealt with.
bool pressInEdit(FormState& state, const MouseInput& mouse, Point point) {
    Editor* editor = state.activeEditor;
    if (!editor) return false;
    // With Shift or Ctrl an annotation that lies over the edited field wins, so it can be
    // selected. Otherwise the edited object may be anywhere in the stack and the press still
    // belongs to the edit.
    const Hits hits =
        mouse.shift || mouse.control ? candidatesFor(state, mouse, point) : FINDGRAPHICFORSELECT(state, point);
    if (std::find(hits.begin(), hits.end(), editor->getEditedObject()) == hits.end()) return false;
    if (mouse.rightButton) {
        HANDLEEDITORRIGHTMOUSECLICK(state, point);
    } else {
        editor->moveCursorTo(point.x, point.y);
    }
    return true;
}

void SELECTOBJECTMOUSERIGHTDOWN(FormState& state, const GRAPHIC* pressed, Point point) {
    state.pendingSelect.reset();
    if (pressed) SETUPPROPERTYMENU(state, *pressed, point);
}

MouseCursor cursorAt(const FormState& state, Point point) {
    // Handles come first here because a press tries them before it selects, and the cursor should
    // announce what the press will do.
    if (const SHAPEHANDLE handle = FINDOBJECTTOSHAPE(state, point); handle != SHAPEHANDLE::none)
        return cursorOf(handle);
    const Hits hits = FINDGRAPHICFORSELECT(state, point);
    const Hits editable = FINDEDITABLEOBJECTS(hits);
    // The no-drop cursor marks a place where there are graphics but none that can be used; an
    // empty place keeps the arrow.
    if (editable.empty()) return hits.empty() ? _ARROWCURSOR : _NODROPCURSOR;

    const GRAPHIC* first = editable.front();
    if (const auto* area = as<INPUTFIELD>(first); area && !area->listP()) return _IBEAMCURSOR;
    return as<SELECTIONITEM>(first) || as<ACTIONBUTTON>(first) ? _SELECTCURSOR : _ARROWCURSOR;
}

void SETUPCURSOR(const FormState& state, Point point) {
    SETCURRENTMOUSECURSOR(cursorAt(state, point));
}

void startSelectionRectangle(FormState& state, Point from, Point to) {
    // The button went down before this tool was set up, so the press and the first movement are
    // played to it afterwards.
    SETUPCREATERECTANGLEOBJECT(TYPEMAKING::selection, _LEFTCORNER);
    SECTION* annotations = state.currentPage->GETEXECUTIONSECTION(true);
    DRAWRECTANGLEMOUSEDOWN({.section = annotations, .x = from.x, .y = from.y, .leftButton = true, .buttonHeld = true});
    DRAWRECTANGLEMOUSEMOVE({.section = annotations, .x = to.x, .y = to.y, .buttonHeld = true});
}

void beginDrag(FormState& state, Point from, const MouseInput& mouse) {
    // A drag is no click, so the change noted at the press must not follow at the release.
    state.pendingSelect.reset();
    const GRAPHIC* selected = state.firstSelected();
    if (!selected || typep(selected, type::section)) {
        startSelectionRectangle(state, from, pagePointOf(mouse));
    } else if (MOVEOBJECTMOUSEDOWN(state, from)) {
        // Passes on the movement that started the drag, so its distance is not lost. If a field is
        // selected, neither branch applies and the drag does nothing.
        MOVEOBJECTMOUSEMOVE(mouse);
    }
}

}  // namespace

void SELECTOBJECTMOUSEDOWN(const MouseInput& mouse) {
    FormState& state = *activeFormState();
    const Point point = pagePointOf(mouse);
    // Drops what an earlier press left behind, for a return further down would otherwise leave it
    // for the next move.
    pressPoint.reset();
    state.pendingSelect.reset();
    if (pressInEdit(state, mouse, point)) return;

    // Ending the edit runs scripts, which may turn the page or open another form.
    const PAGE* page = state.currentPage;
    // `point` was worked out for the old page, so the press ends here if the form or page has
    // changed or the edit could not be ended.
    if (!state.endEdit() || _STATE != &state || state.currentPage != page) return;

    const bool add = mouse.shift || mouse.control;
    // Tried before deselecting, so that Shift on a handle shapes the annotation instead of taking
    // it out of the selection.
    if (mouse.leftButton && SHAPEGRAPHICMOUSEDOWN(state, point)) return;
    if (add && deselectAt(state, point)) return;

    GRAPHIC* pressed = selectAmong(state, candidatesFor(state, mouse, point), add, mouse.rightButton);
    SETUPINFOBOX(false);
    if (!mouse.leftButton) return SELECTOBJECTMOUSERIGHTDOWN(state, pressed, point);
    // Only the left button can start a drag or count as a click at the release.
    pressPoint = point;
    if (pressed) HANDLEEXECUTIONMOUSEDOWN(*pressed, mouse);
}

void SELECTOBJECTMOUSEMOVE(const MouseInput& mouse) {
    FormState& state = *activeFormState();
    // Taken out by the first move whatever comes of it. From then on the release no longer counts
    // as a click. No drag starts if the press opened an edit, because moving then selects text.
    const std::optional<Point> pressed = std::exchange(pressPoint, std::nullopt);
    if (pressed && mouse.buttonHeld && !state.activeEditor) return beginDrag(state, *pressed, mouse);

    const Point point = pagePointOf(mouse);
    SETUPCURSOR(state, point);
    if (state.activeEditor) {
        state.activeEditor->handleMouseMove(mouse.buttonHeld, point.x, point.y);
    } else if (mouse.buttonHeld && typep(state.firstSelected(), type::tableField)) {
        SELECTTABLEFIELDSMOUSEMOVE(mouse.section, mouse.x, mouse.y);
    }
}

void SELECTOBJECTMOUSEUP(const MouseInput& mouse) {
    FormState& state = *activeFormState();
    const bool clicked = std::exchange(pressPoint, std::nullopt).has_value();
    // Taken out before any return, so it cannot be applied by a later click.
    const std::optional<GRAPHIC*> pending = std::exchange(state.pendingSelect, std::nullopt);
    if (state.activeEditor) return editorMouseUp(mouse);
    // A click on a text that is the only thing selected opens it for editing, and the pending
    // change is then dropped.
    if (!clicked || HANDLEEDITSELECT(state, pagePointOf(mouse)) || !pending) return;

    if (*pending) {
        state.selectObjectSetStatus(**pending, false);
    } else {
        state.clearSelectedObjects();
        state.showSelectionStatus();
    }
    SETUPINFOBOX(false);
}

void SELECTRECTANGLE(SECTION& section, Coord x0, Coord y0, Coord x1, Coord y1) {
    constexpr Coord smallestSide = 5;
    FormState* state = activeFormState();
    if (!state) return;
    PAGE& page = *section.GETPAGE();
    // The rectangle comes in the coordinates of its section, while the graphics are looked up in
    // those of the page. Only y differs.
    page.TRANSLATESECTIONCOORDS(&section, nullptr, y0);
    page.TRANSLATESECTIONCOORDS(&section, nullptr, y1);
    // Puts the corners in order, as the drag may go any way: from (80, 60) to (20, 10) gives left
    // 20, top 10, right 80, bottom 60.
    const Region area{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    // Ignored only if both sides are short, so 3 by 40 still selects while 3 by 4 leaves the
    // selection alone.
    if (area.width() < smallestSide && area.height() < smallestSide) return;

    Hits found;
    page.findGraphicForSelect(found, area);
    // Replaces the whole selection, so a rectangle around nothing leaves it empty.
    state->resetSelectedObjects({found.begin(), found.end()});
}

}  // namespace vireo
