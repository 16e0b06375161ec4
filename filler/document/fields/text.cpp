/*
 * Measures, wraps, draws and stores a rich text on a form. Placement comes first: a text with a
 * width uses its own box, and one without takes the room of its field or page, from which the
 * wrapping width, the editing box and the drawing position all follow. Moving, reshaping or a size
 * update leads to a new wrapping at that width, with a repaint on either side. Two readers fill
 * the same members, one from tagged attributes and one from the old layout with its flags, and
 * they differ in the colour they assume when none is stored.
 */
#include "filler/document/fields/text.h"

#include <algorithm>

#include "fcore/object/file/records.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"
#include "platform/gui/window.h"

namespace vireo {

Coord _TEXTDEFAULTSPACING = 50;
bool _FILLTEXTONMOVE = true;
bool _SHOWTEXTBOXES = true;

namespace {

namespace textTag {
// These numbers are stored in files, and `newwrite` and `readAttrib` must agree on them; a changed
// number would no longer match the records already written.
constexpr Tag text = 728;
constexpr Tag rotation = 729;
constexpr Tag margin = 730;
constexpr Tag color = 731;
}  // namespace textTag

/// What a record of the old layout holds.
namespace oldFlag {
constexpr uint32_t rotation = 0x100;
constexpr uint32_t margin = 0x200;
constexpr uint32_t text = 0x400;
constexpr uint32_t color = 0x1000;
}  // namespace oldFlag

constexpr Color disabledTextColor = platform::rgb(64, 64, 64);
/// The room of a text that lies beyond the page's printable width.
constexpr Coord unbounded = 32767;
constexpr Coord noWidthLimit = -1;

// The view's colour is meant for texts made in an open form. While a file is loaded or a
// registered form is copied, the caller's fallback applies, so that the view does not tint stored
// texts.
Color colorOfNewText(Color otherwise) {
    const FormView* view = activeFormView();
    return view && !_COPYINGREGISTEREDFORMP && !_LOADINGFILE ? view->textColor : otherwise;
}

/// The area within which a text without a width is justified.
Region roomFor(const TEXT& text) {
    // The label of a check box or radio button belongs to the item, but is measured from the
    // field's corner, so the field one level up gives the room.
    const Superior* holder = selectionItemP(text.superior) ? text.superior->superior : text.superior;
    if (const auto* field = as<FORMFIELD>(holder)) return {0, 0, field->width, field->height};
    const PAGE* page = text.GETPAGE();
    if (!page || text.x > page->printableWidth()) return {0, 0, unbounded, unbounded};
    return {0, 0, page->printableWidth(), page->printableHeight()};
}

}  // namespace

void SETSHOWTEXTBOXES() {
    _SHOWTEXTBOXES = !_SHOWTEXTBOXES;
    if (_STATE && _STATE->surface.window) _STATE->surface.window->invalidate();
}

// A graphic that is not in a form yet is measured with the current form. With neither, the surface
// is a default one.
SimpleWindow measuringSurface(const GRAPHIC& graphic) {
    const Form* form = graphic.GETFORM();
    if (!form) form = currentForm();
    if (!form) return {};
    return form->formState ? form->formState->surface : SimpleWindow(nullptr, form->measurement);
}

// Black matches `newwrite`, which leaves out a black colour: a text read without the colour tag
// has to start out black.
TEXT::TEXT() : textColor(colorOfNewText(platform::color::black)) {}

TEXT::TEXT(Superior* owner, Ref<MultiParagraph> richText, Coord left, Coord top, Coord boxWidth, Coord boxHeight)
    : RECT(owner, left, top, boxWidth, boxHeight), textColor(colorOfNewText(noColor)), text(std::move(richText)) {}

TEXT::TEXT(const TEXT& other)
    : RECT(other),
      margin(other.margin),
      textColor(other.textColor),
      text(copyMPDLL(other.text.get())),
      rotation(other.rotation) {
    // The other text may be hidden behind its editor.
    if (text) text->visible = true;
}

std::string TEXT::getTypeName() const {
    if (typep(superior, type::radioButton)) return "Text of Radio Button";
    if (typep(superior, type::checkBox)) return "Text of Check Box";
    return FIELDNAMEP() ? "Field Title" : "Text";
}

// Compares addresses, so a text that merely has the field as its superior is no title until the
// field holds it.
bool TEXT::FIELDNAMEP() const {
    const auto* field = as<FORMFIELD>(superior);
    return field && field->title.get() == this;
}

Region TEXT::FINDREGIONFORPLACEMENT() const {
    if (!autoWidthP()) return boxAt(0, 0);
    Region region = roomFor(*this);
    // A text with no justified part starts at `x` and keeps the room's right edge: `x` = 200 in a
    // room of 1000 leaves a width of 800. A justified one ignores `x` and spans the whole room.
    if (!text || text->allNotJustify()) region.left = x;
    region.top = y;
    return region;
}

Region TEXT::getRelativeRegion(bool exact) const {
    if (!autoWidthP() || !text) return RECT::getRelativeRegion(exact);
    const Region room = FINDREGIONFORPLACEMENT();
    const bool justified = !text->allNotJustify();
    const Coord lineWidth = (justified ? room.width() : noWidthLimit) - 2 * margin;
    SimpleWindow window = measuringSurface(*this);
    const TextSize size = text->drawSize(window, 0, lineWidth);
    const Coord indent = justified ? text->getStringLeft(window, lineWidth) : 0;
    return {room.left + indent, y, room.left + size.width, y + size.height};
}

// Only this region is turned. The relative region and the placement stay unrotated.
Region TEXT::getRegion(bool exact) const {
    return ROTATE(RECT::getRegion(exact), rotation);
}

// The margin counts on both sides: a width of 1000 with a margin of 50 wraps at 900.
Coord TEXT::GETWHOLEWIDTH() const {
    return FINDREGIONFORPLACEMENT().width() - 2 * margin;
}

void TEXT::GETXANDWIDTHFOREDIT(Coord& left, Coord& editWidth) const {
    // The same left edge and margin as in `DISPLAY`, so that the editor's lines cover the drawn
    // ones.
    left = superiorCorner().x + FINDREGIONFORPLACEMENT().left + margin;
    editWidth = GETWHOLEWIDTH();
}

Coord TEXT::GETVERTICALSPACING(const SimpleWindow& window) const {
    if (!text) return 0;
    const FontString* line = text->getLine(0);
    const bool inField = typeId() == type::inputField || FIELDNAMEP();
    // A title or an input area gets a fifth of its first line's height, 40 for a line of 200, but
    // never less than two pixels.
    const Coord spacing = line && inField ? line->getRealLineHeight(window) / 5 : 0;
    return std::max(spacing, window.convertPixelstoLogical(2));
}

void TEXT::MOVEOBJECT(Coord dx, Coord dy, bool coerce, bool clamp) {
    // The justification decides where such a text lies sideways, so a horizontal move would change
    // `x` without any visible effect.
    const bool placedByJustification = autoWidthP() && text && !text->allNotJustify();
    RECT::MOVEOBJECT(placedByJustification ? 0 : dx, dy, coerce, clamp);
    // Moving a text without a width can change the room to its right, and with it the line breaks.
    if (typeId() == type::text && autoWidthP() && rotation == 0 && _FILLTEXTONMOVE) UPDATETEXTSIZE(false);
}

SHAPEHANDLE TEXT::FINDHANDLE(Coord px, Coord py, Region& region) const {
    return autoWidthP() ? SHAPEHANDLE::none : RECT::FINDHANDLE(px, py, region);
}

void TEXT::SHAPE(SimpleWindow& window, SHAPEHANDLE& handle, Coord dx, Coord dy) {
    const Coord oldWidth = width;
    RECT::SHAPE(window, handle, dx, dy);
    // Line breaks depend on the width alone, so a change of height needs no new wrapping.
    if (width != oldWidth && rotation == 0) rewrap(window);
}

void TEXT::UPDATETEXTSIZE(bool keep) {
    if (keep) return;
    SimpleWindow window = measuringSurface(*this);
    rewrap(window);
}

void TEXT::rewrap(SimpleWindow& window) {
    if (!text) return;
    // Repainted before and after, because the lines determine the region of a text without a
    // width: first the old area, then the new one.
    REPAINT();
    text->rewrapAll(window, GETWHOLEWIDTH());
    REPAINT();
}

void TEXT::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    if (!text) return;
    // Must precede the choice of colour, so that the canvas gets its former state back on each way
    // out.
    const platform::Canvas::Saved saved(window.canvas());
    selectTextColor(window);
    if (rotation != 0) return text->drawRotatedString(window, dx + x + margin, dy + y, rotation);
    const Region box = FINDREGIONFORPLACEMENT().moved(dx, dy);
    text->drawString({window, box.left + margin, box.top, box.width() - 2 * margin, box.height()});
}

