/*
 * Renders icons, from SVG text or from pixels, into square images, either at once or on a
 * background thread. Both ways end in `renderIcon`: `renderIconSoon` wraps the call in a task and
 * queues it under a mutex, one worker takes the tasks in order, and the image comes back through a
 * future. That future is invalid when no worker could be started, so callers must check it before
 * they wait.
 */
#include "platform/bars/icon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/bars/qt/flat_button.h"
#include "platform/gui/qt/convert.h"
#include "platform/system/threads.h"

namespace platform {
namespace {

QImage withoutWhite(const Image& pixels) {
    // The format needs an alpha channel to hold the cleared pixels. Only exact white goes; 254,
    // 255, 255 stays.
    QImage image = toQt(pixels).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Qt::white) image.setPixelColor(x, y, Qt::transparent);
        }
    }
    return image;
}

/// Draws icons one after another on a thread of its own. It lives, and waits for work, until the program ends.
class IconPainter {
public:
    /// Null when there is no thread to be had.
    static IconPainter* start() {
        if (!helpersMayStartThreads()) return nullptr;
        auto painter = std::make_unique<IconPainter>();
        try {
            std::thread([painter = painter.get()] { painter->run(); }).detach();
        } catch (const std::system_error&) {
            return nullptr;
        }
        // The detached thread goes on using the object, so nothing may delete it. If the thread
        // fails to start, the `unique_ptr` frees it instead.
        return painter.release();
    }

    std::future<QImage> add(std::packaged_task<QImage()> task) {
        // Must come before the move, which leaves `task` empty.
        std::future<QImage> result = task.get_future();
        {
            const std::lock_guard lock(guard);
            waiting.push_back(std::move(task));
        }
        wake.notify_one();
        return result;
    }

private:
    void run() {
        for (;;) {
            std::unique_lock lock(guard);
            // The condition also covers false wake-ups and tasks queued before the wait began.
            wake.wait(lock, [this] { return !waiting.empty(); });
            std::packaged_task<QImage()> task = std::move(waiting.front());
            waiting.pop_front();
            // Unlocked before drawing, so that `add` does not wait for a whole icon. What a task
            // throws ends up in its future and does not stop the loop.
            lock.unlock();
            task();
        }
    }

    std::mutex guard;
    std::condition_variable wake;
    std::deque<std::packaged_task<QImage()>> waiting;
};

}  // namespace

std::future<QImage> renderIconSoon(const Icon& icon, int side, qreal ratio) {
    // Tried once: a failed start is remembered as null for later calls.
    static IconPainter* const painter = IconPainter::start();
    if (!painter) return {};
    // QPainter draws on images, and QSvgRenderer reads, on any thread.
    return painter->add(std::packaged_task<QImage()>([icon, side, ratio] { return renderIcon(icon, side, ratio); }));
}

QImage renderIcon(const Icon& icon, int side, qreal ratio) {
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // Pixels win over SVG when both are set; with neither the image stays transparent.
        if (icon.pixels) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(image.rect(), withoutWhite(icon.pixels));
        } else if (icon) {
            QSvgRenderer(QByteArray::fromStdString(icon.svg)).render(&painter);
        }
    }
    // Set after painting, because the painter would otherwise scale its coordinates by the ratio.
    // A side of 20 at 1.5 is painted as 30 by 30 pixels.
    image.setDevicePixelRatio(ratio);
    return image;
}

Image Icon::image(int side) const {
    // Must come first, as `qGuiApp` is null until there is an application.
    ensureApplication();
    return fromQt(renderIcon(*this, side, qGuiApp->devicePixelRatio()));
}

Image Icon::bitmap(int side) const {
    ensureApplication();
    return fromQt(renderIcon(*this, side, 1));
}

}  // namespace platform
