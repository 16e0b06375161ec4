/*
 * Draws a page of a form, scaled down or up to fit a rectangle. drawFormPreview() makes a
 * temporary view, puts it in _STATE while it paints, and has PDISPLAY() draw page 1 with the
 * settings of PaperDrawing.
 */
#include "filler/shell/printing/preview_state.h"

#include <algorithm>

#include "filler/document/form/form.h"
#include "filler/document/form/page.h"
#include "filler/document/host/undo.h"
#include "filler/shell/printing/paper_drawing.h"

namespace vireo {
namespace {

bool _PAINTINGPREVIEW = false;

}  // namespace

void PREVIEWSTATE::addUndoVirtual(Owned<UNDOITEM> /*item*/) {}

float PREVIEWSTATE::GETPREVIEWSCALEFACTOR() const {
    const PAGE& page = *form.GETPAGE(1);
    const auto fit = [this](int pixels, Coord length) {
        return static_cast<float>(surface.convertPixelstoLogical(pixels)) / static_cast<float>(std::max(length, 1));
    };
    // The smaller factor wins so that both sides fit: 0.5 across and 0.25 down give 0.25. Page 1
    // sets the scale for every page.
    return std::min(fit(box.width(), page.width), fit(box.height(), page.height));
}

bool PREVIEWSTATE::PDISPLAY(platform::Canvas& canvas, int pageNumber) {
    PAGE* page = form.GETPAGE(pageNumber);
    // Refuses a preview inside a preview, which would otherwise recurse.
    if (_PAINTINGPREVIEW || !page) return false;
    const Scoped painting(_PAINTINGPREVIEW, true);
    const PaperDrawing onPaper(form, {.actionButtons = true});

    const platform::Canvas::Saved saved(canvas);
    canvas.fillRectangle(box, platform::Brush::solid(platform::color::white));
    canvas.intersectClip(box);
    canvas.setOrigin(box.topLeft());
    surface.setupDCMode(surface, canvas);
    surface.zoom = GETPREVIEWSCALEFACTOR();

    page->SETMARGINS({});
    form.DISPLAY(surface, *page);
    surface.ReleaseDC();
    return true;
}

bool drawFormPreview(Form& form, platform::Canvas& canvas, platform::Rect area) {
    PREVIEWSTATE preview(form, area);
    // Declared after the preview, so _STATE is restored before the preview is destroyed.
    const Scoped<FormView*> current(_STATE, &preview);
    return preview.PDISPLAY(canvas, 1);
}

}  // namespace vireo
