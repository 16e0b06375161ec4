/*
 * Implements one item of a choice field, a check box or a radio button: a mark, a label and the
 * value the field takes when the item is chosen. SELECTBUTTON does not tick the item but enters
 * its value into the field, which then ticks its items through SETCHECK by comparing values. An
 * item's region is the union of its mark and label, so moving the item means moving these parts.
 * The derived classes supply the drawing of the mark, and the check box also stores its style.
 */
#include "filler/document/fields/selection_item.h"

#include <algorithm>
#include <utility>

#include "fcore/object/file/records.h"
#include "fcore/object/restrictions/restriction.h"
#include "fcore/object/values/number.h"
#include "filler/document/fields/field_watch.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/text.h"
#include "filler/document/graphics/ellipse.h"
#include "filler/document/host/drawing_state.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

namespace tag {
// These numbers identify the parts in saved files, so changing one makes existing files
// unreadable.
constexpr Tag nameText = 896;
constexpr Tag itemValue = 897;
constexpr Tag mark = 898;
}  // namespace tag

// The item and the check box derived from it fill different words of the same flags, so neither
// overwrites the other.
constexpr unsigned placementWord = 2;
constexpr unsigned checkTypeWord = 3;
constexpr unsigned oldPlacementShift = 2;
constexpr unsigned oldPlacementMask = 0x03;

/// The gap between mark and label, in inches.
constexpr float _DEFAULTRADIOBUTTONSIZE = 0.15f;
/// How far the focus ring reaches beyond the mark.
constexpr int focusReachPixels = 4;

/// What a value has become once the form was saved and opened again: a file holds only its text.
Ref<Value> afterReloading(const FORMFIELD& field, const Value& value) {
    // Prints the value and parses the text again, which may yield another kind of value.
    const Ref<MultiParagraph> text = field.PRINTVALUE(&value)->copyMP();
    if (!field.restriction) return parseGeneralValue(*text);
    const Verdict verdict = field.restriction->parse(*text, TextSource::stored);
    // A text that the restriction does not accept stays a plain text.
    return verdict.ok() ? verdict.value : Ref<Value>(text);
}

}  // namespace

SELECTIONITEM::SELECTIONITEM() = default;
SELECTIONITEM::~SELECTIONITEM() = default;

SELECTIONITEM::SELECTIONITEM(Superior* field, Ref<MultiParagraph> name, Coord left, Coord top, Coord boxWidth,
                             Coord boxHeight)
    : RECT(field, left, top, boxWidth, boxHeight) {
    // The label starts at the item's corner with no size of its own. The mark is added later by
    // setMark.
    if (name) nameText = makeOwned<TEXT>(this, std::move(name), left, top, 0, 0);
}

// Mark and label are copied for the new item, while the value is shared with the original.
SELECTIONITEM::SELECTIONITEM(const SELECTIONITEM& other)
    : RECT(other),
      nameText(copyPart(other.nameText.get(), *this)),
      placement(other.placement),
      itemValue(other.itemValue),
      mark(copyPart(other.mark.get(), *this)) {}

void SELECTIONITEM::setNameText(Owned<TEXT> text) {
    nameText = std::move(text);
    if (nameText) nameText->superior = this;
}

void SELECTIONITEM::setMark(Owned<RECT> shape) {
    mark = std::move(shape);
    if (mark) mark->superior = this;
}

// Tries the item's own value first, then its number under a number restriction, even if it has a
// label, then the label, and last the number as text. An unlabelled item numbered 3 thus stands
// for the number 3 or the text "3", depending on the restriction.
Ref<Value> SELECTIONITEM::findValue() const {
    if (itemValue) return itemValue;
    const auto* field = as<FORMFIELD>(superior);
    if (!field) return nullptr;
    const Restriction* restriction = field->restriction.get();
    if (typep(restriction, type::numberRestrict)) return makeRef<Number>(field->GETSELECTIONNUMBER(this));
    // A copy, so that the field's value and the label do not share one text.
    if (nameText && nameText->text) return nameText->text->copyMP();
    // Under any other restriction a bare item number would mean nothing, so the item has no value.
    if (restriction && !typep(restriction, type::stringRestrict)) return nullptr;
    return makeRef<MultiParagraph>(std::to_string(field->GETSELECTIONNUMBER(this)));
}

// For a user's choice, where a missing value must be reported. Comparisons call findValue instead,
// which stays silent.
Ref<Value> SELECTIONITEM::GETVALUE() const {
    Ref<Value> value = findValue();
    if (!value) ERRORMESSAGE(Msg::itemNeedsValue);
    return value;
}

bool SELECTIONITEM::standsFor(const Value& value) const {
    const Ref<Value> own = findValue();
    if (!own) return false;
    if (Value::Eql(own.get(), &value)) return true;
    const auto* field = as<FORMFIELD>(superior);
    // After reopening, the field may hold the reparsed form of the value, which need not equal the
    // original, so that form counts as a match too.
    return field && Value::Eql(afterReloading(*field, *own).get(), &value);
}

