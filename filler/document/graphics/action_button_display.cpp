// An action button as a control on the screen, and as a drawing anywhere else.

#include <array>

#include "fcore/text/drawing/vf_bitmap.h"
#include "fcore/text/font/font_cache.h"
#include "fcore/text/window/window_control.h"
#include "filler/document/fields/scroll_into_view.h"
#include "filler/document/fields/text.h"
#include "filler/document/form/page.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/status_line.h"

namespace vireo {
namespace {

using platform::Brush;
using platform::Canvas;
using platform::rgb;

constexpr float bevelInches = 0.04f;
constexpr Color bottomBevel = rgb(0x3F, 0x3F, 0x3F);
constexpr Color rightBevel = rgb(0x7F, 0x7F, 0x7F);
constexpr Color leftBevel = rgb(0xC0, 0xC0, 0xFF);
constexpr Color topBevel = rgb(0xDD, 0xDD, 0xFF);
constexpr Brush faceBrush = Brush::solid(platform::color::lightGray);

void DRAWSIMPLEPOLYGON(Canvas& canvas, const std::array<Point, 4>& corners, Color color) {
    const Brush previous = canvas.setBrush(Brush::solid(color));
    canvas.drawPolygon(corners);
    canvas.setBrush(previous);
}

void drawBevelledFace(const SimpleWindow& window, const Region& box, Color outline) {
    const Region inner = box.widened(-window.convert_inches_to_coord(bevelInches));
    const auto [l, t, r, b] = window.toLogical(box.left, box.top, box.right, box.bottom);
    const auto [il, it, ir, ib] = window.toLogical(inner.left, inner.top, inner.right, inner.bottom);
    Canvas& canvas = window.canvas();
    const Canvas::Saved saved(canvas);

    canvas.setPen(outline == noColor ? platform::Pen::none() : platform::Pen{.color = outline});
    canvas.setBrush(Brush::none());
    canvas.drawRectangle({l, t, r, b});

    selectNULLPen(canvas);
    DRAWSIMPLEPOLYGON(canvas, {{{l, b}, {il, ib}, {ir, ib}, {r, b}}}, bottomBevel);
    DRAWSIMPLEPOLYGON(canvas, {{{ir, ib}, {ir, it}, {r, t}, {r, b}}}, rightBevel);
    DRAWSIMPLEPOLYGON(canvas, {{{l, b}, {l, t}, {il, it}, {il, ib}}}, leftBevel);
    DRAWSIMPLEPOLYGON(canvas, {{{l, t}, {r, t}, {ir, it}, {il, it}}}, topBevel);
    canvas.fillRectangle({il, it, ir, ib}, faceBrush);
}

}  // namespace

void ACTIONBUTTON::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    if (!shownP() || (_PRINTINGFORM && !_PRINTACTIONBUTTONS)) return;
    if (FormView* view = viewForControls(*this, window)) {
        placeControl(*view, window, dx, dy);
    } else {
        drawFace(window, dx, dy);
    }
}

void ACTIONBUTTON::placeControl(FormView& view, const SimpleWindow& window, Coord dx, Coord dy) {
    if (!button) {
        const bool ownerDrawn = buttonStyle == ButtonStyle::pictures && upPicture;
        button = makeOwned<MSWindowControl>(ownerDrawn ? platform::ControlKind::ownerDrawnButton
                                                       : platform::ControlKind::pushButton);
    }
    const std::string text = label && label->text ? label->text->getEntireString() : std::string();
    const Font* font = label ? label->GETBASEFONT() : nullptr;
    button->makeMSControl(window, SETBUTTONPROC, text, font ? &font->getWindowFont(window).font : nullptr, dx + x,
                          dy + y, width, height, view);
    if (platform::Control* control = button->window()) control->enable(enabled);
}

void ACTIONBUTTON::drawFace(SimpleWindow& window, Coord dx, Coord dy) const {
    const Region box = boxAt(dx, dy);
    drawBevelledFace(window, box, penColor);
    if (!label) return;

    const Canvas::Saved saved(window.canvas());
    window.canvas().setOpaqueBackground(false);
    const Region text = label->getRelativeRegion(true);
    label->DISPLAY(window, box.left + (width - text.width()) / 2 - text.left,
                   box.top + (height - text.height()) / 2 - text.top);
}

void ACTIONBUTTON::HANDLEOWNERDRAW(const platform::DrawItemEvent& item) {
    if (!upPicture || !upPicture->getBitmap()) return;
    const platform::Image& up = upPicture->getBitmap();
    item.canvas.fillRectangle(item.bounds, faceBrush);
    if (!downPicture || !downPicture->getBitmap()) return drawPictureButton(item, up);

    const Point corner = pictureOffset(item.bounds, up);
    drawBitmap(item.canvas, item.pressed ? downPicture->getBitmap() : up, corner.x, corner.y);
}

bool ACTIONBUTTON::ownsControl(int id) const {
    return controlHasId(button.get(), id);
}

void ACTIONBUTTON::HANDLECONTROLMESSAGE(const platform::CommandEvent& /*event*/) {
    RAISEEVENT();
}

void ACTIONBUTTON::REMOVEMSWINDOWOBJECTS() {
    if (button) button->removeMSWindowObjects();
}

void ACTIONBUTTON::INVALIDATEBUTTON() {
    REMOVEMSWINDOWOBJECTS();
    REPAINT();
}

void ACTIONBUTTON::SETENABLEDP(bool enable) {
    enabled = enable;
    if (button && button->window()) button->window()->enable(enable);
}

void ACTIONBUTTON::SETFOCUS() {
    FormView* view = GETFORMSTATE();
    if (!view || !shownP()) return;
    VERIFYCORRECTPAGE(view);
    SimpleWindow& surface = view->surface;
    if (!surface.window) return;

    // The control cannot wait for the paint that would make it.
    scrollIntoView(*this);
    const Point offset = view->GETFORMOFFSET();
    const Point corner = superiorCorner();
    placeControl(*view, surface, offset.x + corner.x, offset.y + GETPAGE()->GETSECTIONYOFFSET(GETSECTION()) + corner.y);
    // A selected field of choices would go on showing its focus ring.
    view->clearSelectedObjects();
    button->window()->setFocus();
    SETSTATUSSTRING(NEWRCSTRING(Msg::buttonHasFocus, GETDISPLAYNAME().value_or("")));
}

}  // namespace vireo
