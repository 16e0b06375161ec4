// The properties of rectangles, and of the texts and ovals that build on them.

#include <algorithm>

#include "fcore/text/drawing/primitives.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "fcore/text/rich/paragraph.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/fields/text.h"
#include "filler/document/graphics/ellipse.h"
#include "filler/document/properties/palette.h"
#include "filler/document/properties/property_ids.h"
#include "filler/document/properties/property_values.h"

namespace vireo {
namespace {

constexpr int largestCorner = 5;
constexpr int degreesPerStep = 5;
// A turn has 72 steps of 5 degrees, so a stored rotation of 18 is 90 degrees and the stored steps
// run from 0 to 71.
constexpr int stepsPerTurn = 360 / degreesPerStep;

/// What a corner gets when it is rounded by itself: the size that the user chose last.
int lastCornerSize = 1;

using CornerSizes = std::array<int, 4>;

CornerSizes sizesOf(uint16_t corners) {
    CornerSizes sizes{};
    for (size_t i = 0; i < sizes.size(); ++i) sizes[i] = cornerType(static_cast<CornerType>(i), corners);
    return sizes;
}

// Packs what sizesOf unpacks. The index of a size is the number of its CornerType, so both
// functions must keep the same order.
uint16_t cornersOf(const CornerSizes& sizes) {
    return makeCorners(sizes[0], sizes[1], sizes[2], sizes[3]);
}

/// 0 when all are square.
int firstRoundedSize(uint16_t corners) {
    for (const int size : sizesOf(corners)) {
        if (size != 0) return size;
    }
    return 0;
}

// Gives the new size to the corners that are rounded already and leaves the square ones square.
// When none is rounded, all four get it: sizes 2, 0, 2, 0 with size 4 become 4, 0, 4, 0, while 0,
// 0, 0, 0 with size 3 become 3, 3, 3, 3. Size 0 squares them all and is not remembered as the last
// size.
uint16_t withCornerSize(uint16_t corners, int size) {
    if (size != 0) lastCornerSize = size;
    CornerSizes sizes = sizesOf(corners);
    for (int& corner : sizes) corner = corner != 0 || corners == 0 ? size : 0;
    return cornersOf(sizes);
}

bool sideP(uint16_t id) {
    return id >= property::firstSide && id <= property::lastSide;
}

// The ids of the sides must follow each other in the order of the border bits, from the bit of the
// left side downwards. Call it just for an id that passes sideP, or the shift count is
// meaningless.
uint8_t sideBit(uint16_t id) {
    return border::left >> (id - property::firstSide);
}

bool cornerP(uint16_t id) {
    return id >= property::firstCorner && id <= property::lastCorner;
}

/// The check box or radio button that a graphic is part of, or null.
SELECTIONITEM* itemOf(const GRAPHIC& part) {
    return as<SELECTIONITEM>(part.superior);
}

// The first paragraph speaks for the whole text. Default indents stand in when the text has no
// paragraph at its start.
Indentation firstIndents(const MultiParagraph& text) {
    const Paragraph* first = text.getParagraphForCursor(0);
    return first ? first->getIndentation() : Indentation{};
}

}  // namespace

uint16_t RECT::getInfoBoxID() const {
    // A rectangle that is part of a check box or radio button shows the panel of that item, not
    // its own.
    return itemOf(*this) ? itemOf(*this)->getInfoBoxID() : panel::rectangle;
}

bool RECT::handleGetProperty(Property& property) const {
    const uint16_t id = property.id;
    if (id == property::cornerSize) return giveNumber(property, firstRoundedSize(corners));
    if (id == property::frameStyle) return giveNumber(property, static_cast<int32_t>(frameStyle));
    if (sideP(id)) return giveNumber(property, (borders & sideBit(id)) != 0);
    if (cornerP(id) || id == property::cornerGroup) {
        // While no corner is rounded, each single corner answers 1 but is marked as not available
        // below. Otherwise it answers whether its own size is other than 0.
        const bool rounded = corners == 0 || (cornerP(id) && sizesOf(corners)[id - property::firstCorner] != 0);
        giveNumber(property, cornerP(id) ? rounded : property::firstCorner);
        // Set after giveNumber, so that this status is the one that stands.
        if (corners == 0) property.status = PropertyStatus::notAvailable;
        return true;
    }
    // The item that the rectangle belongs to is asked last, for what neither the rectangle nor its
    // base class knows.
    return GRAPHIC::handleGetProperty(property) || (itemOf(*this) && itemOf(*this)->handleGetProperty(property));
}

bool RECT::handleSetProperty(Property& property) {
    const uint16_t id = property.id;
    if (id == property::cornerSize) {
        // Sizes 0 to 5 are taken and any other is refused. The choice also becomes the size for
        // corners that are later rounded singly, unless it is 0.
        return takeChoice(property, largestCorner, [this](int size) { corners = withCornerSize(corners, size); });
    }
    if (id == property::frameStyle) {
        return takeChoice(property, FrameStyle::raised, [this](FrameStyle style) { frameStyle = style; });
    }
    if (sideP(id)) {
        borders ^= sideBit(id);
        return true;
    }
    if (cornerP(id)) {
        // Remembers the size in use before the corner changes, so that squaring the last rounded
        // corner does not lose it. With sizes 0, 3, 0, 0, rounding the first corner gives 3, 3, 0,
        // 0. When all are square, the size remembered earlier serves, which rectangles share among
        // themselves.
        if (corners != 0) lastCornerSize = firstRoundedSize(corners);
        CornerSizes sizes = sizesOf(corners);
        sizes[id - property::firstCorner] = property.number != 0 ? lastCornerSize : 0;
        corners = cornersOf(sizes);
        return true;
    }
    return GRAPHIC::handleSetProperty(property) || (itemOf(*this) && itemOf(*this)->handleSetProperty(property));
}

uint16_t VFELLIPSE::getInfoBoxID() const {
    return itemOf(*this) ? itemOf(*this)->getInfoBoxID() : panel::ellipse;
}

uint16_t TEXT::getInfoBoxID() const {
    // The item comes first, then the form field. The plain text panel is left for a text that
    // belongs to neither.
    if (itemOf(*this)) return itemOf(*this)->getInfoBoxID();
    return as<FORMFIELD>(superior) ? panel::fieldText : panel::text;
}

bool TEXT::handleGetProperty(Property& property) const {
    if (!text) return RECT::handleGetProperty(property);
    switch (property.id) {
    case property::justification: return giveJustification(property, text->getJustificationAt({}));
    // A text without a color of its own is reported as black, so the caller gets a real color.
    case property::textColor: return giveColor(property, textColor == noColor ? platform::color::black : textColor);
    case property::rotation: return giveNumber(property, rotation * degreesPerStep);
    default:
        // The order decides who answers: font and indents first, then the item, then the
        // rectangle.
        return giveFontProperty(property, Font::orSystem(GETBASEFONT())) || giveIndent(property, firstIndents(*text)) ||
               (itemOf(*this) && itemOf(*this)->handleGetProperty(property)) || RECT::handleGetProperty(property);
    }
}

bool TEXT::handleSetProperty(Property& property) {
    if (!text) return RECT::handleSetProperty(property);
    SimpleWindow window = measuringSurface(*this);
    // Font properties are recognized by the change they call for. A null change means that the
    // property is not a font's, and the search goes on below.
    if (const FontProcedure change = fontChangeFor(property)) {
        SETFONTPARAMETER(window, change, true);
        return true;
    }
    switch (property.id) {
    case property::justification: SETTEXTJUSTIFY(justificationFor(property)); return true;
    case property::textColor: setTextColor(GETCOLORFROMPALETTE(property.number), true); return true;
    case property::rotation:
        // Cuts the degrees to whole steps and brings them into 0 to 71. The remainder of a
        // negative number is negative in C++, hence the added turn: -90 gives -18, then 54, which
        // is 270 degrees. 93 gives 18, which is 90 degrees.
        SETROTATION((property.number / degreesPerStep % stepsPerTurn + stepsPerTurn) % stepsPerTurn);
        return true;
    default: break;
    }
    // Sets the indents from the start of the text to its end. They are built from those of the
    // first paragraph, so changing one indent also gives the other paragraphs the first one's
    // remaining indents.
    const auto indentAll = [&](Indentation indents) {
        text->setParaProperties(window, GETWHOLEWIDTH(), {}, text->endString(), indents);
    };
    return takeIndent(property, firstIndents(*text), indentAll) ||
           (itemOf(*this) && itemOf(*this)->handleSetProperty(property)) || RECT::handleSetProperty(property);
}

bool TEXT::handleGetPropertyOptions(PropertyOptions& options) const {
    // Faces are the one list that a text supplies itself; the rectangle is asked for other lists.
    if (options.id != property::face) return RECT::handleGetPropertyOptions(options);
    giveFaceOptions(options, GETBASEFONT());
    return true;
}

}  // namespace vireo