void SELECTIONITEM::SETCHECK(const Value* value) {
    // A null value, as of a cleared field, unticks the item.
    const bool chosen = value && standsFor(*value);
    if (std::exchange(chosenP, chosen) != chosen) REPAINT();
}

void SELECTIONITEM::SELECTBUTTON() {
    auto* field = as<FORMFIELD>(superior);
    if (!field) return;
    // Entering a value may run scripts that remove the field and this item with it, so members are
    // touched afterwards just when the watch still holds.
    const FieldWatch fieldExists(*field);
    // The field ticks its items when it takes the value, so none changes when it refuses.
    if (chosenP) {
        // Choosing a ticked item again clears the field, for radio buttons as well.
        field->enterValue(nullptr);
    } else if (Ref<Value> value = GETVALUE()) {
        field->enterValue(std::move(value));
    }
    if (fieldExists) field->SETCURRENTITEM(this);
}

Region SELECTIONITEM::partsRegion(bool exact) const {
    // Without a mark the label alone counts, and without either an empty box remains.
    if (!mark) return nameText ? nameText->getRelativeRegion(exact) : boxAt(0, 0);
    const Region region = mark->getRelativeRegion(exact);
    return nameText ? region.united(nameText->getRelativeRegion(exact)) : region;
}

Region SELECTIONITEM::getRelativeRegion(bool exact) const {
    // The inexact region, when a view exists, includes the focus ring around the parts. The exact
    // one leaves it out, so layout does not depend on it.
    const FormView* view = exact ? nullptr : GETFORMSTATE();
    return partsRegion(exact).widened(view ? view->surface.convertPixelstoLogical(focusReachPixels) : 0);
}

void SELECTIONITEM::getTopLeftVirtual(Coord& left, Coord& top) const {
    getTopLeft(superior, left, top);
}

void SELECTIONITEM::updateSize(bool /*markModified*/) {
    REPAINT();
    if (superior) superior->updateSize(false);
}

void SELECTIONITEM::UPDATETEXTSIZE(bool keep) {
    if (nameText) nameText->UPDATETEXTSIZE(keep);
}

void SELECTIONITEM::INCREMENTPOS(Coord dx, Coord dy) {
    if (mark) mark->INCREMENTPOS(dx, dy);
    if (nameText) nameText->INCREMENTPOS(dx, dy);
}

void SELECTIONITEM::MOVENAME(Coord dx, Coord dy, bool coerce) {
    if (nameText) nameText->MOVEOBJECT(dx, dy, coerce, true);
}

void SELECTIONITEM::SETRELX(Coord left) {
    moveParts(&X_Y_LOCATION::x, &Region::left, left);
}

void SELECTIONITEM::SETRELY(Coord top) {
    moveParts(&X_Y_LOCATION::y, &Region::top, top);
}

// Moves both parts along one axis, chosen by the two member pointers, and keeps their distance.
// With the mark at 10 and the label at 25, a start of 40 puts them at 40 and 55.
void SELECTIONITEM::moveParts(Coord X_Y_LOCATION::*position, Coord Region::*edge, Coord start) {
    const Coord oldStart = partsRegion(true).*edge;
    // The part at the leading edge gets the start itself; the mark wins when both share that edge.
    const RECT* first = mark && mark->getRelativeRegion(true).*edge == oldStart ? mark.get() : nameText.get();
    for (RECT* part : std::initializer_list<RECT*>{mark.get(), nameText.get()}) {
        if (!part) continue;
        // Registered while the part still has its old position.
        part->ADDMOVEDITEM();
        part->*position = std::max(0, part == first ? start : part->*position + start - oldStart);
    }
    updateSize(true);
}

void SELECTIONITEM::SETPLACEMENT(RADIONAMEPLACEMENT side) {
    placement = side;
    if (nameText && mark) {
        const Coord gap = measuringSurface(*this).convert_inches_to_coord(_DEFAULTRADIOBUTTONSIZE);
        // Any side but right puts the label before the mark.
        RECT& first = side == RADIONAMEPLACEMENT::right ? *mark : *nameText;
        RECT& second = side == RADIONAMEPLACEMENT::right ? *nameText : *mark;
        // When the sides swap, the part that now leads takes the other's place. With the label at
        // 10, a mark 12 wide and a gap of 15, the mark goes to 10 and the label to 37.
        first.x = std::max(0, second.x);
        second.x = first.x + first.getRelativeRegion(true).width() + gap;
    }
    UPDATETEXTSIZE(true);
    updateSize(false);
}

bool SELECTIONITEM::hasFocus() const {
    const auto* field = as<FORMFIELD>(superior);
    // The ring is left off paper, and needs the field or the item to be selected as well as the
    // item to be the field's current one.
    return !_PRINTINGFORM && field && field->currentItem == this && (field->selectedP() || selectedP());
}

