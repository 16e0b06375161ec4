#include "filler/document/graphics/child_controls.h"

#include "fcore/text/drawing/primitives.h"
#include "fcore/text/window/window_control.h"
#include "filler/document/form/page.h"
#include "filler/document/graphics/graphic.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"

namespace vireo {
namespace {

constexpr int buttonFramePixels = 3;

}  // namespace

FormView* viewForControls(const GRAPHIC& graphic, const SimpleWindow& window) {
    if (_PRINTINGFORM || !window.window || window.canvas().technology() != platform::Technology::screen) return nullptr;
    return graphic.GETFORMSTATE();
}

bool controlHasId(const MSWindowControl* control, int id) {
    return control && control->window() && control->id() == id;
}

GRAPHIC* FINDGRAPHICFORCONTROL(const PAGE& page, int id) {
    return page.FINDGRAPHIC([id](const GRAPHIC& graphic) {
        return graphic.ownsControl(id) ? FINDGRAPHICRESULT::found : FINDGRAPHICRESULT::goOn;
    });
}

GRAPHIC* FINDGRAPHICFORWINDOW(const PAGE& page, const platform::Control& control) {
    return FINDGRAPHICFORCONTROL(page, control.id());
}

void HANDLEOWNERDRAW(const FormView& view, const platform::DrawItemEvent& item) {
    if (!view.currentPage) return;
    if (GRAPHIC* owner = FINDGRAPHICFORCONTROL(*view.currentPage, item.id)) owner->HANDLEOWNERDRAW(item);
}

void PAGE::REMOVEMSWINDOWOBJECTS() {
    FINDGRAPHIC([](GRAPHIC& graphic) {
        graphic.REMOVEMSWINDOWOBJECTS();
        return FINDGRAPHICRESULT::goOn;
    });
}

platform::Point pictureOffset(const platform::Rect& button, const platform::Image& picture) {
    return {(button.width() - 2 * buttonFramePixels - picture.size().width) / 2,
            (button.height() - 2 * buttonFramePixels - picture.size().height) / 2};
}

void drawPictureButton(const platform::DrawItemEvent& item, const platform::Image& picture) {
    draw3dBitmap(item.canvas, picture, {}, item.bounds, pictureOffset(item.bounds, picture), item.pressed, false);
}

}  // namespace vireo
