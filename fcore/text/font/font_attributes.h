#pragma once

// The character attributes that fonts and styles share. Their numbers are stored in files.

#include <cstdint>

namespace vireo {

enum class FontWeight : uint8_t { inherit = 0, light = 1, normal = 2, bold = 3 };
enum class FontItalic : uint8_t { inherit = 0, upright = 1, italic = 2 };

/// An attribute that is either on or off.
enum class FontSwitch : uint8_t { inherit = 0, on = 1, off = 2 };
using FontUnderline = FontSwitch;

/// Red in the low byte, then green and blue.
using TextColor = uint32_t;
/// The text takes the colour of what it is drawn in.
constexpr TextColor noTextColor = 0xFFFFFFFF;

constexpr uint8_t defaultFontSize = 10;
constexpr uint8_t normalFontWidth = 100;

struct FontCodes {
    FontWeight weight = FontWeight::inherit;
    FontItalic italic = FontItalic::inherit;
    FontSwitch underline = FontSwitch::inherit;
    FontSwitch strike = FontSwitch::inherit;
    FontSwitch reverse = FontSwitch::inherit;

    /// Upright and normal, with everything switched off.
    static constexpr FontCodes plain() {
        return {FontWeight::normal, FontItalic::upright, FontSwitch::off, FontSwitch::off, FontSwitch::off};
    }

    /// The stored form: three bits each for italic, weight, underline, strike-out and reverse, from the lowest up.
    uint16_t pack() const;
    static FontCodes unpack(uint16_t word);

    bool operator==(const FontCodes&) const = default;
};

/// In a font, 0 and `noTextColor` leave an attribute to the style.
struct FontAttributes {
    uint8_t size = 0;  ///< in points
    FontCodes codes;
    uint8_t width = 0;     ///< in percent of the face's normal width
    uint8_t spacing = 0;   ///< form units added to every character's advance
    uint16_t leading = 0;  ///< the line height in tenths of a point; 0 for 1.2 times the size
    TextColor color = noTextColor;

    bool unusualWidthP() const { return width != 0 && width != normalFontWidth; }

    /// The stored word that holds the codes, the size and the low six bits of the spacing.
    uint32_t packedWord() const;
    void setPackedWord(uint32_t word);

    bool operator==(const FontAttributes&) const = default;
};

constexpr FontSwitch fontSwitch(bool on) {
    return on ? FontSwitch::on : FontSwitch::off;
}

}  // namespace vireo
