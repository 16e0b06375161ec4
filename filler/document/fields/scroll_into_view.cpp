/*
 * Scrolls a form's window to a graphic on its current page, and does nothing without a window or
 * for another page.
 */
#include "filler/document/fields/scroll_into_view.h"

#include "filler/document/form/page.h"
#include "filler/document/host/form_view.h"

namespace vireo {

void scrollIntoView(const GRAPHIC& graphic) {
    FormView* view = graphic.GETFORMSTATE();
    const PAGE* page = graphic.GETPAGE();
    if (!view || !view->surface.window || view->currentPage != page) return;

    const Point offset = view->GETFORMOFFSET();
    // The region is relative to its section, whose place on the page adds to the vertical offset.
    const Region region =
        graphic.getRegion(true).moved(offset.x, offset.y + page->GETSECTIONYOFFSET(graphic.GETSECTION()));
    Point origin = view->surface.origin;
    if (view->surface.onScreenP(region.left, region.top, origin.x, origin.y)) return;
    view->setNewScrollPosition(*view->surface.window, origin.x, origin.y);
}

}  // namespace vireo
