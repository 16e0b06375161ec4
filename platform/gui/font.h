#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A request for a font. It is a plain value: scale, narrow or rotate a font by changing a copy.
struct FontSpec {
    static constexpr int light = 300;
    static constexpr int normal = 400;
    static constexpr int bold = 700;

    std::string face = "Arial";
    /// The size of the em square: in logical units on a canvas, in pixels for a control.
    double height = 13;
    int weight = normal;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int widthPercent = 100;
    /// The direction of the baseline, in tenths of a degree counter-clockwise as the reader sees it.
    int escapement = 0;

    bool operator==(const FontSpec&) const = default;
};

/// The space before a glyph, the width of its ink and the space after it. Either space may be negative.
struct GlyphWidths {
    int a = 0;
    int b = 0;
    int c = 0;

    int advance() const { return a + b + c; }
};

/// The measures of a face, unhinted and in design units, of which `em` make the font's height.
struct FaceMetrics {
    int em = 0;
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;
    int averageWidth = 0;
    int maximumWidth = 0;
    std::array<GlyphWidths, 256> glyphs;  ///< By character code.
};

/// Null when the face is not installed. Case is ignored. The result lasts as long as the program.
const FaceMetrics* measureFace(std::string_view face, int weight = FontSpec::normal, bool italic = false);

/// The faces on this machine in dictionary order, all of them scalable. "Arial", "Courier New", "MS Sans Serif" and
/// "Times New Roman" are always among them.
const std::vector<std::string>& installedFaces();
bool isFaceInstalled(std::string_view face);

/// The heights of a font, in the unit of its own height.
struct TextMetrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;  ///< Ascent and descent together.
    int externalLeading = 0;
    int averageWidth = 0;
};

// A face that is not installed is measured, and drawn, as "Arial".
TextMetrics textMetrics(const FontSpec& font);
int textWidth(const FontSpec& font, std::string_view text);

/// The font of menus and dialogs, with its height in pixels.
FontSpec interfaceFont();

}  // namespace platform
