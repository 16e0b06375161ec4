/*
 * Draws a line and has its place repainted when it changes or moves. drawString notes the place in
 * page coordinates, then paints either a grey bar or the line's stretches, each in one font,
 * through a LineFrame that also serves turned lines. forceInvalidate and invalidateMaybe use the
 * noted place to repaint what was on screen and to tell whether the line has moved. A line whose
 * place was forgotten counts as moved, which is how edits get repainted.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/font/font_cache.h"
#include "fcore/text/rich/font_string.h"
#include "fcore/text/rich/line_walker.h"

namespace vireo {
namespace {

// Shared by all windows.
int32_t _GreekTextSize = 0;

constexpr platform::Brush _BRUSHGREEKbrush = {
    platform::BrushStyle::pattern, platform::color::darkGray, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};

/// How far above and below a line its clipping reaches: far enough never to cut a character.
constexpr Coord clipReach = 1000;

// Two thirds of the line height lie above the baseline, and field text sits a fifth lower: a
// height of 30 gives 20, or 26 for field text.
Coord baselineOf(Coord lineHeight, bool fieldText) {
    return 2 * lineHeight / 3 + (fieldText ? lineHeight / 5 : 0);
}

/// Characters in one font with no tab among them.
struct Stretch {
    // These refer to the line's fonts and the font cache, so stretches are for drawing at once and
    // not for keeping.
    const Font& font;
    const WindowsFont& windowFont;
    std::string characters;
    /// Where each character is drawn, and where the last one ends, from the line's start.
    std::vector<Coord> edges;
};

/// Cuts the line into stretches, up to the first character that the width has no room for. Tabs take up no room.
std::vector<Stretch> stretchesOf(const SimpleWindow& window, const FontString& line, LineFill fill, Coord room) {
    std::vector<Stretch> stretches;
    // Says whether the last stretch may grow. It is false at the start, which also keeps `back()`
    // from being called on an empty vector.
    bool continues = false;
    for (LineWalker walker(window, line, 0, fill); walker.index() < line.length();) {
        const char character = walker.character();
        const Font& font = walker.font();
        const WindowsFont& windowFont = walker.windowFont();
        // Read before the step, since afterwards the walker stands at the next character.
        const Coord left = walker.glyphX();
        walker.step();
        if (character == '\t') {
            // The next character starts a new stretch even in the same font, because its place
            // does not follow from the advances before it.
            continues = false;
            continue;
        }
        room -= walker.x() - left;
        if (room < 0) break;
        // Fonts are told apart by address, so two runs with equal fonts still make two stretches.
        if (!continues || &stretches.back().font != &font) stretches.push_back({font, windowFont, {}, {left}});
        continues = true;
        stretches.back().characters += character;
        stretches.back().edges.push_back(walker.x());
    }
    return stretches;
}

/// Places what is given in the directions of a line, which may be turned, on a surface.
class LineFrame {
public:
    /// `baseline` is measured from the line's top left corner.
    LineFrame(SimpleWindow& window, Coord x, Coord y, int rotation, Coord baseline)
        : window(window), x(x), y(y), rotation(rotation), baseline(baseline) {}

    void draw(const Stretch& stretch) const {
        platform::Canvas& canvas = window.canvas();
        const platform::Canvas::Saved saved(canvas);
        if (stretch.font.getColor() != noTextColor) canvas.setTextColor(stretch.font.getColor());
        // Needs the text colour set just above, as it takes that for the background.
        if (stretch.font.getReverse() == FontSwitch::on) reverse(canvas, stretch);
        canvas.setFont(makeRotatedFont(makeScaledFont(stretch.windowFont.font, window.zoom), rotation));
        canvas.setOpaqueBackground(false);
        canvas.setTextAlign(platform::TextAlign::baseline);

        // Scaling the edges, and not each advance, keeps rounding errors from adding up along the line.
        std::vector<int> advances;
        for (size_t edge = 1; edge < stretch.edges.size(); ++edge) {
            advances.push_back(window.scaleCoord(stretch.edges[edge]) - window.scaleCoord(stretch.edges[edge - 1]));
        }
        canvas.drawText(point(stretch.edges.front(), 0), stretch.characters, advances);
    }

private:
    // Turns an offset along and across the line into a surface point, with y growing downwards. At
    // rotation 0 it is (x + along, y + across); at 18 steps, or 90 degrees, it is (x + across, y -
    // along), so the text runs upwards.
    platform::Point point(Coord along, Coord belowBaseline) const {
        constexpr double radiansPerStep = 5 * std::numbers::pi / 180;
        const double cosine = std::cos(rotation * radiansPerStep);
        const double sine = std::sin(rotation * radiansPerStep);
        const Coord across = baseline + belowBaseline;
        return window.toLogical(makeCoord(x + along * cosine + across * sine),
                                makeCoord(y - along * sine + across * cosine));
    }

    /// Fills the characters' cells with the text's colour, and leaves white selected for the characters.
    void reverse(platform::Canvas& canvas, const Stretch& stretch) const {
        // Both are relative to the baseline: a height of 12 with a descent of 3 gives a cell from
        // -9 to 3.
        const Coord bottom = stretch.windowFont.descent;
        const Coord top = bottom - stretch.windowFont.height;
        // Four corners and not a rectangle, because the cell may be turned.
        const platform::Point corners[] = {point(stretch.edges.front(), top), point(stretch.edges.back(), top),
                                           point(stretch.edges.back(), bottom), point(stretch.edges.front(), bottom)};
        canvas.setPen(platform::Pen::none());
        canvas.setBrush(platform::Brush::solid(canvas.setTextColor(platform::color::white)));
        canvas.drawPolygon(corners);
    }

    SimpleWindow& window;
    Coord x;
    Coord y;
    int rotation;
    Coord baseline;
};

// Compares the height at the current zoom, so the same line may be greeked when zoomed out and
// drawn in full when zoomed in. The limit is converted from tenths of a point.
bool greekedP(const SimpleWindow& window, Coord lineHeight) {
    return window.scaleCoord(lineHeight) < window.points_to_internal(_GreekTextSize * 10);
}

}  // namespace

void setGreekTextSizePoints(int32_t points) {
    _GreekTextSize = points;
}

int32_t getGreekTextSizePoints() {
    return _GreekTextSize;
}

// The ink is wider than the box by three quarters of the largest font size on every side: 9 points
// for a 12 point font.
FontString::Placement FontString::placementIn(const SimpleWindow& window, const LineBox& box) const {
    // Accents, descenders and slanted letters stick out of their line, the more so the tighter its leading.
    const Coord overshoot = getRealLineHeight(window) * 3 / 4;
    // Tabs use up no room in stretchesOf, so a line with tabs can be drawn past its box.
    const Coord width = chars.find('\t') == std::string::npos ? box.width : std::max(box.width, drawSize(window).width);
    return {box, Region{box.x, box.y, box.x + width, box.y + getLineHeight(window)}.widened(overshoot)};
}

void FontString::drawString(SimpleWindow& window, const LineBox& box) const {
    // The page offset is taken off so that the noted place stays comparable when the page scrolls.
    LineBox onPage = box;
    onPage.x -= window.pageOffset.x;
    onPage.y -= window.pageOffset.y;
    lastDrawn = placementIn(window, onPage);

    const Coord lineHeight = getLineHeight(window);
    platform::Canvas& canvas = window.canvas();
    const platform::Canvas::Saved saved(canvas);
    if (greekedP(window, lineHeight)) {
        const Region bar = findRegion(window, box, 0, lineEnd);
        canvas.fillRectangle(window.toLogical(bar.left, bar.top, bar.right, bar.top + baselineOf(lineHeight, false)),
                             _BRUSHGREEKbrush);
        return;
    }
    // Text scrolled out to the left would otherwise be drawn over what lies beside the box.
    if (box.xScroll > 0) {
        canvas.intersectClip(
            window.toLogical(box.x, box.y - clipReach, box.x + box.width, box.y + lineHeight + clipReach));
    }
    const Coord left = box.x - box.xScroll + justifyOffset(window, box.width, box.justification);
    const LineFrame frame(window, left, box.y, 0, baselineOf(lineHeight, box.fieldText));
    const LineFill fill = getFilledInformation(window, box.width, box.justification);
    // The scrolled distance counts as room: a box of 100 scrolled by 30 needs the characters up to
    // 130.
    for (const Stretch& stretch : stretchesOf(window, *this, fill, box.width + box.xScroll)) frame.draw(stretch);
}

// Neither justifies the line nor notes its place, so forceInvalidate does not learn of a turned
// line.
void FontString::drawRotatedString(SimpleWindow& window, Coord x, Coord y, int rotation, Coord depth) const {
    const LineFrame frame(window, x, y, rotation, depth + baselineOf(getLineHeight(window), false));
    for (const Stretch& stretch : stretchesOf(window, *this, {}, maxCoord)) frame.draw(stretch);
}

// Inverting the same range again takes the selection off.
void FontString::drawSelectedChars(SimpleWindow& window, const LineBox& box, int from, int to) const {
    const Region region = findRegion(window, box, from, to);
    if (region.width() <= 0) return;
    window.canvas().invertRectangle(window.toLogical(region.left, region.top, region.right, region.bottom));
}

// A second call does nothing until the line is drawn again, so edits may call it freely.
void FontString::forceInvalidate(SimpleWindow& window) const {
    if (lastDrawn) window.invalidate(lastDrawn->ink);
    lastDrawn.reset();
}

void FontString::drawInvalidate(SimpleWindow& window, const LineBox& box, int from, int to) const {
    const Region range = findRegion(window, box, from, to);
    // The distance from the box to the left edge of its ink is the overshoot, which the range
    // needs just as the whole line does.
    if (range.width() > 0) window.invalidate(range.widened(box.x - placementIn(window, box).ink.left));
}

// `box` must be in page coordinates, as it is compared with the noted one.
bool FontString::invalidateMaybe(SimpleWindow& window, const LineBox& box) const {
    if (lastDrawn && lastDrawn->box == box) return false;
    forceInvalidate(window);
    window.invalidate(placementIn(window, box).ink);
    return true;
}

}  // namespace vireo
