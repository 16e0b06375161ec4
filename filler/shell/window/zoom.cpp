/*
 * Changes the scale of the active form window and remembers one earlier view. `ZOOM` limits the
 * scale, works out the origin that keeps the middle of the window in place, and passes both to
 * `show`, which stores the present view before it sets the new one. `SETZOOM` does the actual
 * change, and a `FormState` adds a refit to it. The stored view is shared by all windows, not kept
 * for each.
 */
#include "filler/shell/window/zoom.h"

#include <algorithm>

#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/host/drawing_state.h"
#include "filler/shell/bars/status_bar.h"
#include "filler/shell/window/form_state.h"
#include "platform/gui/window.h"

namespace vireo {
namespace {

/// The view before the last change of scale.
Coord _PREVIOUS_SCROLL_X = 0, _PREVIOUS_SCROLL_Y = 0;
float _PREVIOUS_SCALE = 1;

float allowedScale(float scale) {
    constexpr float nearlyOne = 0.991F;
    constexpr float barelyMore = 1.009F;
    // A scale of 0.995 becomes exactly 1, so that `ZOOM` can compare it with the present one by
    // equality. Outside that band, 0.1 becomes 0.25 and 6 becomes 4.
    return scale >= nearlyOne && scale <= barelyMore ? 1 : std::clamp(scale, STATE::smallestZoom, STATE::largestZoom);
}

/// Along one axis: the origin that keeps a point of the page, measured from its start, in the centre of the window.
Coord centredOrigin(Coord centre, Coord pageSize, Coord visible) {
    // A page of 1000 with 400 visible and its centre at 500 starts at 300; a centre at 100 would
    // give -100 and starts at 0. A centre at 1200, off the page, is moved to 800, which shows the
    // last 400 from 600 on.
    if (pageSize <= visible) return 0;
    if (centre > pageSize) centre = pageSize - visible / 2;
    return std::max(centre - visible / 2, 0);
}

void show(FormState& state, Point origin, float scale) {
    _PREVIOUS_SCROLL_X = state.surface.origin.x;
    _PREVIOUS_SCROLL_Y = state.surface.origin.y;
    _PREVIOUS_SCALE = state.surface.zoom;
    state.setNewScrollPosition(*state.surface.window, origin.x, origin.y);
    state.SETZOOM(scale);
}

}  // namespace

void ZOOM(float scale) {
    FormState* state = activeFormState();
    scale = allowedScale(scale);
    // Tested after limiting, so zooming in at the largest scale changes nothing and leaves the
    // stored view for `PREVIOUSZOOM` intact.
    if (!state || state->surface.zoom == scale) return;

    const Point before = state->visibleSize(state->surface.zoom);
    const Point after = state->visibleSize(scale);
    const Region page = state->currentPage ? state->currentPage->GETFORMCOORDINATES() : Region{};
    // From an origin of 100 with 800 visible and the page at 0, the centre is 500. At twice the
    // scale 400 are visible, and a page of 1000 starts at 300.
    const Point centre{state->surface.origin.x + before.x / 2 - page.left,
                       state->surface.origin.y + before.y / 2 - page.top};
    show(*state, {centredOrigin(centre.x, page.width(), after.x), centredOrigin(centre.y, page.height(), after.y)},
         scale);
}

void PREVIOUSZOOM() {
    // The stored values are copied into the arguments before `show` overwrites them with the
    // present view; that is what makes a second call return.
    if (FormState* state = activeFormState()) show(*state, {_PREVIOUS_SCROLL_X, _PREVIOUS_SCROLL_Y}, _PREVIOUS_SCALE);
}

void STATE::SETZOOM(float scale) {
    surface.zoom = scale;
    SETUPHIGHLIGHTBOXTHICKNESS();
    surface.window->invalidate();
    INVALIDATESTATUSZOOMLEVEL();
}

void FormState::SETZOOM(float scale) {
    STATE::SETZOOM(scale);
    refit();
}

std::optional<ZoomValues> FormState::getZoomValues() {
    const Region document = form.getRegion();
    // Measured at scale 1, the room divided by the document's size is itself the scale that fits.
    // Ratios of 0.5 across and 0.8 down give 0.5, so that both directions fit.
    const Point inside = visibleSize(1);
    const auto ratio = [](Coord room, Coord size) {
        return static_cast<float>(room) / static_cast<float>(std::max(size, 1));
    };
    return ZoomValues{std::min(ratio(inside.x, document.width()), ratio(inside.y, document.height())), smallestZoom,
                      largestZoom};
}

void FormState::fitToWindow() {
    // A page that fits needs no scroll bars, so their room counts.
    surface.window->showScrollBar(platform::Orientation::horizontal, false);
    surface.window->showScrollBar(platform::Orientation::vertical, false);
    form.ZOOMTOFIT();
    fittedScale = surface.zoom;
    refit();
}

void SETUPHIGHLIGHTBOXTHICKNESS() {
    constexpr int handlePixels = 4;
    if (!_STATE || !_STATE->surface.window) return;
    const SimpleWindow& surface = _STATE->surface;
    _HIGHLIGHTBOXTHICKNESS =
        static_cast<Coord>(static_cast<float>(surface.convertPixelstoLogical(handlePixels)) / surface.zoom);
}

void SETWINDOWCOORDINATESYSTEM(CoordinateSystem system) {
    if (_STATE) {
        _STATE->surface.coordinateSystem = system;
        if (_STATE->surface.window) _STATE->surface.window->canvas().setMapMode(mapModeOf(system));
    }
    SETUPHIGHLIGHTBOXTHICKNESS();

    constexpr float titleSpacing = 50;
    _FIELDDEFAULTTITLEINPUTSPACING =
        makeCoord(titleSpacing * getCoordSystemConversion(system, CoordinateSystem::standard));
}

}  // namespace vireo
