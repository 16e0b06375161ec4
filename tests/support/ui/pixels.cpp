/*
 * Takes pictures of windows once the program has settled, and counts, bounds and compares the
 * pixels in them.
 */
#include <gtest/gtest.h>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_window.h"
#include "tests/support/ui.h"

namespace test {

using namespace platform;

Image Ui::grab(Window& window) {
    settle();
    return fromQt(window.native().inside->grab().toImage());
}

Color Ui::pixel(Window& window, Point at) {
    return grab(window).pixel(at);
}

int countPixels(const Image& image, Color color, std::optional<Rect> area) {
    const Rect within = area.value_or(Rect::at({}, image.size()));
    int count = 0;
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) count += image.pixel({x, y}) == color;
    }
    return count;
}

Rect inkBounds(const Image& image) {
    const Size size = image.size();
    // Starts empty, and uniting an empty rectangle with a pixel gives just that pixel. A wholly
    // white image leaves it empty.
    QRect ink;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (image.pixel({x, y}) != color::white) ink |= QRect(x, y, 1, 1);
        }
    }
    return fromQt(ink);
}

bool samePixels(const Image& a, const Image& b) {
    // Images in different formats would compare as unequal, so both are brought to one, which also
    // leaves transparency out.
    return toQt(a).convertToFormat(QImage::Format_RGB32) == toQt(b).convertToFormat(QImage::Format_RGB32);
}

}  // namespace test
