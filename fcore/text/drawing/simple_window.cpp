/*
 * Maps between a form's document coordinates, the logical units of a canvas and pixels, and
 * manages which canvas a surface uses. Document points are shifted by the scroll origin, scaled by
 * the zoom and flipped in y to become logical, and the canvas's mapping mode does the rest.
 * Measuring goes through getAttribhDC, which falls back to canvas, so conversions also work while
 * no canvas is held.
 */
#include "fcore/text/drawing/simple_window.h"

#include <algorithm>

#include "fcore/text/window/menus.h"
#include "platform/gui/window.h"

namespace vireo {
namespace {

// One canvas is shared by all surfaces that have no window, so its mapping mode may be that of
// another surface until canvas sets it again.
platform::Canvas& measuringCanvas() {
    static platform::Canvas canvas;
    return canvas;
}

/// A size in pixels as a size in logical units.
platform::Size logicalSize(const platform::Canvas& canvas, platform::Size pixels) {
    // Converting two points and subtracting cancels the canvas's origin. Logical y grows upwards,
    // so the height comes out negative and needs its sign removed.
    const platform::Point origin = canvas.toLogical({});
    const platform::Point corner = canvas.toLogical({pixels.width, pixels.height});
    return {corner.x - origin.x, std::abs(corner.y - origin.y)};
}

/// What is far out of sight stops short of the limits of a Coord, so that those who draw it can add and subtract.
Coord makeLogical(double value) {
    // This is 536870911, and four such values still add up to 2147483644, within 32 bits.
    constexpr Coord farthest = maxCoord / 4;
    return std::clamp(makeCoord(value), -farthest, farthest);
}

}  // namespace

platform::MapMode mapModeOf(CoordinateSystem system) {
    switch (system) {
    case CoordinateSystem::standard:
    case CoordinateSystem::english: return platform::MapMode::hiEnglish;
    case CoordinateSystem::metric: return platform::MapMode::hiMetric;
    // Unlisted systems end up here too, in step with unitsPerInch.
    default: return platform::MapMode::twips;
    }
}

SimpleWindow::SimpleWindow(const SimpleWindow& other) {
    *this = other;
}

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the canvases are borrowed, so nothing is freed
SimpleWindow& SimpleWindow::operator=(const SimpleWindow& other) {
    window = other.window;
    coordinateSystem = other.coordinateSystem;
    // The count belongs to the GetDC calls made on the other surface. Taking it over would leave
    // this one with a borrowed canvas and releases that nobody makes.
    drawingDC = attributeDC = nullptr;
    useCount = 0;
    zoom = other.zoom;
    origin = other.origin;
    pageOffset = other.pageOffset;
    return *this;
}

void SimpleWindow::setupDCMode(const SimpleWindow& other, platform::Canvas& target) {
    window = other.window;
    coordinateSystem = other.coordinateSystem;
    drawingDC = &target;
    attributeDC = nullptr;
    // The count of 1 stands for the caller's canvas. A HeldDC on this surface takes it to 2 and
    // back to 1, so it neither replaces the canvas with the window's nor drops it.
    useCount = 1;
    zoom = 1;
    origin = {};
    if (target.technology() != platform::Technology::picture) target.setMapMode(mapModeOf(coordinateSystem));
}

void SimpleWindow::GetDC() {
    // On the outermost call drawingDC is normally null, so canvas picks the window's and sets its
    // mapping mode. Without a window the calls are still counted, but no canvas is held.
    if (++useCount == 1 && window) drawingDC = &canvas();
}

void SimpleWindow::ReleaseDC() {
    // A release without a matching GetDC is ignored, which keeps the count from going below 0.
    if (useCount > 0 && --useCount == 0) drawingDC = nullptr;
}

platform::Canvas& SimpleWindow::canvas() const {
    if (drawingDC) return *drawingDC;
    platform::Canvas& own = window ? window->canvas() : measuringCanvas();
    // Set on each call, since another user may have left the canvas in a different mode. A held
    // canvas is returned above with its mode untouched.
    own.setMapMode(mapModeOf(coordinateSystem));
    return own;
}

platform::Canvas& SimpleWindow::getAttribhDC() const {
    // attributeDC is used as it is, so whoever sets it must also give it the right mapping mode.
    return attributeDC ? *attributeDC : canvas();
}

// For lengths, which the scroll origin does not affect: 200 at zoom 1.5 gives 300.
Coord SimpleWindow::scaleCoord(Coord length) const {
    return makeLogical(static_cast<double>(length) * zoom);
}

platform::Point SimpleWindow::toLogical(Coord x, Coord y) const {
    // With origin (100, 200) and zoom 2, the point (150, 260) becomes (100, -120). Subtracting in
    // double keeps distant coordinates from overflowing.
    return {makeLogical((static_cast<double>(x) - origin.x) * zoom),
            makeLogical((static_cast<double>(origin.y) - y) * zoom)};
}

// As y is flipped, the top of the result is a larger number than its bottom.
platform::Rect SimpleWindow::toLogical(Coord left, Coord top, Coord right, Coord bottom) const {
    const platform::Point first = toLogical(left, top);
    const platform::Point second = toLogical(right, bottom);
    return {first.x, first.y, second.x, second.y};
}

DevicePoint SimpleWindow::toDevice(Coord x, Coord y) const {
    return getAttribhDC().toDevice(toLogical(x, y));
}

// "Screen" here means logical units, not pixels; toDevice goes on to those.
void SimpleWindow::convertCoordsToScreen(Coord& x, Coord& y) const {
    const platform::Point logical = toLogical(x, y);
    x = logical.x;
    y = logical.y;
}

void SimpleWindow::convertCoordsFromScreen(Coord& x, Coord& y) const {
    // Undoes toLogical: with origin 200 and zoom 2, a logical y of -120 gives 200 + 60 = 260.
    // Rounding and the clamp in makeLogical mean that a round trip need not be exact.
    x = makeCoord(static_cast<double>(origin.x) + makeCoord(static_cast<double>(x) / zoom));
    y = makeCoord(static_cast<double>(origin.y) - makeCoord(static_cast<double>(y) / zoom));
}

void SimpleWindow::convertDeviceToLogical(Coord& x, Coord& y) const {
    const platform::Point logical = getAttribhDC().toLogical({x, y});
    x = logical.x;
    y = logical.y;
}

void SimpleWindow::convertDeviceToLogical(Coord& distance) const {
    distance = convertPixelstoLogical(distance);
}

void SimpleWindow::convertLogicalToDevice(Coord& x, Coord& y) const {
    const DevicePoint pixel = getAttribhDC().toDevice({x, y});
    x = pixel.x;
    y = pixel.y;
}

void SimpleWindow::convertLogicalToDevice(Coord& distance) const {
    const platform::Canvas& measuring = getAttribhDC();
    // toDevice gives a position, so the canvas's origin is taken off to leave a length: 80 less an
    // origin of 30 is 50 pixels.
    distance = measuring.toDevice({distance, 0}).x - measuring.state().origin.x;
}

// Measures along the x axis and keeps the sign of the distance.
Coord SimpleWindow::convertPixelstoLogical(int pixels) const {
    return logicalSize(getAttribhDC(), {pixels, 0}).width;
}

void SimpleWindow::convertClientToScreen(DevicePoint& point) const {
    if (window) point = window->toScreen(point);
}

void SimpleWindow::convertScreenToClient(DevicePoint& point) const {
    if (window) point = window->fromScreen(point);
}

Coord SimpleWindow::points_to_internal(int32_t tenthsOfPoint) const {
    // The qualifier is needed because the member hides the free function of the same name. The
    // other unit conversions below do likewise.
    return vireo::points_to_internal(coordinateSystem, tenthsOfPoint);
}
Coord SimpleWindow::convert_inches_to_coord(float inches) const {
    return vireo::convert_inches_to_coord(coordinateSystem, inches);
}
Coord SimpleWindow::convert_mms_to_coord(float millimetres) const {
    return vireo::convert_mms_to_coord(coordinateSystem, millimetres);
}
float SimpleWindow::convert_coord_to_inches(Coord length) const {
    return vireo::convert_coord_to_inches(coordinateSystem, length);
}
Coord SimpleWindow::convert_user_to_coord(double userUnits) const {
    return vireo::convert_user_to_coord(coordinateSystem, userUnits);
}
float SimpleWindow::convert_coord_to_user(Coord length) const {
    return vireo::convert_coord_to_user(coordinateSystem, length);
}

void SimpleWindow::getWindowOutsideSize(Coord& width, Coord& height) const {
    const platform::Size size = logicalSize(getAttribhDC(), window ? window->bounds().size() : platform::Size{});
    width = size.width;
    height = size.height;
}

void SimpleWindow::getWindowInsideSize(Coord& width, Coord& height) const {
    const platform::Size size = logicalSize(getAttribhDC(), window ? window->insideSize() : platform::Size{});
    width = size.width;
    height = size.height;
}

Region SimpleWindow::getWindowRegion() const {
    Coord width, height;
    getWindowInsideSize(width, height);
    const Coord left = origin.x + pageOffset.x;
    const Coord top = origin.y + pageOffset.y;
    // The inside size is in logical units, which include the zoom, so it is divided out: 8000 wide
    // at zoom 2 shows 4000 document units.
    return {left, top, left + makeCoord(width / zoom), top + makeCoord(height / zoom)};
}

bool SimpleWindow::onScreenP(Coord x, Coord y, Coord& proposedOriginX, Coord& proposedOriginY) const {
    // Without a window the proposed origins are left unset, so a caller must not read them unless
    // it gave them values.
    if (!window) return false;
    Coord width, height;
    getWindowInsideSize(width, height);
    const platform::Point logical = toLogical(x, y);
    // Logical y runs from 0 at the top of the window to -height at its bottom. Points exactly on
    // an edge count as visible.
    if (logical.x >= 0 && logical.x <= width && logical.y <= 0 && logical.y >= -height) return true;

    const auto centred = [&](Coord position, Coord extent) {
        const Coord half = extent / 2;
        // For position 5000, extent 4000 and zoom 2 the origin is 5000 - 2000 / 2 = 4000. Near the
        // start of the document it stops at 0.
        return std::max(0, makeCoord(static_cast<double>(position) - makeCoord(half / zoom)));
    };
    proposedOriginX = centred(x, width);
    proposedOriginY = centred(y, height);
    return false;
}

void SimpleWindow::invalidate(Coord left, Coord top, Coord right, Coord bottom) const {
    if (!window) return;
    // Adds in double and lets makeCoord clamp, so a page offset cannot overflow a coordinate near
    // the limits.
    const auto onPage = [&](double x, double y) {
        return toDevice(makeCoord(x + pageOffset.x), makeCoord(y + pageOffset.y));
    };
    const DevicePoint first = onPage(left, top);
    const DevicePoint second = onPage(right, bottom);
    window->invalidate(DeviceRegion{first.x, first.y, second.x, second.y});
}

platform::Size SimpleWindow::getTextSize(std::string_view text) const {
    return getAttribhDC().textExtent(text);
}

platform::FontSpec SimpleWindow::makeConvertedFont(const platform::FontSpec& font) const {
    // The height may be negative, so its size alone is converted. On a twips canvas at 96 pixels
    // to the inch, 240 becomes 16. The zoom plays no part.
    Coord height = makeCoord(std::abs(font.height));
    convertLogicalToDevice(height);
    platform::FontSpec converted = font;
    converted.height = height;
    return converted;
}

void SimpleWindow::enableMenu(int command) const {
    // Without a menu there is nothing to change, and the call has no effect.
    if (platform::Menu* menu = findParentMenu(window)) menu->enable(command, true);
}

void SimpleWindow::disableMenu(int command) const {
    if (platform::Menu* menu = findParentMenu(window)) menu->enable(command, false);
}

}  // namespace vireo
