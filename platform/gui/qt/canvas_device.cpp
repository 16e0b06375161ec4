#include "platform/gui/qt/canvas_device.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <system_error>
#include <utility>

#include <sys/mman.h>

#include "platform/gui/qt/convert.h"
#include "platform/system/threads.h"

namespace platform {
namespace {

constexpr size_t hugePage = 2 << 20;

size_t bytesOf(QSize size) {
    return size.isEmpty() ? 0 : sizeof(QRgb) * size.width() * size.height();
}

QSize inPixels(Size size, double ratio) {
    return {qCeil(size.width * ratio), qCeil(size.height * ratio)};
}

/// An image that fills the screen asks for huge pages: taking its thousand small ones from the system one by one
/// would be the largest part of the program's start. The pages come when they are first written.
void* takeLargeMemory(size_t bytes) {
    void* memory = nullptr;
    if (posix_memalign(&memory, hugePage, bytes) != 0) return nullptr;
    madvise(memory, bytes - bytes % hugePage, MADV_HUGEPAGE);
    return memory;
}

QImage imageIn(void* memory, QSize size) {
    return {static_cast<uchar*>(memory), size.width(), size.height(), QImage::Format_RGB32, std::free, memory};
}

/// Not filled yet; null when there is no memory for it.
QImage newImage(QSize size) {
    const size_t bytes = bytesOf(size);
    if (bytes < hugePage) return {size, QImage::Format_RGB32};
    void* memory = takeLargeMemory(bytes);
    return memory ? imageIn(memory, size) : QImage();
}

}  // namespace

/// The memory of a window's first image, written on threads of their own while the window takes its sizes, so that
/// the system's handing over of its pages does not hold up the first paint. Several threads take the pages from the
/// system faster than one, and faster than huge pages do. The memory is filled with the background, so it serves an
/// image of any shape that fits in it, and only as much is written as the window has needed so far.
class ImageDevice::Reserve {
public:
    explicit Reserve(size_t room) : room(room) {}

    ~Reserve() {
        awaitFilling();
        std::free(memory);
    }

    /// False when it cannot hold that much.
    bool prepare(size_t bytes, QRgb pixel) {
        if (bytes > room) return false;
        awaitFilling();
        if (!memory && posix_memalign(&memory, pageSize, room) != 0) return false;
        if (pixel != background) filled = 0;
        if (bytes <= filled) return true;
        auto* pixels = static_cast<QRgb*>(memory);
        const size_t part = (bytes - filled) / fillingThreads / pageSize * pageSize;
        for (size_t from = filled, thread = 0; thread < fillingThreads; ++thread, from += part) {
            const size_t to = thread + 1 == fillingThreads ? bytes : from + part;
            const auto fill = [=] { std::fill(pixels + from / sizeof pixel, pixels + to / sizeof pixel, pixel); };
            if (helpersMayStartThreads()) {
                try {
                    filling.push_back(std::async(std::launch::async, fill));
                    continue;
                } catch (const std::system_error&) {
                    // filled here
                }
            }
            fill();  // No thread to be had.
        }
        filled = bytes;
        background = pixel;
        return true;
    }

    /// Hands the memory over, filled as far as it was asked.
    QImage take(QSize size) {
        awaitFilling();
        if (bytesOf(size) > filled) return {};
        return imageIn(std::exchange(memory, nullptr), size);
    }

private:
    static constexpr size_t pageSize = 4096, fillingThreads = 4;

    void awaitFilling() {
        for (std::future<void>& part : std::exchange(filling, {})) part.get();
    }

    const size_t room;
    void* memory = nullptr;
    size_t filled = 0;
    QRgb background = 0;
    std::vector<std::future<void>> filling;
};

void PainterDevice::draw(const Stroke& stroke) {
    painter.save();
    stroke(painter);
    painter.restore();
}

ImageDevice::ImageDevice(Technology technology) : kind(technology) {}

ImageDevice::~ImageDevice() = default;

bool ImageDevice::resize(Size size, double pixelRatio, Color background, std::optional<Size> room) {
    if (size == area && pixelRatio == ratio) return false;
    area = size;
    ratio = pixelRatio;
    blank = background;
    const size_t bytes = bytesOf(pixelSize());
    if (room && image.isNull() && bytes >= hugePage) {
        const size_t roomBytes = bytesOf(inPixels(*room, ratio));
        if (!reserve) reserve = std::make_unique<Reserve>(std::max(bytes, roomBytes));
        if (!reserve->prepare(bytes, toQColor(blank).rgb())) reserve.reset();
    }
    return resized = true;
}

QSize ImageDevice::pixelSize() const {
    return inPixels(area, ratio);
}

QImage& ImageDevice::pixels() {
    if (!std::exchange(resized, false)) return image;
    QImage ready = reserve ? reserve->take(pixelSize()) : QImage();
    reserve.reset();
    const bool filled = !ready.isNull();
    const QImage old = std::exchange(image, filled ? std::move(ready) : newImage(pixelSize()));
    if (!image.isNull()) {
        image.setDevicePixelRatio(ratio);
        if (!filled) image.fill(toQColor(blank));
        if (!old.isNull()) QPainter(&image).drawImage(0, 0, old);
    }
    onlyBackground = old.isNull();
    return image;
}

bool ImageDevice::showsOnlyBackground() {
    pixels();
    return onlyBackground;
}

void ImageDevice::draw(const Stroke& stroke) {
    if (pixels().isNull()) return;
    QPainter painter(&image);
    if (limit) painter.setClipRect(*limit);
    stroke(painter);
    onlyBackground = false;
    if (afterDrawing) afterDrawing();
}

ImageCanvas::ImageCanvas(Size size, double pixelRatio) : Canvas(std::make_unique<ImageDevice>(Technology::bitmap)) {
    static_cast<ImageDevice&>(device()).resize(size, pixelRatio, color::white);
}

Image ImageCanvas::image() const {
    QImage pixels = static_cast<ImageDevice&>(device()).pixels();
    pixels.setDevicePixelRatio(1);
    return fromQt(std::move(pixels));
}

PictureCanvas::PictureCanvas(Size size, MapMode mode)
    : Canvas(std::make_unique<RecordingDevice>(Technology::picture, size)) {
    setMapMode(mode);
}

Picture PictureCanvas::picture() const {
    Picture picture;
    picture.recording = std::make_shared<const Picture::Recording>(static_cast<RecordingDevice&>(device()).recording);
    return picture;
}

Size Picture::size() const {
    return recording ? recording->size : Size{};
}

Image Picture::toImage() const {
    ImageCanvas canvas(size());
    canvas.drawPicture(Rect::at({}, size()), *this);
    return canvas.image();
}

}  // namespace platform
