/*
 * Draws, edits and stores the part of a form field that holds its value. A finished edit goes
 * through two steps: FINISHEDIT checks the entry and parks the value and the typed text in
 * members, then HANDLEPOSTEDIT takes them out and gives them to the field. A list box or combo box
 * hands its drawing to a control when there is a view for one, and otherwise shows its value as
 * text. The options for the area's look are packed into the record's flags, while the control type
 * and list options are written separately, and just for lists.
 */
#include "filler/document/fields/input_field.h"

#include "fcore/object/file/file.h"
#include "fcore/text/editor/editor_setup.h"
#include "fcore/text/window/window_control.h"
#include "filler/document/fields/field_fonts.h"
#include "filler/document/fields/flag_bits.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/graphics/child_controls.h"
#include "filler/document/host/database.h"
#include "filler/document/host/form_view.h"

namespace vireo {
namespace {

namespace inputTag {
constexpr Tag controlType = 688;
constexpr Tag listFlags = 689;
}  // namespace inputTag

constexpr unsigned flagWord = 3;
// These bits are stored in files and shared by both layouts. A new area, which wraps and has a
// single line, packs to 0x03; the old layout holds the same two options as 0x6000.
constexpr FlagBit<InputOptions> areaBits[] = {
    {&InputOptions::singleLine, 0x01}, {&InputOptions::wrapText, 0x02},     {&InputOptions::vertScroll, 0x04},
    {&InputOptions::horzScroll, 0x08}, {&InputOptions::leadingLines, 0x10}, {&InputOptions::showOutline, 0x20},
    {&InputOptions::baseLines, 0x40},
};
/// The old layout has the same bits further up.
constexpr int oldAreaBitsShift = 13;
// Saved in a 16-bit number of their own, of which 0x8000 is the highest bit.
constexpr FlagBit<InputOptions> listBits[] = {
    {&InputOptions::sortedList, 0x8000},
    {&InputOptions::multipleSelection, 0x4000},
    {&InputOptions::editableCombo, 0x2000},
};
constexpr uint8_t lastVersionWithoutLists = 6;

constexpr Coord heightWithoutLine = 10;

}  // namespace

INPUTFIELD::INPUTFIELD() = default;

// TEXT is given no text, so startEmpty has to run before anything measures or draws the area.
// Without a drawing state to convert inches, the line is 1 unit thick.
INPUTFIELD::INPUTFIELD(FORMFIELD& field, Coord left, Coord top, Coord boxWidth, Coord boxHeight)
    : TEXT(&field, nullptr, left, top, boxWidth, boxHeight) {
    penColor = fillColor = noColor;
    penStyle = platform::PenStyle::solid;
    thickness = _STATE ? _STATE->surface.convert_inches_to_coord(_LINE1THICKNESS) : 1;
    margin = _TEXTDEFAULTSPACING;
    startEmpty();
}

// A pending entry and the control stay with the original; the copy makes its own control when it
// is drawn.
INPUTFIELD::INPUTFIELD(const INPUTFIELD& other) : TEXT(other), InputOptions(other) {}

INPUTFIELD::~INPUTFIELD() {
    // Also ends an entry being typed here, or comboBoxInEdit would go on returning a destroyed
    // area.
    REMOVEMSWINDOWOBJECTS();
}

void INPUTFIELD::startEmpty() {
    text = textInStyle(*this, Msg::fieldValueStyle, {});
    text->fieldText = true;
}

Coord INPUTFIELD::GETDESIREDHEIGHT(bool withLeading) const {
    const FontString* line = text->getLine(0);
    if (!line) return heightWithoutLine;
    const SimpleWindow window = measuringSurface(*this);
    return withLeading ? line->getLineHeight(window) : line->getRealLineHeight(window);
}

/// How much taller than the area its single line is. The line is moved up by that, to keep its bottom inside.
Coord INPUTFIELD::overhang(const SimpleWindow& window) const {
    const FontString* line = singleLine ? text->getLine(0) : nullptr;
    if (!line || height >= line->getLineHeight(window)) return 0;
    return std::max(line->getRealLineHeight(window) - height, 0);
}

Coord INPUTFIELD::GETREALYTEXTPOS() const {
    // An area at y 100 with height 10 and an overhang of 4 gives 100 - 4 + 2 = 98.
    return y - overhang(measuringSurface(*this)) + height / 5;
}

void INPUTFIELD::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    if (listP()) return viewForControls(*this, window) ? SHOWCONTROLWINDOW(window, dx, dy) : drawValue(window, dx, dy);
    if (showOutline) {
        RECT::DISPLAY(window, dx, dy);
    } else {
        DISPLAYFILLONLY(window, dx, dy);
    }
    if (leadingLines || baseLines) text->drawUnderLines({window, dx + x, dy + y, width, height}, baseLines);
    // During an edit the box and its ruled lines are still drawn, but not the stored value.
    if (!inEditP()) drawValue(window, dx, dy);
}

void INPUTFIELD::DISPLAYVALUESONLY(SimpleWindow& window, Coord dx, Coord dy) {
    drawValue(window, dx, dy);
}

TextBox INPUTFIELD::valueBox(SimpleWindow& window, Coord dx, Coord dy) const {
    const Coord raised = overhang(window);
    // The height grows by what the top is raised, so the bottom stays put: y 100, height 12 and an
    // overhang of 2 give a box from 98 to 112.
    return {window, dx + x + margin, dy + y - raised, width - 2 * margin, height + raised};
}

