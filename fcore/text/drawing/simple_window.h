#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "fcore/object/core/region.h"
#include "fcore/text/drawing/coordinates.h"
#include "platform/gui/canvas.h"

namespace platform {
class Window;
}

namespace vireo {

/// In the units of a form.
using Point = platform::Point;
using DevicePoint = platform::Point;
using DeviceRegion = platform::Rect;
using platform::Color;

/// The mapping mode whose logical unit is that of the coordinate system.
platform::MapMode mapModeOf(CoordinateSystem system);

/// A drawing surface: a window, or a canvas of somebody else's, seen in the units of a form.
///
/// Document coordinates have y downwards. The scroll origin and the zoom turn them into the canvas's logical
/// coordinates, which have y upwards, and the canvas turns those into device coordinates: pixels.
class SimpleWindow {
public:
    /// Holds the surface's canvas for a scope.
    class HeldDC {
    public:
        explicit HeldDC(SimpleWindow& surface) : surface(surface) { surface.GetDC(); }
        ~HeldDC() { surface.ReleaseDC(); }
        HeldDC(const HeldDC&) = delete;
        HeldDC& operator=(const HeldDC&) = delete;

    private:
        SimpleWindow& surface;
    };

    SimpleWindow() = default;
    SimpleWindow(platform::Window* window, CoordinateSystem system) : window(window), coordinateSystem(system) {}
    /// A copy shows the same view and holds no canvas.
    SimpleWindow(const SimpleWindow& other);
    SimpleWindow& operator=(const SimpleWindow& other);

    /// Draws on the caller's canvas from now on, unzoomed and unscrolled, with the window and units of `other`.
    /// A recorded picture keeps the mapping mode that it was made with.
    void setupDCMode(const SimpleWindow& other, platform::Canvas& target);

    /// The pairs nest; the outermost takes and gives back the window's canvas.
    void GetDC();
    void ReleaseDC();
    /// Where drawing goes: the held canvas, else the window's, else one that only measures. All operations of the
    /// surface use this, so none of them needs GetDC first.
    platform::Canvas& canvas() const;
    /// The canvas that measures and converts.
    platform::Canvas& getAttribhDC() const;

    Coord scaleCoord(Coord length) const;
    /// Document to logical, and back.
    void convertCoordsToScreen(Coord& x, Coord& y) const;
    void convertCoordsFromScreen(Coord& x, Coord& y) const;
    platform::Point toLogical(Coord x, Coord y) const;
    platform::Rect toLogical(Coord left, Coord top, Coord right, Coord bottom) const;
    /// Document to pixels.
    DevicePoint toDevice(Coord x, Coord y) const;

    void convertDeviceToLogical(Coord& x, Coord& y) const;
    void convertDeviceToLogical(Coord& distance) const;
    void convertLogicalToDevice(Coord& x, Coord& y) const;
    void convertLogicalToDevice(Coord& distance) const;
    Coord convertPixelstoLogical(int pixels) const;
    void convertClientToScreen(DevicePoint& point) const;
    void convertScreenToClient(DevicePoint& point) const;

    Coord points_to_internal(int32_t tenthsOfPoint) const;
    Coord convert_inches_to_coord(float inches) const;
    Coord convert_mms_to_coord(float millimetres) const;
    float convert_coord_to_inches(Coord length) const;
    Coord convert_user_to_coord(double userUnits) const;
    float convert_coord_to_user(Coord length) const;

    /// In logical units, both positive; 0 without a window.
    void getWindowOutsideSize(Coord& width, Coord& height) const;
    void getWindowInsideSize(Coord& width, Coord& height) const;
    /// The part of the document that the window shows.
    Region getWindowRegion() const;
    /// Whether a document point shows in the window. When the window does not show it, the last two arguments get
    /// the scroll origin that centres it.
    bool onScreenP(Coord x, Coord y, Coord& proposedOriginX, Coord& proposedOriginY) const;
    /// Has a rectangle in page coordinates painted again.
    void invalidate(Coord left, Coord top, Coord right, Coord bottom) const;
    void invalidate(const Region& area) const { invalidate(area.left, area.top, area.right, area.bottom); }

    /// In the canvas's font and logical units.
    platform::Size getTextSize(std::string_view text) const;
    /// Draws a plain text in the canvas's font, below a document point. A positive width clips it.
    void drawString(std::string_view text, Coord x, Coord y, Coord width) const;
    /// The font with its height in pixels, for a control.
    platform::FontSpec makeConvertedFont(const platform::FontSpec& font) const;

    /// Enable or grey a command of the menu bar above the window.
    void enableMenu(int command) const;
    void disableMenu(int command) const;

    // Drawing, in document coordinates. The canvas's state is left as it was.

    void drawRectangleOutline(Coord x1, Coord y1, Coord x2, Coord y2, Coord penWidth, Color color,
                              platform::PenStyle style = platform::PenStyle::solid) const;
    void drawEllipseOutline(Coord x1, Coord y1, Coord x2, Coord y2, Coord penWidth, Color color,
                            platform::PenStyle style = platform::PenStyle::solid) const;
    void drawFilledRectangle(Coord x1, Coord y1, Coord x2, Coord y2, Color color) const;
    /// With the brush, or with the colour when there is none.
    void drawFilledEllipse(Coord x1, Coord y1, Coord x2, Coord y2, Color color,
                           const platform::Brush* brush = nullptr) const;
    /// Inverts a square, so that drawing it again removes it.
    void drawHandle(Coord x, Coord y, Coord halfSize) const;
    /// Light grey, one pixel outside the rectangle.
    void drawRectangleDottedOutline(Coord x1, Coord y1, Coord x2, Coord y2) const;

    // These use the canvas's pen and brush.

    void drawLine(Coord x1, Coord y1, Coord x2, Coord y2) const;
    void drawPolygonInternal(Coord dx, Coord dy, std::span<const Point> points, bool closed) const;
    /// `borders` and `corners` come from makeBorders and makeCorners. `inset` keeps the fill off a wide border.
    void displayBorderedRectangle(Coord x, Coord y, Coord width, Coord height, Coord borderWidth, bool fill, bool inset,
                                  uint8_t borders) const;
    void displayRoundedRectangle(Coord x, Coord y, Coord width, Coord height, Coord borderWidth, uint16_t corners,
                                 bool fill, bool inset, uint8_t borders) const;
    /// The radius of a corner style.
    Coord cornersWidth(int style) const;

    platform::Window* window = nullptr;
    CoordinateSystem coordinateSystem = CoordinateSystem::standard;
    platform::Canvas* drawingDC = nullptr;    ///< Set while `useCount` is positive.
    platform::Canvas* attributeDC = nullptr;  ///< Measures in place of the drawing canvas when set.
    int useCount = 0;
    float zoom = 1;
    Point origin;      ///< The document point at the window's top left corner.
    Point pageOffset;  ///< Where the page lies in the document.
};

}  // namespace vireo
