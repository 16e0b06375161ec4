#pragma once

// The font commands of the active form window. Each changes the text in edit, else the selected graphics, else the
// font for new text. Outside a form window they do nothing.

#include <optional>
#include <string>

#include "fcore/text/font/font.h"

namespace vireo {

class SimpleWindow;

/// Lets the user choose a face.
void SELECTFONTFROMMENU();
/// For a command of `command::fontNames`.
void HANDLEFONTNAME(int id);
/// For a command of `command::textStyles`.
void HANDLETEXTSTYLE(int id);
/// For a size command; `command::otherFontSize` asks for the size.
void HANDLEFONTSIZE(int id);
/// For a row of the list of sizes.
void HANDLEFONTSIZEINDEX(int index);
/// Makes any change, as one undo step.
void HANDLEFONTSETFONTPARAMETER(const FontProcedure& change);

/// Shows a font in the menus and the status bar.
void SETUPFONTMENU(const Font* font);

/// What `SETUPFONTMENU` showed last.
struct ShownFontAttributes {
    uint8_t size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool reverse = false;
};
extern ShownFontAttributes lastFontAttributes;
extern std::string lastFontName;

/// Drops the fonts that the active form and its open editor hold for a window.
void REMOVEWINDOWFONTS(SimpleWindow& window);

}  // namespace vireo
