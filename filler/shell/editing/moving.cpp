/*
 * Moves a group of annotations by mouse drag or arrow keys and turns each whole move into one undo
 * step. `SETUPCOPYMOVE` takes hold of the graphics and works out how far they may go, `moveBy`
 * applies each step within those limits, and `letGo` ends it all. The state between events lives
 * in the variables below, so only one move can be under way at a time. Taking hold and letting go
 * are shared with shaping, which must pair them in the same way.
 */
#include "filler/shell/editing/moving.h"

#include <algorithm>

#include "filler/document/graphics/graphic.h"
#include "filler/document/graphics/tools/drag.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/object_clipboard.h"
#include "filler/document/host/undo.h"
#include "filler/shell/editing/clipboard.h"
#include "filler/shell/editing/tools.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/form_state.h"

namespace vireo {

// Does not own the graphics. It is filled by `takeHoldOf` and emptied by `letGo`.
std::vector<GRAPHIC*> _MOVEOBJECTS;

namespace {

using platform::Key;

/// Undoing it puts the moved or shaped graphics back.
class UNDOMOVE : public UNDOITEM {
public:
    VIREO_OBJECT(142);
};

/// The last point of the drag, on the grid.
Point movePoint;
/// How far the graphics have come, and how far they may go to the left and up.
Coord _TOTALMOVEX = 0, _TOTALMOVEY = 0;
Coord _MAXTOTALMOVELEFT = 0, _MAXTOTALMOVEUP = 0;
// Decides at the end whether the move is worth an undo step.
bool _MOVEDP = false;
int keyRepeats = 0;

void moveBy(Coord dx, Coord dy) {
    if (dx == 0 && dy == 0) return;
    // Limits the total, not the single step. With 30 to spare on the left and 20 of it used, a
    // `dx` of -25 becomes -10. Nothing is limited here to the right or downwards.
    dx = std::max(dx, -_MAXTOTALMOVELEFT - _TOTALMOVEX);
    dy = std::max(dy, -_MAXTOTALMOVEUP - _TOTALMOVEY);
    _TOTALMOVEX += dx;
    _TOTALMOVEY += dy;
    _MOVEDP = true;
    for (GRAPHIC* graphic : _MOVEOBJECTS) graphic->MOVEOBJECT(dx, dy, true, true);
    activeFormState()->showSelectionStatus();
}

Coord keyStep(const SimpleWindow& surface, bool repeated) {
    constexpr Coord longestStep = 1000;
    const Coord pixel = makeCoord(static_cast<float>(surface.convertPixelstoLogical(1)) / surface.zoom);
    // With a pixel of 20 units the first press gives 20, the first repeat 30, the second 50, and
    // the growth stops at 1000, all before snapping. A fresh press starts over.
    keyRepeats = repeated ? std::min(keyRepeats + 1, longestStep) : 0;
    const Coord step = repeated ? std::min(pixel * keyRepeats + pixel / 2, longestStep) : pixel;
    // At a large scale a pixel is less than the grid, and would be snapped to nothing.
    constexpr Coord grid = 10;
    return std::max(snapped({step, 0}).x, grid);
}

}  // namespace

void takeHoldOf(std::vector<GRAPHIC*> graphics) {
    _MOVEOBJECTS = std::move(graphics);
    _MOVEITEMS.clear();
    for (GRAPHIC* graphic : _MOVEOBJECTS) graphic->ADDMOVEDITEM();
    SETCURRENTMOUSECURSOR(_CROSSHAIRS);
}

void letGo(bool changed) {
    _MOVEOBJECTS.clear();
    // Must come before `_MOVEITEMS` is cleared: the undo item is made without arguments, and the
    // recorded places are gone afterwards.
    if (changed) ADDUNDO(makeOwned<UNDOMOVE>());
    _MOVEITEMS.clear();
    selectPointerTool();
    SETUPINFOBOX(false);
}

bool MOVEOBJECTMOUSEDOWN(const FormState& state, Point from) {
    const std::vector<GRAPHIC*> selected = state.selectedGraphics();
    const auto movable = [](const GRAPHIC* graphic) { return graphic->annotationP() && !fillInObjectP(*graphic); };
    if (selected.empty() || !std::all_of(selected.begin(), selected.end(), movable)) return false;
    SETUPCOPYMOVE(NOINFERIORLIST(selected), from);
    return true;
}

void SETUPCOPYMOVE(std::vector<GRAPHIC*> graphics, Point from) {
    _MOUSEMODE = MouseMode::move;
    takeHoldOf(std::move(graphics));
    movePoint = snapped(from);
    _MOVEDP = false;
    _TOTALMOVEX = _TOTALMOVEY = 0;
    _MAXTOTALMOVELEFT = _MAXTOTALMOVEUP = maxCoord / 2;
    // The graphic with the least room limits the whole group, so it keeps its shape: rooms of 40
    // and 25 to the left allow 25.
    for (const GRAPHIC* graphic : _MOVEOBJECTS) {
        Point room;
        graphic->FINDMAXMOVE(room.x, room.y);
        _MAXTOTALMOVELEFT = std::min(_MAXTOTALMOVELEFT, room.x);
        _MAXTOTALMOVEUP = std::min(_MAXTOTALMOVEUP, room.y);
    }
}

void MOVEOBJECTMOUSEMOVE(const MouseInput& mouse) {
    if (!mouse.buttonHeld) return MOVEOBJECTMOUSEUP();
    const Point to = snapped(pagePointOf(mouse));
    // Both points are on the grid, so small movements of the mouse give a step of zero, which
    // `moveBy` ignores.
    const Point from = std::exchange(movePoint, to);
    moveBy(to.x - from.x, to.y - from.y);
}

void MOVEOBJECTMOUSEUP() {
    letGo(_MOVEDP);
    if (FormState* state = activeFormState()) state->showSelectionStatus();
}

bool arrowKeyP(Key key) {
    return key == Key::left || key == Key::up || key == Key::right || key == Key::down;
}

void HANDLEMOVESELECTKEYDOWN(const platform::KeyEvent& event) {
    const FormState& state = *activeFormState();
    // A held key carries on the move that its first press began. That one starts from an empty
    // point, as keys use steps and not positions.
    if (!arrowKeyP(event.key) || (_MOUSEMODE != MouseMode::move && !MOVEOBJECTMOUSEDOWN(state, {}))) return;

    const Coord step = keyStep(state.surface, event.repeat);
    const auto along = [&](Key back, Key forth) { return event.key == back ? -step : event.key == forth ? step : 0; };
    moveBy(along(Key::left, Key::right), along(Key::up, Key::down));
}

void HANDLEMOVESELECTKEYUP(const platform::KeyEvent& event) {
    // Releasing the arrow key closes the undo step, so a long press is undone at once.
    if (_MOUSEMODE == MouseMode::move && arrowKeyP(event.key) && !event.repeat) MOVEOBJECTMOUSEUP();
}

}  // namespace vireo
