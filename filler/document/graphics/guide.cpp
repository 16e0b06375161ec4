/*
 * Gives a guide its extent and its place in the file. It spans the form's region in its own
 * direction and has a fixed breadth across it, so its size is worked out on demand and not stored.
 */
#include "filler/document/graphics/guide.h"

#include "fcore/object/file/file.h"
#include "filler/document/form/form.h"

namespace vireo {
namespace {

constexpr Coord guideBreadth = 100;

constexpr unsigned guideWord = 1;
constexpr unsigned horizontalBit = 0x01;
constexpr unsigned kindShift = 8;

constexpr unsigned oldKindShift = 12;
constexpr uint32_t oldKindMask = 0x07;

}  // namespace

Region GUIDE::getRelativeRegion(bool /*exact*/) const {
    return {x, y, x + GETWIDTH(), y + GETHEIGHT()};
}

Coord GUIDE::GETWIDTH() const {
    const Form* form = GETFORM();
    // Without a form, both sides are `guideBreadth`.
    return horizontal && form ? form->getRegion().width() : guideBreadth;
}

Coord GUIDE::GETHEIGHT() const {
    const Form* form = GETFORM();
    return !horizontal && form ? form->getRegion().height() : guideBreadth;
}

void GUIDE::newwrite(File& file, uddword flags) const {
    // Kind 2 and horizontal give 2 << 8 | 1 = 0x201. This is set before the base call, which
    // writes the flags.
    setReadFlag(flags, guideWord, guideKind << kindShift | (horizontal ? horizontalBit : 0));
    GRAPHIC::newwrite(file, flags);
}

void GUIDE::newread(File& file, uddword& flags) {
    GRAPHIC::newread(file, flags);
    horizontal = getReadFlag(flags, guideWord) & horizontalBit;
    guideKind = getReadFlag(flags, guideWord) >> kindShift;
}

void GUIDE::readOld(File& file, uint32_t flags) {
    GRAPHIC::readOld(file, flags);
    // Flags 0x3000 give kind 3.
    guideKind = flags >> oldKindShift & oldKindMask;
    horizontal = file.read<uint8_t>() != 0;
}

}  // namespace vireo
