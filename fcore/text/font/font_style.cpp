/*
 * Implements a named set of character attributes: copying, comparing, finding its drawable font
 * and storing it. In the tagged layout the codes travel in the flags, which newwrite and newread
 * handle, while the other values are separate attributes that readAttrib takes one at a time. The
 * older layout has a fixed order and is read by readStyle alone. Drawing goes through the shared
 * font cache, so a style holds no measured font itself.
 */
#include "fcore/text/font/font_style.h"

#include <utility>

#include "fcore/object/file/file.h"
#include "fcore/object/settings/messages.h"
#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/font/font.h"
#include "fcore/text/font/font_cache.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag size = 672;
constexpr Tag spacing = 673;
constexpr Tag faceName = 674;
constexpr Tag styleName = 675;
constexpr Tag width = 676;
constexpr Tag leading = 677;
constexpr Tag color = 678;
constexpr Tag extraByte = 679;
}  // namespace tag

constexpr unsigned codesWord = 0;

}  // namespace

// The braces fill FontAttributes in the order of its declaration, so reordering that struct would
// mix up the values here. The colour is not given and stays noTextColor.
FontStyle::FontStyle(std::optional<std::string> styleName, std::optional<std::string> faceName, uint8_t size,
                     FontCodes codes, uint8_t width, uint8_t spacing, uint16_t leading)
    : styleName(std::move(styleName)),
      faceName(std::move(faceName)),
      attributes{size, codes, width, spacing, leading} {}

Ref<FontStyle> FontStyle::copyFS() const {
    auto copy = makeRef<FontStyle>(*this);
    // Number and owner tie a style to its place in one form, so the copy must not carry them over.
    copy->number = 0;
    copy->owner = nullptr;
    return copy;
}

bool FontStyle::Eql(const FontStyle& other) const {
    return faceName == other.faceName && attributes == other.attributes;
}

const WindowsFont& FontStyle::getWindowFont(const SimpleWindow& window) const {
    const FontCodes& codes = attributes.codes;
    // Only what the cache is keyed by is passed. Styles that differ just in spacing, leading,
    // colour or reverse share one entry, so those attributes have to be applied outside it.
    return createWindowFont({faceName, attributes.size, codes.weight, codes.italic, codes.underline, attributes.width,
                             codes.strike, window.coordinateSystem});
}

void FontStyle::newwrite(File& file, uddword flags) const {
    // The codes must be in the flags before these are written, since they have no attribute of
    // their own.
    setReadFlag(flags, codesWord, attributes.codes.pack());
    file.write(flags);
    file.writeNumberAttrib<uint8_t>(tag::size, attributes.size);
    file.writeNumberAttrib<uint8_t>(tag::spacing, attributes.spacing);
    file.writeOptionalStringAttrib(tag::faceName, faceName);
    file.writeOptionalStringAttrib(tag::styleName, styleName);
    // Widths of 0 and 100 are both left out. A newly made style starts at 100, so a stored 0 comes
    // back as 100.
    if (attributes.unusualWidthP()) file.writeNumberAttrib<uint8_t>(tag::width, attributes.width);
    if (attributes.leading != 0) file.writeNumberAttrib<uint16_t>(tag::leading, attributes.leading);
    // Colour 0 is black, a real choice, and is therefore written; only noTextColor is left out.
    if (attributes.color != noTextColor) file.writeNumberAttrib<uint32_t>(tag::color, attributes.color);
    if (extraByte != 0) file.writeNumberAttrib<uint8_t>(tag::extraByte, extraByte);
}

void FontStyle::newread(File& file, uddword& flags) {
    flags = file.readFlags();
    // The flags also go back to the caller through the reference, while the codes are taken out
    // here, before any attribute is read.
    attributes.codes = FontCodes::unpack(getReadFlag(flags, codesWord));
}

bool FontStyle::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::size: attributes.size = file.read<uint8_t>(); return true;
    case tag::spacing: attributes.spacing = file.read<uint8_t>(); return true;
    case tag::faceName: faceName = file.readString(); return true;
    case tag::styleName: styleName = file.readString(); return true;
    case tag::width: attributes.width = file.read<uint8_t>(); return true;
    case tag::leading: attributes.leading = file.read<uint16_t>(); return true;
    case tag::color: attributes.color = file.read<uint32_t>(); return true;
    case tag::extraByte: extraByte = file.read<uint8_t>(); return true;
    default: return false;
    }
}

void FontStyle::read(File& file) {
    DLLErrorMessage(libraryText::programmingError);
    // Marks the file as failed, since nothing has been consumed and later reads would start at the
    // wrong place.
    file.fail();
}

void FontStyle::readStyle(File& file) {
    // One word carries the codes, the size and the low six bits of the spacing. The reads that
    // follow must keep this order, because the layout has no tags.
    attributes.setPackedWord(file.read<uint32_t>());
    faceName = file.readOptionalString();
    styleName = file.readString();
    attributes.width = file.read<uint8_t>();
    attributes.leading = file.read<uint16_t>();
    // After a failed read the name means nothing, so it is checked only when the file is still
    // good.
    if (!file.failed() && !verifyFontName(faceName)) DLLErrorMessage(libraryText::programmingError);
}

}  // namespace vireo
