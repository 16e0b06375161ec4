/*
 * Draws the message icons from SVG text. shapesOf gives the shapes of one icon, and stockIcon
 * wraps them in a group with the common stroke style and renders the whole to an Image. The
 * program's own window icon takes the place of the drawing for the application icon, if one is
 * set.
 */
#include <QApplication>
#include <QIcon>

#include "platform/gui/dialog.h"
#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

// The viewBox below has 36 written out as well, and the shapes are placed within it.
constexpr int iconSide = 36;

// The surrounding group sets no fill and no stroke colour, so a shape must name at least one of
// them to show.
std::string_view shapesOf(StockIcon icon) {
    switch (icon) {
    case StockIcon::stop:
        return R"(<circle cx="18" cy="18" r="16" fill="#cf3a3a"/><path d="M12.5 12.5l11 11m0-11l-11 11" stroke="#fff"/>)";
    case StockIcon::question:
        return R"(<circle cx="18" cy="18" r="16" fill="#1f6f78"/><circle cx="18" cy="26.5" r="1.9" fill="#fff"/>)"
               R"(<path d="M13.4 14a4.6 4.6 0 1 1 6.9 4c-1.5.9-2.3 1.5-2.3 3.2" stroke="#fff"/>)";
    case StockIcon::exclamation:
        return R"(<path d="M18 4.5L33 31H3z" fill="#f2ae1e" stroke="#f2ae1e"/><path d="M18 13.5v8" stroke="#33280d"/>)"
               R"(<circle cx="18" cy="26.8" r="1.9" fill="#33280d"/>)";
    // An application without a window icon gets the information picture.
    case StockIcon::information:
    case StockIcon::application: break;
    }
    return R"(<circle cx="18" cy="18" r="16" fill="#2f74c0"/><path d="M18 16.5v9.5" stroke="#fff"/>)"
           R"(<circle cx="18" cy="10.8" r="1.9" fill="#fff"/>)";
}

}  // namespace

Image stockIcon(StockIcon icon) {
    ensureApplication();
    if (icon == StockIcon::application && !QApplication::windowIcon().isNull()) {
        return fromQt(QApplication::windowIcon().pixmap(iconSide).toImage());
    }
    const std::string svg = R"(<svg viewBox="0 0 36 36"><g fill="none" stroke-width="3" stroke-linecap="round" )"
                            R"(stroke-linejoin="round">)" +
                            std::string(shapesOf(icon)) + "</g></svg>";
    return Image::fromSvg(svg, {iconSide, iconSide});
}

}  // namespace platform
