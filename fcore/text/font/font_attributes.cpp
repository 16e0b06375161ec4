/*
 * Packs the codes, size and spacing of a font into one 32-bit word and takes them apart again.
 * Fonts store this word in files, so the shifts are part of the format and both directions must
 * use the same ones.
 */
#include "fcore/text/font/font_attributes.h"

namespace vireo {
namespace {

// Each code takes three bits, which fills bits 0 to 14. Size starts at bit 18 and spacing at bit
// 26.
constexpr int italicShift = 0;
constexpr int weightShift = 3;
constexpr int underlineShift = 6;
constexpr int strikeShift = 9;
constexpr int reverseShift = 12;
constexpr int sizeShift = 18;
constexpr int spacingShift = 26;
constexpr unsigned codeMask = 7;

template <class Code>
unsigned packCode(Code code, int shift) {
    return (static_cast<unsigned>(code) & codeMask) << shift;
}

template <class Code>
Code unpackCode(uint16_t word, int shift) {
    return static_cast<Code>((word >> shift) & codeMask);
}

}  // namespace

uint16_t FontCodes::pack() const {
    return static_cast<uint16_t>(packCode(italic, italicShift) | packCode(weight, weightShift) |
                                 packCode(underline, underlineShift) | packCode(strike, strikeShift) |
                                 packCode(reverse, reverseShift));
}

FontCodes FontCodes::unpack(uint16_t word) {
    return {unpackCode<FontWeight>(word, weightShift), unpackCode<FontItalic>(word, italicShift),
            unpackCode<FontSwitch>(word, underlineShift), unpackCode<FontSwitch>(word, strikeShift),
            unpackCode<FontSwitch>(word, reverseShift)};
}

uint32_t FontAttributes::packedWord() const {
    return codes.pack() | uint32_t{size} << sizeShift | uint32_t{spacing} << spacingShift;
}

// The casts cut off the fields above: for size 12 and spacing 2, shifting by 18 gives 524, whose
// low byte is 12.
void FontAttributes::setPackedWord(uint32_t word) {
    codes = FontCodes::unpack(static_cast<uint16_t>(word));
    size = static_cast<uint8_t>(word >> sizeShift);
    spacing = static_cast<uint8_t>(word >> spacingShift);
}

}  // namespace vireo
