/*
 * Works out and paints a slim window frame with a caption bar and a close button. The inside that
 * calcWindowNC leaves and the parts that drawWindowNC paints rest on the same constants, so the
 * two must change together.
 */
#include "fcore/text/window/small_frame.h"

#include "platform/gui/canvas.h"
#include "platform/gui/menu.h"

namespace vireo {
namespace {

using namespace platform;

constexpr int captionHeight = 8;
constexpr int thickBorder = 4;

void drawCloseButton(Canvas& canvas, Point corner) {
    canvas.setPen({});
    canvas.setBrush(Brush::solid(color::lightGray));
    canvas.drawRectangle(Rect::at(corner, {captionHeight, captionHeight}));
    canvas.drawLine({corner.x + 2, corner.y + captionHeight / 2},
                    {corner.x + captionHeight - 2, corner.y + captionHeight / 2});
}

}  // namespace

// A thick frame turns {0, 0, 100, 80} into {4, 12, 96, 76}, a thin one into {1, 8, 99, 79}.
Rect calcWindowNC(Rect outside, bool thickFrame) {
    const int border = thickFrame ? thickBorder : 1;
    const int above = captionHeight + (thickFrame ? thickBorder : 0);
    return {outside.left + border, outside.top + above, outside.right - border, outside.bottom - border};
}

void drawWindowNC(Canvas& canvas, bool thickFrame) {
    const Canvas::Saved saved(canvas);
    const Size size = canvas.size();
    const auto outline = [&](int inset, Pen pen) {
        canvas.setPen(pen);
        canvas.drawRectangle({inset, inset, size.width - inset, size.height - inset});
    };
    // Without a brush the outlines leave the window's contents untouched.
    canvas.setBrush(Brush::none());
    outline(0, {});
    if (thickFrame) {
        outline(2, {PenStyle::solid, 2, color::lightGray});
        outline(thickBorder - 1, {});
    }
    // In a thin frame the caption starts at the very edge and covers the outline there, so it has
    // to be painted after it.
    const int edge = thickFrame ? thickBorder : 0;
    canvas.fillRectangle({edge, edge, size.width - edge, edge + captionHeight}, Brush::solid(color::accent));
    drawCloseButton(canvas, {edge, edge});
}

void setupSimpleSystemMenu(Menu& menu) {
    menu.items = {{"Move", systemCommand::move}, {"Close", systemCommand::close}};
}

}  // namespace vireo
