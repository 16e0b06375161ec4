#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gui/canvas.h"

namespace platform {

/// Where a canvas's drawing goes. This base class shows nothing.
class Canvas::Device {
public:
    /// Draws in pixels. It owns all that it needs, so it can be kept and played later.
    using Stroke = std::function<void(QPainter&)>;

    virtual ~Device() = default;

    virtual Technology technology() const { return Technology::screen; }
    virtual Size size() const { return {}; }
    /// Dots in a pixel, when edges should be moved to whole dots to stay sharp; 0 to leave them where they fall.
    virtual double dotsPerPixel() const { return 0; }
    virtual void draw(const Stroke& /*stroke*/) {}
};

/// Draws through somebody else's active painter, whose transform must make its unit a pixel.
class PainterDevice : public Canvas::Device {
public:
    PainterDevice(QPainter& painter, Technology technology, Size size)
        : painter(painter), kind(technology), area(size) {}

    Technology technology() const override { return kind; }
    Size size() const override { return area; }
    void draw(const Stroke& stroke) override;

private:
    QPainter& painter;
    Technology kind;
    Size area;
};

/// Draws on an image of its own.
class ImageDevice : public Canvas::Device {
public:
    explicit ImageDevice(Technology technology);
    ~ImageDevice() override;

    /// Keeps what still fits. False when nothing had to change. Given the `room` that it may yet grow to, a device
    /// that has not made its image yet makes its memory ready ahead, on threads of their own.
    bool resize(Size size, double pixelRatio, Color background, std::optional<Size> room = std::nullopt);

    Technology technology() const override { return kind; }
    Size size() const override { return area; }
    double dotsPerPixel() const override { return ratio; }
    void draw(const Stroke& stroke) override;

    /// Made when it is first needed: a window changes its size several times before it is first painted.
    QImage& pixels();
    /// True while nothing has been drawn on the image since it was made.
    bool showsOnlyBackground();

    /// Holds all drawing inside, whatever the canvas's own clip is.
    std::optional<QRect> limit;
    std::function<void()> afterDrawing;

private:
    class Reserve;

    QSize pixelSize() const;

    Technology kind;
    Size area;
    double ratio = 1;
    Color blank = color::white;
    QImage image;
    bool resized = false;
    bool onlyBackground = false;
    std::unique_ptr<Reserve> reserve;
};

struct Picture::Recording {
    Size size;
    std::vector<Canvas::Device::Stroke> strokes;
};

/// Keeps the drawing, to be played later.
class RecordingDevice : public Canvas::Device {
public:
    RecordingDevice(Technology technology, Size size) : recording{size}, kind(technology) {}

    Technology technology() const override { return kind; }
    Size size() const override { return recording.size; }
    void draw(const Stroke& stroke) override { recording.strokes.push_back(stroke); }

    Picture::Recording recording;

private:
    Technology kind;
};

}  // namespace platform