void SELECTIONITEM::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    if (nameText) nameText->DISPLAY(window, dx, dy);
    if (mark) displayMark(window, dx, dy, hasFocus());
}

void SELECTIONITEM::DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) {
    // An unticked mark and the label are no part of the value, so neither is drawn.
    if (mark && chosenP) displayMark(window, dx, dy, false);
}

GRAPHIC* SELECTIONITEM::FINDGRAPHIC(const GraphicPredicate& predicate) {
    return findHereOrInside(predicate, [&] {
        // The label is searched first, and the mark just when nothing is found there.
        GRAPHIC* found = nameText ? nameText->FINDGRAPHIC(predicate) : nullptr;
        return found || !mark ? found : mark->FINDGRAPHIC(predicate);
    });
}

void SELECTIONITEM::newwrite(File& file, uddword flags) const {
    // Readers leave the placement alone: the positions of the parts tell all that matters.
    setReadFlag(flags, placementWord, static_cast<uint16_t>(placement));
    RECT::newwrite(file, flags);
    newwriteObject(file, tag::nameText, nameText.get());
    newwriteObject(file, tag::itemValue, itemValue.get());
    newwriteObject(file, tag::mark, mark.get());
}

bool SELECTIONITEM::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::nameText: setNameText(readRecord<TEXT>(file)); return true;
    case tag::itemValue: itemValue = readRecord<Value>(file); return true;
    case tag::mark: setMark(readRecord<RECT>(file)); return true;
    default: return RECT::readAttrib(file, tag);
    }
}

void SELECTIONITEM::finishReading(File& file) {
    const auto isOrNull = [](const Object* part, TypeId id) { return !part || typep(part, id); };
    // The mark may be a rectangle or an ellipse and the label must be a text; either may be
    // missing, but another type fails the file.
    const bool markFits = isOrNull(mark.get(), type::rect) || typep(mark.get(), type::ellipse);
    if (!markFits || !isOrNull(nameText.get(), type::text)) file.fail();
}

void SELECTIONITEM::readOld(File& file, uint32_t flags) {
    RECT::readOld(file, flags);
    // The placement lies in bits 2 and 3 of the byte: 0x16 shifted right by 2 is 5, and masked
    // with 3 gives 1.
    placement = static_cast<RADIONAMEPLACEMENT>(file.read<uint8_t>() >> oldPlacementShift & oldPlacementMask);
    setNameText(readOldRecord<TEXT>(file));
    itemValue = readOldRecord<Value>(file);
    setMark(readOldRecord<RECT>(file));
    // Runs the same type check on the parts as for the newer layout.
    finishReading(file);
}

CHECKBOX::CHECKBOX(Superior* field, Ref<MultiParagraph> name, Coord left, Coord top, Coord boxWidth, Coord boxHeight)
    : SELECTIONITEM(field, std::move(name), left, top, boxWidth, boxHeight) {}

void CHECKBOX::displayMark(SimpleWindow& window, Coord dx, Coord dy, bool focus) {
    // Callers make sure that there is a mark before they come here.
    mark->DISPLAYCHECKBOX(window, dx, dy, checkType, chosenP, focus);
}

void CHECKBOX::newwrite(File& file, uddword flags) const {
    setReadFlag(flags, checkTypeWord, static_cast<uint16_t>(checkType));
    SELECTIONITEM::newwrite(file, flags);
}

void CHECKBOX::newread(File& file, uddword& flags) {
    SELECTIONITEM::newread(file, flags);
    // The flags hold the check type only once the base class has read them.
    checkType = static_cast<CHECKTYPE>(getReadFlag(flags, checkTypeWord));
}

void CHECKBOX::readOld(File& file, uint32_t flags) {
    SELECTIONITEM::readOld(file, flags);
    // In the old layout this byte follows the whole record of the item, so it must be read last.
    checkType = static_cast<CHECKTYPE>(file.read<uint8_t>());
}

RADIOBUTTON::RADIOBUTTON(Superior* field, Ref<MultiParagraph> name, Coord left, Coord top, Coord boxWidth,
                         Coord boxHeight)
    : SELECTIONITEM(field, std::move(name), left, top, boxWidth, boxHeight) {}

void RADIOBUTTON::displayMark(SimpleWindow& window, Coord dx, Coord dy, bool focus) {
    if (const auto* oval = as<VFELLIPSE>(mark.get())) {
        oval->DISPLAYRADIO(window, dx, dy, chosenP, focus);
    } else {
        // A radio button whose mark is a rectangle is drawn as a check box with a filled square.
        mark->DISPLAYCHECKBOX(window, dx, dy, CHECKTYPE::filledSquare, chosenP, focus);
    }
}

}  // namespace vireo