void INPUTFIELD::drawValue(SimpleWindow& window, Coord dx, Coord dy) const {
    const platform::Canvas::Saved saved(window.canvas());
    selectTextColor(window);
    text->drawString(valueBox(window, dx, dy));
}

void INPUTFIELD::DISPLAYVALUESELECTED(SimpleWindow& window, Coord dx, Coord dy) const {
    if (listP() || !text || text->emptyStringP()) return;
    // The area's place is its superior's, as in a table cell.
    text->drawSelectedChars(valueBox(window, dx + GETX() - x, dy + GETY() - y), {}, text->endString());
}

void INPUTFIELD::SETSTRING(const MultiParagraph& shown, bool withParagraphInfo) {
    REPAINT();
    // A copy, because the text may be a value that other fields share.
    Ref<MultiParagraph> replacement = shown.copyMP();
    // Takes the fonts from the current text, so this must come before that text is replaced.
    replacement->setFontInformation(*text, withParagraphInfo);
    replacement->fieldText = true;
    replacement->visible = true;
    text = std::move(replacement);
    // A single line is not wrapped even when wrapText is set, as it is in a new area.
    if (!singleLine && wrapText) {
        SimpleWindow window = measuringSurface(*this);
        text->rewrapAll(window, GETWHOLEWIDTH());
    }
}

void INPUTFIELD::EDITVALUE(Coord clickX, Coord clickY, bool selectAll) {
    if (listP()) {
        focusControl();
    } else {
        EDITSTRING(clickX, clickY, false, selectAll);
    }
}

void INPUTFIELD::adjustEditor(EditorSetup& setup) const {
    setup.options.singleLine = singleLine;
    setup.options.rewrap = wrapText;
    setup.options.horizontalScroll = horzScroll;
    setup.options.verticalScroll = vertScroll;
    setup.insertReturnsToClick = !singleLine;
}

bool INPUTFIELD::FINISHEDIT(Ref<MultiParagraph> newText) {
    FORMFIELD* field = GETFIELD();
    const bool clears = !field || newText->emptyStringP();
    // A null value stands both for a cleared field and for a refused entry; `clears` tells them
    // apart.
    checkedValue = clears ? nullptr : field->VERIFYINPUT(*newText);
    if (!clears && !checkedValue) return false;
    // A refused key stays in the edit, and the values that its record would replace stay in their fields.
    if (field && field->HASATTRIBUTESP() && !mayEnterKey(*field, checkedValue.get())) {
        checkedValue.reset();
        return false;
    }
    typedText = std::move(newText);
    return true;
}

bool INPUTFIELD::HANDLEPOSTEDIT(bool cancelled, bool /*isNew*/) {
    // Both are taken out before anything else, so a cancelled edit drops them too.
    const Ref<Value> entered = std::move(checkedValue);
    const Ref<MultiParagraph> typed = std::move(typedText);
    text->visible = true;
    FORMFIELD* field = GETFIELD();
    if (!field) return true;
    field->REPAINT();
    if (cancelled) return true;

    lastEditedField = field;
    // Entering the value runs scripts that may close the form and destroy this area, so afterwards
    // nothing but the watch is consulted.
    const FieldWatch watch(*field);
    field->enterValue(entered, typed.get());
    return static_cast<bool>(watch);
}

void INPUTFIELD::newwrite(File& file, uddword flags) const {
    // The bits must be in the flags before TEXT writes them; reading goes the other way round.
    setReadFlag(flags, flagWord, packFlags(*this, areaBits));
    TEXT::newwrite(file, flags);
    if (!listP()) return;
    file.writeNumberAttrib<uint8_t>(inputTag::controlType, controlType);
    file.writeNumberAttrib<uint16_t>(inputTag::listFlags, packFlags(*this, listBits));
}

void INPUTFIELD::newread(File& file, uddword& flags) {
    TEXT::newread(file, flags);
    unpackFlags(*this, areaBits, getReadFlag(flags, flagWord));
}

bool INPUTFIELD::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case inputTag::controlType: controlType = INPUTFIELDCONTROLTYPE{file.read<uint8_t>()}; return true;
    case inputTag::listFlags: unpackFlags(*this, listBits, file.read<uint16_t>()); return true;
    default: return TEXT::readAttrib(file, tag);
    }
}

void INPUTFIELD::finishReading(File& /*file*/) {
    // A text that is already empty is kept as it was read.
    if (!text || !text->emptyStringP()) startEmpty();
    text->fieldText = true;
}

void INPUTFIELD::read(File& file) {
    // The type byte comes before the text's data, and files up to version 6 lack it; reading it
    // there would shift all that follows.
    if (!savedVersion().upTo(lastVersionWithoutLists)) controlType = INPUTFIELDCONTROLTYPE{file.read<uint8_t>()};
    TEXT::read(file);
}

void INPUTFIELD::readOld(File& file, uint32_t flags) {
    TEXT::readOld(file, flags);
    unpackFlags(*this, areaBits, flags >> oldAreaBitsShift);
    if (!text) startEmpty();
    text->fieldText = true;
}

FINDGRAPHICRESULT FIXINPUTFIELD(GRAPHIC& graphic) {
    FORMFIELD* field = typep(&graphic, type::inputField) ? graphic.GETFIELD() : nullptr;
    // The setting belongs to the field, and the walk goes on to reach further areas.
    if (field) field->autoSize = false;
    return FINDGRAPHICRESULT::goOn;
}

}  // namespace vireo
