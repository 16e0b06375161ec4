/*
 * Scrolls a view and lays out its scroll bars. The surface's origin, in form units, is the true
 * position; a thumb is that origin scaled to `scrollRange`. `HANDLESCROLL` turns a scroll event
 * into a new origin, or into a page turn when the step leads nowhere. `sizeWindows` places the
 * display window below the tabs and ends in `placePage`, which renews the offsets, the editor's
 * copy of them and the thumb lengths.
 */
#include <algorithm>

#include "fcore/text/editor/editor.h"
#include "fcore/text/window/mdi_container.h"
#include "fcore/text/window/window_utilities.h"
#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/shell/window/display_window.h"
#include "filler/shell/window/form_state.h"
#include "filler/shell/window/pages.h"

namespace vireo {
namespace {

using platform::Orientation;
using platform::ScrollCode;

constexpr float lineStepInches = 0.5F;

int thumbOf(Coord origin, int64_t extent) {
    constexpr int64_t range = DisplayState::scrollRange;
    // The product is taken in 64 bits before dividing. An origin of 150 in an extent of 600 gives
    // a quarter of the range, and one beyond the extent stops at its end. The extent must not be
    // 0.
    return static_cast<int>(std::min(origin * range / extent, range));
}

}  // namespace

Point STATE::visibleSize(float scale) const {
    Coord width = 0;
    Coord height = 0;
    surface.getWindowInsideSize(width, height);
    return {makeCoord(width / static_cast<double>(scale)), makeCoord(height / static_cast<double>(scale))};
}

Point STATE::scrollExtent() {
    const Region document = getRegion(true);
    const Point visible = visibleSize(surface.zoom);
    // A document whose right edge is 999, seen 400 wide, leaves 600 to scroll. One that fits gives
    // 1 instead of 0 or less, because the callers divide by this.
    return {std::max(document.right + 1 - visible.x, 1), std::max(document.bottom + 1 - visible.y, 1)};
}

void STATE::SETUPSCROLLBARS() {
    const Region document = getRegion(true);
    // An empty document takes `scrollRange` as its size, which keeps the divisor in `thumbOf`
    // above 0.
    const auto extentOf = [](int64_t size) { return (size > 0 ? size : scrollRange) * 5 / 4; };
    surface.window->setScrollPosition(Orientation::horizontal, thumbOf(surface.origin.x, extentOf(document.width())));
    surface.window->setScrollPosition(Orientation::vertical, thumbOf(surface.origin.y, extentOf(document.height())));
}

void STATE::HANDLESCROLL(const platform::ScrollEvent& event) {
    const bool vertical = event.orientation == Orientation::vertical;
    const auto along = [vertical](Point point) { return vertical ? point.y : point.x; };
    const Coord extent = along(scrollExtent());
    const std::optional<Coord> target = handleScrollAmount(event.code, event.position, along(surface.origin), extent,
                                                           surface.convert_inches_to_coord(lineStepInches),
                                                           along(visibleSize(surface.zoom)), scrollRange);
    if (!target) {
        if (vertical) HANDLESCROLLPAGETURN(event.code);
    } else if (*target != along(surface.origin)) {
        surface.window->invalidate();
        (vertical ? surface.origin.y : surface.origin.x) = *target;
        // Comes after the origin is set: a `FormState` hands its surface to the open editor here,
        // which must get the new origin.
        setStateScrollPos(event.orientation, *surface.window, thumbOf(*target, extent));
    }
}

void FormState::setStateScrollPos(Orientation bar, platform::Window& window, int position) {
    window.setScrollPosition(bar, position);
    if (activeEditor) activeEditor->updateWindowData(&surface);
}

void FormState::HANDLESCROLLPAGETURN(ScrollCode code) {
    const bool down = code == ScrollCode::pageDown;
    // The turn acts on the active form window, so another window must not ask for it. If there is
    // no further page, or the entry is refused, the origin stays as it was.
    if (_STATE != this || (!down && code != ScrollCode::pageUp) || !HANDLEPAGEINCREMENT(down)) return;
    // Going down lands at the top of the new page and going up at its bottom, so that reading runs
    // on.
    surface.origin.y = down ? 0 : scrollExtent().y;
    surface.window->setScrollPosition(Orientation::vertical, down ? 0 : scrollRange);
}

bool FormState::SHOWSCROLLBARSP(int width, int height) {
    // A view that is already scrolled keeps its bars even if the document would fit, or there
    // would be no bar to scroll back with.
    if (surface.origin != Point{}) return true;
    const Region document = getRegion(true);
    const DevicePoint corner = surface.toDevice(document.right, document.bottom);
    return corner.x > width || corner.y > height;
}

void FormState::sizeWindows(int width, int height) {
    if (!displayWindow) return;
    const int top = container->tabsVisible() && !form.filledForm ? MDIContainer::tabRowHeight : 0;
    const bool bars = form.options.minimiseBox && SHOWSCROLLBARSP(width, height - top);
    displayWindow->showScrollBar(Orientation::horizontal, bars);
    displayWindow->showScrollBar(Orientation::vertical, bars);
    displayWindow->setBounds({0, top, width, std::max(height, top)});
    placePage();
}

void FormState::placePage() {
    // The order matters: the page's offsets are set first, then read into the surface, and the
    // editor is given the surface last.
    if (currentPage) currentPage->SETFORMOFFSETS(surface);
    surface.pageOffset = GETFORMOFFSET();
    if (activeEditor) activeEditor->updateWindowData(&surface);

    // A thumb is as long, in its bar, as the part that shows is in the document.
    const Point visible = visibleSize(surface.zoom);
    const Point extent = scrollExtent();
    const auto thumbLength = [](int64_t shown, int64_t hidden) {
        constexpr int64_t longest = 50 * scrollRange;
        // Solves t / (range + t) = shown / (shown + hidden) for t. With 400 shown and 600 hidden,
        // t is 2/3 of the range, which is 2/5 of range and thumb together, as 400 is of 1000. When
        // all fits, hidden is 1 and the limit of 50 ranges takes over.
        return static_cast<int>(std::min(shown * scrollRange / hidden, longest));
    };
    displayWindow->setScrollRange(Orientation::horizontal, 0, scrollRange, thumbLength(visible.x, extent.x));
    displayWindow->setScrollRange(Orientation::vertical, 0, scrollRange, thumbLength(visible.y, extent.y));
    displayWindow->invalidate();
}

}  // namespace vireo
