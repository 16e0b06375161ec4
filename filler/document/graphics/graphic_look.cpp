// How a graphic looks: its pen, fill and text attributes, and its selection handles.

#include "filler/document/fields/text.h"
#include "filler/document/graphics/graphic.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"

namespace vireo {
namespace {

/// Repaints both before and after, since an attribute may change how far the graphic reaches.
template <class T>
void changeLook(const GRAPHIC& graphic, T& attribute, T value, bool markModified) {
    // Without `markModified` the value is merely stored: nothing is repainted and the form does
    // not count as changed, so a caller that wants the change seen has to repaint.
    if (markModified) {
        modifyActiveForm();
        graphic.REPAINT();
    }
    attribute = value;
    if (markModified) graphic.REPAINT();
}

}  // namespace

void GRAPHIC::SETDOUBLELINE(DOUBLETYPE type) {
    changeLook(*this, doubleLine, type, true);
}

void GRAPHIC::SETPENSTYLE(platform::PenStyle style) {
    changeLook(*this, penStyle, style, true);
}

void GRAPHIC::SETFILLPATTERN(uint16_t pattern) {
    changeLook(*this, fillPattern, pattern, true);
}

void GRAPHIC::SETTHICKNESS(uint16_t newThickness, bool markModified) {
    changeLook(*this, thickness, newThickness, markModified);
}

void GRAPHIC::SETFILLCOLOR(Color color, bool markModified) {
    changeLook(*this, fillColor, color, markModified);
}

void GRAPHIC::SETPENCOLOR(Color color, bool markModified) {
    changeLook(*this, penColor, color, markModified);
}

void GRAPHIC::SETVISIBLEP(bool visible) {
    // One repaint after the change is enough, as hiding or showing does not alter the graphic's
    // extent.
    visibility = visible;
    REPAINT();
}

void GRAPHIC::setTextColor(Color color, bool markModified) {
    // The text colour belongs to `TEXT`, but the repaint is that of the whole graphic.
    if (auto* text = as<TEXT>(this)) changeLook(*this, text->textColor, color, markModified);
}

void GRAPHIC::SETFONTPARAMETER(SimpleWindow& window, const std::function<void(Font&)>& change) {
    if (auto* text = as<TEXT>(this)) text->SETFONTPARAMETER(window, change, true);
}

GRAPHIC::Tools GRAPHIC::SETUPGRAPHICS(const SimpleWindow& window) const {
    using platform::Brush;
    using platform::Pen;
    platform::Canvas& canvas = window.canvas();
    // Each setter hands back the tool it replaced, and these two fill `Tools` in the order of its
    // members, pen first. `noColor` selects an empty tool, so that the previous graphic's pen or
    // brush is not used by mistake. The thickness is in form units and is scaled to the window.
    return {canvas.setPen(penColor == noColor ? Pen::none() : Pen{penStyle, window.scaleCoord(thickness), penColor}),
            canvas.setBrush(fillColor == noColor ? Brush::none() : Brush::solid(fillColor))};
}

// Needs the window that was given to `SETUPGRAPHICS` and the tools it returned, once the drawing
// is done.
void GRAPHIC::ENDGRAPHICS(const SimpleWindow& window, const Tools& previous) {
    window.canvas().setPen(previous.pen);
    window.canvas().setBrush(previous.brush);
}

void GRAPHIC::HIGHLIGHT(SimpleWindow& window, Coord dx, Coord dy) {
    // The region is in the section's coordinates, and the offset carries it to where the graphic
    // is drawn.
    drawBoxHandles(window, getRegion(true).moved(dx, dy));
}

void GRAPHIC::MAYBEHIGHLIGHT(SimpleWindow& window, Coord dx, Coord dy) {
    if (!_PRINTINGFORM && annotationP()) HIGHLIGHT(window, dx, dy);
}

}  // namespace vireo