void TEXT::selectTextColor(const SimpleWindow& window) const {
    // The grey of a disabled field also replaces `noColor`, which otherwise leaves the surface's
    // colour as it is.
    const Color color = _FIELDENABLEDP ? textColor : disabledTextColor;
    if (color != noColor) window.canvas().setTextColor(color);
}

Font* TEXT::GETBASEFONT() const {
    return text ? text->getBaseFont() : nullptr;
}

void TEXT::REMOVEFONTSTYLE(const FontStyle* style) {
    if (text) text->removeFontStyle(style);
}

void TEXT::DECACHEFONTS(const SimpleWindow& window) {
    if (text) text->decacheFonts(window);
}

void TEXT::newwrite(File& file, uddword flags) const {
    RECT::newwrite(file, flags);
    if (text) newwriteObject(file, textTag::text, text.get());
    if (rotation != 0) file.writeNumberAttrib<uint16_t>(textTag::rotation, rotation);
    if (margin != 0) file.writeCoordAttrib(textTag::margin, {margin});
    // Only black is left out, because the reader takes a missing tag for black.
    if (textColor != platform::color::black) file.writeNumberAttrib<uint32_t>(textTag::color, textColor);
}

bool TEXT::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case textTag::text: text = readRecord<MultiParagraph>(file); return true;
    case textTag::rotation: rotation = file.read<uint16_t>(); return true;
    case textTag::margin: margin = file.readCoord(); return true;
    case textTag::color: textColor = file.read<uint32_t>(); return true;
    default: return RECT::readAttrib(file, tag);
    }
}

void TEXT::readOld(File& file, uint32_t flags) {
    RECT::readOld(file, flags);
    // The parts follow in this fixed order, text first, whatever the order of their flag bits.
    // Each flagged part must be read, or the ones after it would start at the wrong place.
    if (flags & oldFlag::text) {
        text = makeRef<MultiParagraph>();
        text->read(file);
    }
    if (flags & oldFlag::rotation) rotation = file.read<uint16_t>();
    if (flags & oldFlag::margin) margin = file.readCoord();
    // Unlike in the tagged layout, a missing colour means `noColor` here, so the member is set in
    // either case.
    textColor = flags & oldFlag::color ? file.read<uint32_t>() : noColor;
}

}  // namespace vireo
