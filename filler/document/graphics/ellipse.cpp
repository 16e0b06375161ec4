#include "filler/document/graphics/ellipse.h"

#include "filler/document/graphics/marks.h"

namespace vireo {

std::string VFELLIPSE::getTypeName() const {
    if (typep(superior, type::radioButton)) return "Radio Button Oval";
    return width == height ? "Circle" : "Oval";
}

void VFELLIPSE::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    const Region box = boxAt(dx, dy);
    const Tools previous = SETUPGRAPHICS(window);
    window.canvas().drawEllipse(window.toLogical(box.left, box.top, box.right, box.bottom));
    ENDGRAPHICS(window, previous);
}

void VFELLIPSE::DISPLAYRADIO(SimpleWindow& window, Coord dx, Coord dy, bool chosen, bool focus) const {
    const Region box = boxAt(dx, dy);
    if (frameStyle != FrameStyle::flat) {
        DISPLAY3DRADIO(window, dx, dy, chosen);
    } else {
        if (chosen && fillColor != noColor) {
            const Region dot = box.widened(-(thickness / 2 + thickness));
            window.drawFilledEllipse(dot.left, dot.top, dot.right, dot.bottom, fillColor);
        }
        if (penColor != noColor) {
            window.drawEllipseOutline(box.left, box.top, box.right, box.bottom, thickness, penColor, penStyle);
        }
    }
    if (focus) drawFocusRing(window, box, true);
}

void VFELLIPSE::DISPLAY3DRADIO(SimpleWindow& window, Coord dx, Coord dy, bool chosen) const {
    drawMarkPicture(window, dx + x, dy + y, chosen ? MarkPicture::RADIODOWN : MarkPicture::RADIOUP);
}

}  // namespace vireo
