// The part that the records of all graphics have in common.

#include "fcore/object/file/file.h"
#include "filler/document/graphics/graphic.h"

namespace vireo {
namespace {

namespace tag {
// These numbers stand in files, so they must not change. `newwrite` uses only `common` and
// `fillColor`; the others are still read.
constexpr Tag objectId = 616;
constexpr Tag shortObjectId = 617;
constexpr Tag penColor = 618;
constexpr Tag fillColor = 619;
constexpr Tag fillPattern = 620;
constexpr Tag thickness = 621;
constexpr Tag position = 622;
constexpr Tag common = 623;  // the id, the pen and the position in one
}  // namespace tag

/// Word 0 of the flags, and a byte of the old layout.
namespace style {
// The pen style takes bits 0 to 3, the double line bits 5 and 6, and visibility bit 7. A visible
// graphic with pen style 1 and a `wide` double line packs to 0x01 | 0x40 | 0x80 = 0xC1.
constexpr unsigned penMask = 0x0F;
constexpr unsigned doubleLineShift = 5;
constexpr unsigned doubleLineMask = 0x03;
constexpr unsigned visible = 0x80;
}  // namespace style

/// What a record of the old layout holds.
namespace oldFlag {
constexpr uint32_t fillPattern = 0x1;
constexpr uint32_t fillColor = 0x2;
constexpr uint32_t penColor = 0x4;
constexpr uint32_t longObjectId = 0x8;
}  // namespace oldFlag

constexpr uint8_t lastVersionWithoutScripts = 7;

uint16_t packStyle(const GRAPHIC& graphic) {
    return (static_cast<unsigned>(graphic.penStyle) & style::penMask) |
           (static_cast<unsigned>(graphic.doubleLine) & style::doubleLineMask) << style::doubleLineShift |
           (graphic.visibility ? style::visible : 0);
}

void unpackStyle(GRAPHIC& graphic, unsigned bits) {
    graphic.penStyle = static_cast<platform::PenStyle>(bits & style::penMask);
    // The shift binds tighter than the mask: 0xC1 >> 5 is 6, and 6 & 3 is 2, which is `wide`.
    graphic.doubleLine = static_cast<DOUBLETYPE>(bits >> style::doubleLineShift & style::doubleLineMask);
    graphic.visibility = bits & style::visible;
}

}  // namespace

void GRAPHIC::newwrite(File& file, uddword flags) const {
    // `flags` is a copy in which an override has already set its own words. Word 0 has to be set
    // before the flags are written, because they open the record.
    setReadFlag(flags, 0, packStyle(*this));
    file.write(flags);
    // The order and widths of these values must match the `tag::common` case of `readAttrib`.
    file.writeSmallAttrib(tag::common, [&] {
        file.write<uint32_t>(objectId);
        file.write<Color>(penColor);
        file.write<uint16_t>(thickness);
        file.writeCoord(x);
        file.writeCoord(y);
    });
    // No fill is expressed by leaving the attribute out, which works because `newread` sets
    // `noColor` first.
    if (fillColor != noColor) file.writeNumberAttrib<Color>(tag::fillColor, fillColor);
    ScriptableObject::newwrite(file, flags);
}

void GRAPHIC::newread(File& file, uddword& flags) {
    // The flags go back to the caller, so that an override can take its own words from them after
    // calling this.
    flags = file.readFlags();
    unpackStyle(*this, getReadFlag(flags, 0));
    penColor = noColor;
    fillColor = noColor;
    fillPattern = 0;
}

bool GRAPHIC::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::objectId: objectId = file.read<uint32_t>(); return true;
    case tag::shortObjectId: objectId = file.read<uint16_t>(); return true;
    case tag::penColor: penColor = file.read<Color>(); return true;
    case tag::fillColor: fillColor = file.read<Color>(); return true;
    case tag::fillPattern: file.skip(1); return true;  // no id names a pattern that we have
    case tag::thickness: thickness = file.read<uint16_t>(); return true;
    case tag::position: readPosition(file); return true;
    case tag::common:
        objectId = file.read<uint32_t>();
        penColor = file.read<Color>();
        thickness = file.read<uint16_t>();
        readPosition(file);
        return true;
    // Tags that are not common to graphics are passed on to the base.
    default: return ScriptableObject::readAttrib(file, tag);
    }
}

void GRAPHIC::read(File& file) {
    readOld(file, file.read<uint32_t>());
}

void GRAPHIC::readOld(File& file, uint32_t flags) {
    // The old layout has no tags, so the order of the reads is fixed and a value takes up bytes
    // only if its flag is set. Flags 0x4 mean a two-byte id and a pen colour, with no fill colour;
    // 0xC makes the id four bytes long.
    objectId = flags & oldFlag::longObjectId ? file.read<uint32_t>() : file.read<uint16_t>();
    penColor = flags & oldFlag::penColor ? file.read<Color>() : noColor;
    fillColor = flags & oldFlag::fillColor ? file.read<Color>() : noColor;
    if (flags & oldFlag::fillPattern) file.skip(1);
    unpackStyle(*this, file.read<uint8_t>());
    thickness = file.read<uint16_t>();
    readPosition(file);
    // Records up to version 7 end with the position, and reading on would run into whatever
    // follows.
    if (!savedVersion().upTo(lastVersionWithoutScripts)) ScriptableObject::read(file);
}

}  // namespace vireo
