/*
 * Draws a line of text as Qt glyph runs, one glyph position per byte of the text. layOut works on
 * a level baseline that starts at zero, measuring glyphs, background cell and rules in pixels;
 * drawText then finds the one transform that stretches, turns and places all of them together, and
 * submits the painting.
 */
#include <QGlyphRun>
#include <cmath>

#include "platform/gui/canvas.h"
#include "platform/gui/qt/canvas_geometry.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/faces.h"

namespace platform {
namespace {

// In parts of the font's height; positions are below the baseline.
constexpr double ruleThickness = 0.06;
// With a height of 20 the underline starts 2 pixels below the baseline, and the strike-out 6 above
// it.
constexpr double underlinePosition = 0.1;
constexpr double strikeOutPosition = -0.3;

// In pixels.
constexpr double smallestText = 0.5;
constexpr double largestText = 8000;

/// A line of text in pixels, from the start of its baseline and before it is stretched or turned.
struct TextLine {
    QGlyphRun glyphs;
    // Reaches from the ascent to the descent over the full advance of the line; drawText aligns by
    // it and fills it as the background.
    QRectF cell;
    std::vector<QRectF> rules;
};

TextLine layOut(const FontSpec& font, const CanvasGeometry& geometry, std::string_view text,
                std::span<const int> advances, double height, double stretch) {
    const FaceMetrics& face = metricsOf(font);
    const double designUnit = height / face.em;
    QList<QPointF> positions;
    double x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        positions.append({x, 0});
        // Given advances are final widths, but the painter stretches everything later, so the
        // stretch is divided out first: 10 units at 2 pixels each and a stretch of 0.5 give 40,
        // which is squeezed to 20. Characters beyond the given advances use the font's own.
        x += i < advances.size() ? advances[i] * geometry.pixelsPerUnit() / stretch
                                 : face.glyphs[static_cast<uint8_t>(text[i])].advance() * designUnit;
    }

    TextLine line;
    line.glyphs.setRawFont(rawFont(font, height));
    line.glyphs.setGlyphIndexes(glyphsOf(line.glyphs.rawFont(), text));
    line.glyphs.setPositions(positions);
    line.cell = {0, -face.ascent * designUnit, x, (face.ascent + face.descent) * designUnit};
    const auto addRule = [&](double position) {
        const double thickness = geometry.snap(height * ruleThickness);
        // A rule that snaps to nothing would vanish in small text, so it gets one pixel.
        line.rules.emplace_back(0, geometry.snap(height * position), x, thickness > 0 ? thickness : 1);
    };
    if (font.underline) addRule(underlinePosition);
    if (font.strikeOut) addRule(strikeOutPosition);
    return line;
}

}  // namespace

void Canvas::drawText(Point at, std::string_view text, std::span<const int> advances) {
    const CanvasGeometry geometry(*this);
    const FontSpec& font = current.font;
    const double height = std::min(std::abs(font.height) * geometry.pixelsPerUnit(), largestText);
    // Written with a negation so that a height that is not a number also ends here.
    if (text.empty() || !(height >= smallestText)) return;
    const double stretch = font.widthPercent > 0 ? font.widthPercent / 100.0 : 1;
    const TextLine line = layOut(font, geometry, text, advances, height, stretch);

    // How far the baseline lies below `at`: the ascent for top, minus the descent for bottom, and
    // 0 when `at` is on the baseline.
    const double drop = current.textAlign == TextAlign::top      ? -line.cell.top()
                        : current.textAlign == TextAlign::bottom ? -line.cell.bottom()
                                                                 : 0;
    // The escapement is in tenths of a degree, counter-clockwise, while Qt turns clockwise: 900
    // becomes -90.
    const QTransform turn = QTransform().rotate(-font.escapement / 10.0);
    const QPointF start = geometry.exact(at) + turn.map(QPointF(0, drop));
    // Applied from left to right: the stretch must come before the turn to run along the baseline,
    // and the move comes last.
    const QTransform placement =
        QTransform::fromScale(stretch, 1) * turn * QTransform::fromTranslate(start.x(), geometry.snap(start.y()));
    const QColor ink = toQColor(current.textColor);
    const QColor paper = current.opaqueBackground ? toQColor(current.backgroundColor) : QColor();

    submit(*this, [=](QPainter& painter) {
        painter.setTransform(placement, true);
        if (paper.isValid()) painter.fillRect(line.cell, paper);
        painter.setPen(ink);
        painter.drawGlyphRun({}, line.glyphs);
        for (const QRectF& rule : line.rules) painter.fillRect(rule, ink);
    });
}

Size Canvas::textExtent(std::string_view text) const {
    return {textWidth(current.font, text), textMetrics(current.font).height};
}

}  // namespace platform
