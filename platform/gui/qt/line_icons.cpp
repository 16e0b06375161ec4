/*
 * Draws simple icons from SVG shapes and keeps each one for the life of the program. lineIcon
 * looks in its map and, on the first request, has drawIcon wrap the text from shapesOf in a common
 * frame of stroke settings and render it. An icon without shapes comes out null, which tells the
 * caller to use Qt's. The map has no lock, and pixmaps belong to the GUI thread, so call it from
 * there.
 */
#include "platform/gui/qt/line_icons.h"

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

// Twice the grid, so one unit is 2 pixels. QIcon scales a pixmap down for smaller sizes but not up
// beyond its own.
constexpr Size largestSize{32, 32};

/// On a grid of 16 by 16.
std::string_view shapesOf(QStyle::StandardPixmap icon) {
    switch (icon) {
    case QStyle::SP_ArrowBack: return R"(<path d="M13 8H3m4-4L3 8l4 4"/>)";
    case QStyle::SP_ArrowForward: return R"(<path d="M3 8h10M9 4l4 4-4 4"/>)";
    case QStyle::SP_FileDialogToParent: return R"(<path d="M8 13V3M4 7l4-4 4 4"/>)";
    case QStyle::SP_FileDialogNewFolder: return R"(<path d="M1.5 3h4.5l1.5 2h7v8.5h-13zM8 7.2v4M6 9.2h4"/>)";
    case QStyle::SP_FileDialogListView: return R"(<path d="M2.5 4h4m3 0h4m-11 4h4m3 0h4m-11 4h4m3 0h4"/>)";
    case QStyle::SP_FileDialogDetailedView: return R"(<path d="M2.5 4h.5m2.5 0h8m-11 4h.5m2.5 0h8m-11 4h.5m2.5 0h8"/>)";
    // The folder kinds share one drawing, whose fill and stroke override those of the group in
    // drawIcon.
    case QStyle::SP_DirIcon:
    case QStyle::SP_DirOpenIcon:
    case QStyle::SP_DirClosedIcon:
    case QStyle::SP_DirLinkIcon:
    case QStyle::SP_DirHomeIcon: return R"(<path d="M1.5 3h4.5l1.5 2h7v8.5h-13z" fill="#f3c969" stroke="#c9982a"/>)";
    case QStyle::SP_FileIcon: return R"(<path d="M3.5 1.5h6l3 3v10h-9z" fill="#fff"/><path d="M6 8h4m-4 3h4"/>)";
    case QStyle::SP_ComputerIcon:
    case QStyle::SP_DriveHDIcon: return R"(<path d="M2 3h12v8H2z" fill="#fff"/><path d="M5.5 14h5M8 11v3"/>)";
    case QStyle::SP_ToolBarHorizontalExtensionButton: return R"(<path d="M3.5 4l4 4-4 4m5-8l4 4-4 4"/>)";
    case QStyle::SP_ToolBarVerticalExtensionButton: return R"(<path d="M4 3.5l4 4 4-4m-8 5l4 4 4-4"/>)";
    case QStyle::SP_TitleBarMinButton: return R"(<path d="M4 12h8"/>)";
    case QStyle::SP_TitleBarMaxButton: return R"(<path d="M4 4h8v8H4z"/>)";
    case QStyle::SP_TitleBarNormalButton: return R"(<path d="M3.5 6h6.5v6.5H3.5zM6 3.5h6.5V10"/>)";
    case QStyle::SP_TitleBarCloseButton: return R"(<path d="M4 4l8 8m0-8l-8 8"/>)";
    default: return {};
    }
}

QIcon drawIcon(QStyle::StandardPixmap icon) {
    const std::string shapes(shapesOf(icon));
    if (shapes.empty()) return {};
    const std::string svg = R"(<svg viewBox="0 0 16 16"><g fill="none" stroke="#4a525a" stroke-width="1.2" )"
                            R"(stroke-linecap="round" stroke-linejoin="round">)" +
                            shapes + "</g></svg>";
    return toPixmap(Image::fromSvg(svg, largestSize));
}

}  // namespace

QIcon lineIcon(QStyle::StandardPixmap icon) {
    // Qt caches each size of each icon that is painted, so new icons would make that cache grow with every paint.
    // Never destroyed, like the application.
    static auto& drawn = *new std::map<QStyle::StandardPixmap, QIcon>;
    // A null icon is stored as well, so each kind is looked up in shapesOf only once.
    const auto [place, isNew] = drawn.try_emplace(icon);
    if (isNew) place->second = drawIcon(icon);
    // Copies of a QIcon share its data and its key, so Qt's cache recognizes the icon each time.
    return place->second;
}

}  // namespace platform
