#include "filler/shell/window/cursor_shapes.h"

#include <map>
#include <string>

namespace vireo {
namespace {

using platform::CursorShape;

platform::Cursor stock(CursorShape shape) {
    return {shape, {}, {}};
}

/// Cross-hairs with a picture of what the tool makes, which fills the square from 16 to 30. A white halo keeps both
/// visible on dark parts of a page.
platform::Cursor toolCursor(std::string_view picture) {
    const std::string path = R"(<path d="M8.5 1v15M1 8.5h15)" + std::string(picture) + R"(" fill="none" )";
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)" + path +
                            R"(stroke="#fff" stroke-width="3" stroke-linecap="square"/>)" + path +
                            R"(stroke="#000"/></svg>)";
    return {CursorShape::cross, platform::Image::fromSvg(svg), {8, 8}};
}

platform::Cursor makeCursor(MouseCursor cursor) {
    switch (cursor) {
    case _ARROWCURSOR: break;
    case _IBEAMCURSOR: return stock(CursorShape::iBeam);
    case _WAITCURSOR: return stock(CursorShape::wait);
    case _CROSSHAIRS: return stock(CursorShape::cross);
    case _CURSOR_SIZENWSE: return stock(CursorShape::sizeNwse);
    case _CURSOR_SIZENESW: return stock(CursorShape::sizeNesw);
    case _CURSOR_SIZEWE: return stock(CursorShape::sizeWe);
    case _CURSOR_SIZENS: return stock(CursorShape::sizeNs);
    case _SELECTCURSOR: return stock(CursorShape::hand);
    case _SELECTCOPYCURSOR:
    case _COPYOBJECTCURSOR: return stock(CursorShape::dragCopy);
    case _NODROPCURSOR: return stock(CursorShape::forbidden);
    case _LEFTCORNER: return toolCursor("M17.5 29V17.5H29");
    case _RIGHTCORNER: return toolCursor("M28.5 17v11.5H17");
    case _LEFTCURVE: return toolCursor("M17.5 29a11.5 11.5 0 0 1 11.5-11.5");
    case _RIGHTCURVE: return toolCursor("M28.5 17a11.5 11.5 0 0 1-11.5 11.5");
    case _LEFTROUND: return toolCursor("M17.5 29v-7.5a4 4 0 0 1 4-4H29");
    case _RIGHTROUND: return toolCursor("M28.5 17v7.5a4 4 0 0 1-4 4H17");
    case _SPLITFIELDCURSOR: return toolCursor("M16.5 19.5h5v8h-5zM24.5 19.5h5v8h-5z");
    case _BITMAPCURSOR: return toolCursor("M16.5 17.5h13v11h-13zM17 27l4-5 3 3 2-2 3 4");
    case _POPUPNOTECURSOR: return toolCursor("M17.5 17.5h12v8l-4 4h-8zM25.5 29v-3.5H29M20 21.5h7");
    case _TEXTCURSOR: return toolCursor("M17.5 20v-2.5h10V20M22.5 18v11M20 28.5h5");
    case _RECTANGLECURSOR: return toolCursor("M16.5 18.5h13v10h-13z");
    case _FIELDCURSOR: return toolCursor("M16 18.5h7M16.5 21.5h13v6h-13z");
    case _TABLECURSOR: return toolCursor("M16.5 17.5h13v11h-13zM17 21.5h12M22.5 18v10");
    case _RADIOCURSOR: return toolCursor("M18 23a5 5 0 1 0 10 0 5 5 0 1 0-10 0M22 23h2");
    case _CHECKCURSOR: return toolCursor("M17.5 17.5h11v11h-11zM20 23l2.5 3 4-6");
    case _LINECURSOR: return toolCursor("M17 29l12-12");
    case _BUTTONCURSOR: return toolCursor("M16.5 19.5h13v8h-13zM20 23.5h6");
    case _LISTBOXCURSOR: return toolCursor("M17.5 16.5h11v13h-11zM20 20.5h6M20 23.5h6M20 26.5h6");
    case _COMBOCURSOR: return toolCursor("M16.5 19.5h13v7h-13zM24 22l1.5 2 1.5-2");
    }
    return stock(CursorShape::arrow);
}

}  // namespace

const platform::Cursor& cursorShape(MouseCursor cursor) {
    static std::map<MouseCursor, platform::Cursor> made;
    const auto found = made.find(cursor);
    return found != made.end() ? found->second : made.emplace(cursor, makeCursor(cursor)).first->second;
}

}  // namespace vireo
