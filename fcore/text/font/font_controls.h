#pragma once

// Dialogs in which a font is picked, and their parts.

#include "platform/gui/dialog.h"
#include "platform/gui/font.h"

namespace vireo {

constexpr int fontNameControl = 101;
constexpr int fontSizeControl = 102;

/// Adds every installed face to a list, marked as scalable. An item's data is the face's index.
void setupFontNameComboBox(platform::Control& list);
void setupFontSizeComboBox(platform::Control& list);
/// Fills the dialog's two lists.
void initializeWidthSizeFont(platform::Dialog& dialog);

/// Draws a sample of a font, whose height is in thousandths of an inch, in the middle of an area of pixels.
void paintFontWindowInternal(platform::Canvas& canvas, platform::Rect area, const platform::FontSpec& font);

/// Lists the faces and sizes, and shows a sample of what is marked in them.
class FontDialog : public platform::Dialog {
public:
    static FontDialog forSelectedText() { return {"EDITFONT", "Edit Font for Selected Text"}; }
    static FontDialog forTextStyles() { return {"DEFINESTYLE", "Define Text Styles"}; }

    /// Its height is in thousandths of an inch.
    platform::FontSpec markedFont() const;

private:
    FontDialog(std::string_view name, std::string_view title);
};

}  // namespace vireo
