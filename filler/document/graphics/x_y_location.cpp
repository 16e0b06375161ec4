/*
 * Keeps an object's position relative to its superior and converts it to and from the coordinates
 * of the section. Absolute positions are worked out on each request from the superior's corner, so
 * the contents follow when a superior moves. Hit tests, distances and repainting all build on
 * `getRegion`, which needs the derived class's `getRelativeRegion`. Of the methods here that
 * change the position, only `MOVEOBJECT` repaints; after the others that is up to the caller.
 */
#include "filler/document/graphics/x_y_location.h"

#include <algorithm>
#include <cstdlib>

#include "fcore/object/file/file.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/graphics/graphic.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/object_clipboard.h"
#include "filler/document/host/status_line.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag position = 888;
}

constexpr int editTolerancePixels = 5;

/// The view in which a change of the graphic shows, or null. Scripts also change forms whose window is not active.
FormView* viewShowing(const PAGE* page) {
    // Without a page or its form, the active view is taken. A page that its view is not showing at
    // the moment gives null, and nothing is repainted.
    if (!page || !page->form) return _STATE;
    FormView* view = page->form->formState ? page->form->formState : _STATE;
    return view && view->currentPage == page ? view : nullptr;
}

}  // namespace

Region boxBetween(Point one, Point other) {
    // The points may come in any order: (30, 80) and (10, 100) give left 10, top 80, right 30 and
    // bottom 100.
    return {std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x), std::max(one.y, other.y)};
}

// With a paste offset of -50, an object at x = 30 is copied to 0, not to -20. `selected` is not
// copied and starts out false.
X_Y_LOCATION::X_Y_LOCATION(const X_Y_LOCATION& other)
    : Superior(other), x(std::max(0, other.x + _COPYDELTAX)), y(std::max(0, other.y + _COPYDELTAY)) {
    superior = nullptr;
}

Point X_Y_LOCATION::superiorCorner() const {
    Point corner;
    getTopLeft(superior, corner.x, corner.y);
    return corner;
}

Region X_Y_LOCATION::getRegion(bool exact) const {
    const Point corner = superiorCorner();
    return getRelativeRegion(exact).moved(corner.x, corner.y);
}

Region X_Y_LOCATION::getRelativeRegion(bool exact) const {
    ERRORMESSAGE(Msg::missingVirtualFunction);
    return Superior::getRelativeRegion(exact);
}

Coord X_Y_LOCATION::GETX() const {
    return superiorCorner().x + x;
}

Coord X_Y_LOCATION::GETY() const {
    return superiorCorner().y + y;
}

void X_Y_LOCATION::SETX(Coord absoluteX) {
    // With the superior's corner at 200, an absolute 350 is stored as 150, and 120 as 0.
    x = std::max(0, absoluteX - superiorCorner().x);
}

void X_Y_LOCATION::SETY(Coord absoluteY) {
    y = std::max(0, absoluteY - superiorCorner().y);
}

bool X_Y_LOCATION::insideP(Coord px, Coord py) const {
    const Region region = getRegion(true);
    // Of two objects that span 100 to 200 and 200 to 300, only the second claims a point at 200.
    return region.contains(px, py) && px != region.right;
}

bool X_Y_LOCATION::insideP(const Region& area) const {
    return getRegion(true).touches(area);
}

bool X_Y_LOCATION::INSIDEPFOREDIT(const SimpleWindow& window, Coord px, Coord py) const {
    // The tolerance is converted for the window, so that it is measured on the screen and not on
    // the page.
    const Region region = getRegion(true).widened(window.convertPixelstoLogical(editTolerancePixels));
    return region.contains(px, py) && px != region.right;
}

Coord X_Y_LOCATION::GETDISTANCE(Coord px, Coord py) const {
    const Region region = getRegion(true);
    // The lines have no ends here: for a box from (100, 100) to (300, 200), the point (110, 900)
    // is at distance 10, although it lies far below.
    return std::min({std::abs(px - region.left), std::abs(py - region.top), std::abs(px - region.right),
                     std::abs(py - region.bottom)});
}

void X_Y_LOCATION::INCREMENTPOS(Coord dx, Coord dy) {
    x = std::max(0, x + dx);
    y = std::max(0, y + dy);
}

void X_Y_LOCATION::MOVEOBJECT(Coord dx, Coord dy, bool coerce, bool clamp) {
    const auto moveTo = [&](Coord newX, Coord newY) {
        x = clamp ? std::max(0, newX) : newX;
        y = clamp ? std::max(0, newY) : newY;
    };
    modifyActiveForm();
    // Called before and after the change, so that both the old place and the new one are painted.
    REPAINT();
    moveTo(x + dx, y + dy);
    if (coerce) {
        const Point corner = superiorCorner();
        // The grid applies to section coordinates, not to relative ones. With the corner at 130
        // and x at 45, the value to snap is 175; if that becomes 200, x ends as 70.
        Point onGrid{corner.x + x, corner.y + y};
        COERCECOORD(onGrid.x, onGrid.y);
        moveTo(onGrid.x - corner.x, onGrid.y - corner.y);
    }
    REPAINT();
    const Region region = getRegion(true);
    SETSTATUSCOORDS(NEWRCSTRING(Msg::moving, getTypeName()), region.left, region.top, region.width(), region.height());
}

void X_Y_LOCATION::FINDMAXMOVE(Coord& left, Coord& up) const {
    left = x;
    up = y;
}

void X_Y_LOCATION::CONVERTFORMCOORDS(float factor) {
    scaleCoords(factor, {&x, &y});
}

void X_Y_LOCATION::scaleCoords(float factor, std::initializer_list<Coord*> coords) {
    // Each length is scaled in place, so a list must not name the same one twice.
    for (Coord* coord : coords) *coord = makeCoord(*coord * static_cast<double>(factor));
}

void X_Y_LOCATION::REPAINT() const {
    if (_DISABLEREPAINTP) return;
    const auto* graphic = as<GRAPHIC>(this);
    const PAGE* page = graphic ? graphic->GETPAGE() : nullptr;
    FormView* view = viewShowing(page);
    if (!view) return;

    Region region = getRegion(false);
    // The handles count only while `selected` is set, so their area is missed if the object is
    // deselected before this call.
    if (selected) region = region.widened(_HIGHLIGHTBOXTHICKNESS);
    if (const SECTION* section = page ? graphic->GETSECTION() : nullptr) {
        // The view's coordinates run down the whole page: a top of 50 in a section that starts at
        // 2000 becomes 2050.
        region = region.moved(0, page->GETSECTIONYOFFSET(section));
    }
    view->INVALIDATE(region);
}

void X_Y_LOCATION::newwrite(File& file, uddword /*flags*/) const {
    file.writeCoordAttrib(tag::position, {x, y});
}

bool X_Y_LOCATION::readAttrib(File& file, Tag tag) {
    // Nothing is read for a foreign tag, so the caller can still read its value.
    if (tag != tag::position) return false;
    readPosition(file);
    return true;
}

void X_Y_LOCATION::read(File& file) {
    readPosition(file);
}

void X_Y_LOCATION::readPosition(File& file) {
    // The order x, then y has to match the one in `newwrite`.
    x = file.readCoord();
    y = file.readCoord();
}

}  // namespace vireo
