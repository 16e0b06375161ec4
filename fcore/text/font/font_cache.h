#pragma once

// Text is laid out in the form's units from the design widths of its faces, so it measures the same on screen, on
// paper and at every zoom. The cache works those widths out once for each font and coordinate system.

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "fcore/text/drawing/coordinates.h"
#include "fcore/text/font/font_attributes.h"
#include "platform/gui/font.h"

namespace vireo {

/// The advance of a character, and the spaces before and after its ink, which may be negative.
struct CharacterWidths {
    Coord advance = 0;
    Coord a = 0;
    Coord c = 0;
};

/// A font that can be drawn, and its measures in the units of one coordinate system.
class WindowsFont {
public:
    const CharacterWidths& widthsOf(char character) const { return widths[static_cast<unsigned char>(character)]; }

    platform::FontSpec font;
    Coord descent = 0;
    /// Ascent and descent together.
    Coord height = 0;
    Coord externalLeading = 0;
    std::array<CharacterWidths, 256> widths;
};

/// What an entry of the cache is asked for by.
struct MasterFont {
    /// Without one, or for one that is not installed, the default face is used.
    std::optional<std::string> face;
    /// 0 counts as 10.
    uint8_t size = defaultFontSize;
    FontWeight weight = FontWeight::normal;
    FontItalic italic = FontItalic::upright;
    FontUnderline underline = FontSwitch::off;
    uint8_t width = normalFontWidth;
    FontSwitch strike = FontSwitch::off;
    CoordinateSystem system = CoordinateSystem::standard;

    auto operator<=>(const MasterFont&) const = default;
};

constexpr std::string_view systemFontName = "SYSTEM";

/// The entry for a request, made on first use. It lasts until `destroyMasterFonts`.
const WindowsFont& createWindowFont(const MasterFont& request);

/// Empties the cache and the list of faces.
void destroyMasterFonts();
/// Changes whenever the cache is emptied, so that whoever keeps an entry can tell that it is gone.
unsigned fontCacheGeneration();

platform::FontSpec makeScaledFont(platform::FontSpec font, float zoom);
/// `rotation` counts steps of 5 degrees, counter-clockwise.
platform::FontSpec makeRotatedFont(platform::FontSpec font, int rotation);
/// `width` is in percent of the normal one.
platform::FontSpec makeWidthFont(platform::FontSpec font, uint8_t width);

}  // namespace vireo
