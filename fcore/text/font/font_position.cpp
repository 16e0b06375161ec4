/*
 * Stores where a font begins in a line, and copies, reads and writes that pair. Each run owns its
 * font, so copying a run copies the font as well. There are two file layouts: a tagged one,
 * handled by newwrite and readAttrib, and a plain one, handled by read and write.
 */
#include "fcore/text/font/font_position.h"

#include <utility>

#include "fcore/object/file/records.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag index = 784;
constexpr Tag font = 785;
}  // namespace tag

}  // namespace

FontPosition::FontPosition(int index, Owned<Font> font) : index(index), font(std::move(font)) {}

FontPosition::FontPosition(const FontPosition& model, int index)
    : FontPosition(index, copyFontForForm(model.font.get())) {}

Owned<Object> FontPosition::copyObject() const {
    return makeOwned<FontPosition>(*this, index);
}

void FontPosition::newwrite(File& file, uddword) const {
    // The index is stored in 16 bits although the field is an int, so only values from -32768 to
    // 32767 survive a round trip.
    file.writeNumberAttrib<int16_t>(tag::index, index);
    newwriteObject(file, tag::font, font.get());
}

bool FontPosition::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::index: index = file.read<int16_t>(); return true;
    case tag::font: font = readRecord<Font>(file); return true;
    default: return false;
    }
}

void FontPosition::read(File& file) {
    index = file.read<int16_t>();
    font = Font::readCreate(file);
}

void FontPosition::write(File& file) const {
    // Without tags, order is all that identifies the values: index first, then font, just as read
    // expects them.
    file.write<int16_t>(index);
    Font::write(file, font.get());
}

}  // namespace vireo
