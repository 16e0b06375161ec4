#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/gui/font.h"
#include "platform/gui/geometry.h"
#include "platform/gui/image.h"

namespace platform {

/// The logical unit of a canvas. In every mode but `pixels`, y grows upward: what shows has y <= 0.
enum class MapMode {
    pixels,
    hiEnglish,  ///< 1/1000 inch
    hiMetric,   ///< 1/100 millimetre
    twips,      ///< 1/1440 inch
};

/// Form files hold these numbers.
enum class PenStyle : uint16_t { solid, dash, dot, dashDot, dashDotDot, none, insideFrame };

struct Pen {
    PenStyle style = PenStyle::solid;
    int width = 0;  ///< In logical units; never thinner than a pixel.
    Color color = color::black;

    static constexpr Pen none() { return {PenStyle::none}; }
    bool operator==(const Pen&) const = default;
};

enum class BrushStyle {
    none,
    solid,
    horizontal,
    vertical,
    forwardDiagonal,
    backwardDiagonal,
    cross,
    diagonalCross,
    pattern,
};

struct Brush {
    BrushStyle style = BrushStyle::solid;
    Color color = color::white;
    /// Eight rows of eight pixels, leftmost in the top bit. Set bits take `color`; clear ones, like the gaps of a
    /// hatch, take the background colour when the background is opaque.
    std::array<uint8_t, 8> pattern{};

    static constexpr Brush none() { return {BrushStyle::none}; }
    static constexpr Brush solid(Color color) { return {BrushStyle::solid, color}; }
    bool operator==(const Brush&) const = default;
};

/// How pens and brushes combine with what is there. Drawing twice with `invert` or `notXor` restores it.
enum class RasterOp {
    copy,
    invert,  ///< Whatever the colour.
    notXor,  ///< Black inverts, white changes nothing.
    mask,    ///< Darkens like a marker pen: white changes nothing.
};

/// Which point of the left edge of a text's cell is placed.
enum class TextAlign { top, baseline, bottom };

enum class Technology { screen, printer, bitmap, picture };

/// A recording of drawing, which can be played at any size. Copies are cheap.
class Picture {
public:
    explicit operator bool() const { return recording != nullptr; }
    /// In pixels.
    Size size() const;
    /// On white.
    Image toImage() const;

    struct Recording;

private:
    friend class Canvas;
    friend class PictureCanvas;
    std::shared_ptr<const Recording> recording;
};

/// Draws on a window, a printer's page, an image or a recorded picture. Coordinates are logical unless said otherwise,
/// and a rectangle may name its corners in any order. The state lasts until it is changed.
class Canvas {
public:
    struct State {
        MapMode mapMode = MapMode::pixels;
        Point origin;  ///< The pixel at which the logical (0, 0) lies.
        Pen pen;
        Brush brush;
        FontSpec font;
        Color textColor = color::black;
        Color backgroundColor = color::white;
        bool opaqueBackground = false;  ///< Fills text cells and the gaps of patterns with the background colour.
        RasterOp rasterOp = RasterOp::copy;
        TextAlign textAlign = TextAlign::top;
        std::optional<Rect> clip;  ///< In pixels.
    };

    /// Puts the state back as it was when the guard was made.
    class Saved {
    public:
        explicit Saved(Canvas& canvas) : canvas(canvas), state(canvas.current) {}
        ~Saved() { canvas.current = std::move(state); }
        Saved(const Saved&) = delete;
        Saved& operator=(const Saved&) = delete;

    private:
        Canvas& canvas;
        State state;
    };

    /// A canvas like the screen's that measures and converts, but shows nothing.
    Canvas();
    class Device;
    explicit Canvas(std::unique_ptr<Device> device);
    virtual ~Canvas();

    Technology technology() const;
    /// The area that can be drawn on, in pixels. A printer has `pixelsPerInch` too, and draws finer than that.
    Size size() const;

    // Each setter gives the value that it replaces.
    const State& state() const { return current; }
    MapMode setMapMode(MapMode mode);
    Point setOrigin(Point pixel);
    Pen setPen(const Pen& pen);
    Brush setBrush(const Brush& brush);
    FontSpec setFont(FontSpec font);
    Color setTextColor(Color color);
    Color setBackgroundColor(Color color);
    bool setOpaqueBackground(bool opaque);
    RasterOp setRasterOp(RasterOp op);
    TextAlign setTextAlign(TextAlign align);
    std::optional<Rect> setClip(std::optional<Rect> pixels);
    /// Narrows the clip to a logical rectangle.
    void intersectClip(Rect area);

    // Rounded to the nearest unit, and held to the range of an int.
    Point toDevice(Point logical) const;
    Point toLogical(Point pixel) const;

    // Lines are drawn with the pen. A line one pixel wide leaves out its last pixel.
    void drawLine(Point from, Point to);
    void drawPolyline(std::span<const Point> points);
    /// The part of the ellipse in `box` that runs counter-clockwise, as seen, between the rays through two points.
    void drawArc(Rect box, Point from, Point to);

    // Shapes are filled with the brush and outlined with the pen.
    void drawRectangle(Rect box);
    void drawEllipse(Rect box);
    void drawPolygon(std::span<const Point> points);
    /// The radii are those of the top-left, top-right, bottom-left and bottom-right corner, as seen.
    void drawRoundedRectangle(Rect box, std::array<int, 4> radii);

    void fillRectangle(Rect box, const Brush& fill);
    void invertRectangle(Rect box);

    /// Draws one line in the current font. `advances`, when given, holds each character's distance to the next.
    void drawText(Point at, std::string_view text, std::span<const int> advances = {});
    /// The width of a line and the height of its cell, both positive.
    Size textExtent(std::string_view text) const;

    /// Stretches the image, or the given pixels of it, over `box`. It is never mirrored.
    void drawImage(Rect box, const Image& image, std::optional<Rect> source = {});
    void drawPicture(Rect box, const Picture& picture);

    Device& device() const { return *target; }

private:
    std::unique_ptr<Device> target;
    State current;
};

/// Draws a new image, which starts white.
class ImageCanvas : public Canvas {
public:
    /// With a pixel ratio of 2 the image has twice as many pixels each way as `size` says.
    explicit ImageCanvas(Size size, double pixelRatio = 1);
    /// What has been drawn so far.
    Image image() const;
};

/// Records a picture of the given size in pixels.
class PictureCanvas : public Canvas {
public:
    PictureCanvas(Size size, MapMode mode);
    /// What has been drawn so far.
    Picture picture() const;
};

}  // namespace platform
