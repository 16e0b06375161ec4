/*
 * Draws the marks of check boxes and radio buttons, and the ring around the one with the keyboard.
 * The pictures are assembled from SVG fragments, a ground and an optional sign on top, rendered on
 * first use and then kept. Printing scales a picture into a logical rectangle, while the screen
 * gets it pixel for pixel.
 */
#include "filler/document/graphics/marks.h"

#include <array>
#include <string>
#include <string_view>

#include "fcore/text/drawing/primitives.h"
#include "filler/document/host/drawing_state.h"
#include "platform/gui/image.h"

namespace vireo {
namespace {

// Equals the side of the SVG view box, so one drawing unit is one pixel and the thin strokes stay
// sharp.
constexpr int markPixels = 16;
constexpr int focusRingPixels = 4;
constexpr int focusGapPixels = 2;

constexpr std::string_view sunkenBox = R"(<path d="M1 1h13v13H1z" fill="#fff"/>
    <path d="M1.5 13V1.5H13" fill="none" stroke="#808080"/><path d="M2.5 12V2.5H12" fill="none" stroke="#000"/>
    <path d="M2 12.5h10.5V2" fill="none" stroke="#c0c0c0"/>)";
constexpr std::string_view tick = R"(<path d="M4.5 7.5l2 2.5 4-5" fill="none" stroke="#000" stroke-width="1.8"/>)";
constexpr std::string_view sunkenWell = R"(<circle cx="8" cy="8" r="6.5" fill="#fff"/>
    <path d="M3.76 12.24a6 6 0 0 1 8.48-8.48" fill="none" stroke="#808080"/>
    <path d="M4.46 11.54a5 5 0 0 1 7.08-7.08" fill="none" stroke="#000"/>
    <path d="M4.46 11.54a5 5 0 0 0 7.08-7.08" fill="none" stroke="#c0c0c0"/>)";
constexpr std::string_view dot = R"(<circle cx="8" cy="8" r="2.4" stroke="#808080" stroke-width=".6"/>)";

platform::Image makePicture(std::string_view ground, std::string_view sign = {}) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16">)";
    // SVG paints later elements over earlier ones, so the sign must follow the ground or the white
    // fill would hide it.
    return platform::Image::fromSvg(svg.append(ground).append(sign).append("</svg>"), {markPixels, markPixels});
}

const platform::Image& imageOf(MarkPicture picture) {
    // The order must match MarkPicture, whose value is the index: RADIODOWN is 3, the well with
    // the dot. Being static, the images are made once, and the returned reference stays valid
    // after the call.
    static const std::array images{makePicture(sunkenBox), makePicture(sunkenBox, tick), makePicture(sunkenWell),
                                   makePicture(sunkenWell, dot)};
    return images[static_cast<size_t>(picture)];
}

}  // namespace

void drawMarkPicture(const SimpleWindow& window, Coord x, Coord y, MarkPicture picture) {
    if (_PRINTINGFORM) {
        // A printer's pixels are not the screen's, so the size is converted to logical units and
        // the image is stretched to fill the rectangle.
        const Coord size = window.convertPixelstoLogical(markPixels);
        window.canvas().drawImage(window.toLogical(x, y, x + size, y + size), imageOf(picture));
    } else {
        const Point corner = window.toLogical(x, y);
        drawBitmap(window.canvas(), imageOf(picture), corner.x, corner.y);
    }
}

void drawFocusRing(const SimpleWindow& window, const Region& mark, bool round) {
    platform::Canvas& canvas = window.canvas();
    const platform::Canvas::Saved saved(canvas);
    canvas.setPen({platform::PenStyle::solid, window.convertPixelstoLogical(focusRingPixels), platform::color::red});
    // Without a brush only the outline is painted; a filled shape would cover the mark inside it.
    canvas.setBrush(platform::Brush::none());
    const Region ring = mark.widened(window.convertPixelstoLogical(focusGapPixels));
    const platform::Rect box = window.toLogical(ring.left, ring.top, ring.right, ring.bottom);
    if (round) {
        canvas.drawEllipse(box);
    } else {
        canvas.drawRectangle(box);
    }
}

}  // namespace vireo
