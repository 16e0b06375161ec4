/*
 * Builds a field with its title and input area, copies it, and looks up its inner parts. Both ways
 * of adding an input area end in `addInputArea`, which puts the area into `graphics`, makes the
 * field an input field and lays it out. The copy constructor serves three kinds of copy, told
 * apart by the global flags `_COPYINGREGISTEREDFORMP` and `_MAKINGUNDOCOPY`, so these must be set
 * before the copy starts. The lookups filter `graphics` afresh on each call, and positions among
 * the check boxes or radio buttons follow its order.
 */
#include "filler/document/fields/form_field.h"

#include <algorithm>

#include "fcore/object/core/scoped.h"
#include "filler/document/fields/field_fonts.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/host/undo.h"

namespace vireo {

// Read once, when a field is constructed; a later change leaves existing fields as they are.
Coord _FIELDDEFAULTLEFTMARGIN = 0, _FIELDDEFAULTTOPMARGIN = 0, _FIELDDEFAULTRIGHTMARGIN = 0,
      _FIELDDEFAULTBOTTOMMARGIN = 0;
Coord _FIELDDEFAULTTITLEINPUTSPACING = 50;
bool _MAKINGUNDOCOPY = false;
FORMFIELD* lastEditedField = nullptr;

namespace {

/// How far the parts of a new field lie from its edges, until it is laid out.
constexpr Coord partInset = 10;
// The lower bound for both the width and the height of an input area.
constexpr Coord leastAreaSize = 20;

// Falls back on the current form for a null one, and gives 0 when there is no form at all.
uint16_t nextIdIn(const Form* form) {
    if (!form) form = currentForm();
    return form ? form->GETNEXTFIELDID() : 0;
}

}  // namespace

// The field holds the owning reference to the token and watches hold weak ones, so destroying the
// field expires them together. A copied field starts without a token, so watches on the original
// never follow the copy.
FieldWatch::FieldWatch(FORMFIELD& field) : watched(&field) {
    if (!field.lifetime) field.lifetime = std::make_shared<char>();
    alive = field.lifetime;
}

FORMFIELD::FORMFIELD() = default;

FORMFIELD::FORMFIELD(Superior* owner, FIELDTYPE kind, bool withTitle, Coord left, Coord top, Coord boxWidth,
                     Coord boxHeight, FIELDNAMEPLACEMENT placement)
    : RECT(owner, left, top, boxWidth, boxHeight) {
    // While a file is being loaded the form's counter is left alone and the id stays 0 here.
    if (!_LOADINGFILE) fieldId = nextIdIn(GETFORM());
    fieldType = kind;
    namePlacement = placement;
    leftMargin = _FIELDDEFAULTLEFTMARGIN;
    topMargin = _FIELDDEFAULTTOPMARGIN;
    rightMargin = _FIELDDEFAULTRIGHTMARGIN;
    bottomMargin = _FIELDDEFAULTBOTTOMMARGIN;
    titleSpacing = _FIELDDEFAULTTITLEINPUTSPACING;
    if (withTitle) makeTitle(LOADRCSTRING(Msg::field), partInset, partInset);
    if (kind != FIELDTYPE::input) return;

    // Held to the end of the constructor, so it also covers the layout that `addInputArea` sets
    // off.
    const Scoped unrecorded(_DISABLEUNDOMOVEDITEM, true);
    // The area starts right of the title. With a title 200 wide in a field of 1000 by 300, it
    // starts at 210 and is given 790 by 280, before margins.
    const Coord areaLeft = (title ? title->getRelativeRegion(true).width() : 0) + partInset;
    addInputArea(INPUTFIELDCONTROLTYPE::textArea, areaLeft, partInset, width - areaLeft, height - 2 * partInset);
}

// Members not listed here or set below, such as the value, the links, the current item and the
// watch token, start out empty.
FORMFIELD::FORMFIELD(const FORMFIELD& other)
    : RECT(other),
      FieldSettings(other),
      title(copyPart(other.title.get(), *this)),
      sourceTable(Object::copy(other.sourceTable.get())) {
    for (const auto& graphic : other.graphics) graphics.push_back(copyPart(graphic.get(), *this));
    if (_COPYINGREGISTEREDFORMP) name = other.name;
    const bool sameField = _COPYINGREGISTEREDFORMP || _MAKINGUNDOCOPY;
    // A new id comes from the current form, which need not be the form of the original.
    fieldId = sameField ? other.fieldId : nextIdIn(nullptr);
    if (sameField) sizeState = other.sizeState;
    // `FieldSettings` has already copied the Tab link and the help, so they are cleared again
    // here.
    if (_MAKINGUNDOCOPY) {
        nextFieldId = 0;
        helpIndex = 0;
        helpText.reset();
    } else {
        restriction = Object::copy(other.restriction.get());
    }
}

FORMFIELD::~FORMFIELD() {
    lastEditedField = nullptr;
}

Owned<FORMFIELD> FORMFIELD::COPYOBJECTFORUNDO() const {
    // The copy constructor reads this flag, which must therefore stay set until the copy is
    // complete.
    const Scoped forUndo(_MAKINGUNDOCOPY, true);
    return Object::copy(this);
}

void FORMFIELD::makeTitle(std::string_view text, Coord left, Coord top) {
    title = makeOwned<TEXT>(this, textInStyle(*this, Msg::fieldLabelStyle, text), left, top, 0, 0);
}

void FORMFIELD::MAKEEDITFIELD(INPUTFIELDCONTROLTYPE control, Coord left, Coord top, Coord areaWidth, Coord areaHeight) {
    if (!title) makeTitle(LOADRCSTRING(Msg::field), partInset, partInset);
    addInputArea(control, left, top, areaWidth, areaHeight);
}

void FORMFIELD::addInputArea(INPUTFIELDCONTROLTYPE control, Coord left, Coord top, Coord areaWidth, Coord areaHeight) {
    // Margins are taken off the width before the minimum applies: a width of 100 with margins of
    // 50 and 40 leaves 10, which is raised to 20.
    auto area = makeOwned<INPUTFIELD>(*this, left + leftMargin, top,
                                      std::max(areaWidth - leftMargin - rightMargin, leastAreaSize),
                                      std::max(areaHeight, leastAreaSize));
    area->controlType = control;
    // Goes in front, so `GETINPUTFIELD` finds the newest area first.
    graphics.insert(graphics.begin(), std::move(area));
    fieldType = FIELDTYPE::input;
    UPDATEINTERNALSIZE();
}

std::vector<INPUTFIELD*> FORMFIELD::inputAreas() const {
    std::vector<INPUTFIELD*> areas;
    for (const auto& graphic : graphics) {
        if (auto* area = as<INPUTFIELD>(graphic.get())) areas.push_back(area);
    }
    return areas;
}

INPUTFIELD* FORMFIELD::GETINPUTFIELD() const {
    for (const auto& graphic : graphics) {
        if (typep(graphic.get(), type::inputField)) return static_cast<INPUTFIELD*>(graphic.get());
    }
    return nullptr;
}

INPUTFIELD* FORMFIELD::GETLISTBOX() const {
    for (INPUTFIELD* area : inputAreas()) {
        if (area->listP()) return area;
    }
    return nullptr;
}

std::vector<SELECTIONITEM*> FORMFIELD::selectionItems() const {
    std::vector<SELECTIONITEM*> items;
    for (const auto& graphic : graphics) {
        if (auto* item = as<SELECTIONITEM>(graphic.get())) items.push_back(item);
    }
    return items;
}

SELECTIONITEM* FORMFIELD::GETSELECTIONITEM(int position) const {
    const auto items = selectionItems();
    return position >= 0 && position < std::ssize(items) ? items[position] : nullptr;
}

int FORMFIELD::GETSELECTIONNUMBER(const SELECTIONITEM* item) const {
    const auto items = selectionItems();
    // A null item is not found either and gives one past the last, which `HANDLEITEMSELECTION`
    // relies on when no item is current.
    return static_cast<int>(std::find(items.begin(), items.end(), item) - items.begin()) + 1;
}

GRAPHIC* FORMFIELD::FINDGRAPHIC(const GraphicPredicate& predicate) {
    return findHereOrInside(predicate, [&] {
        // The title is asked before the inner graphics, so it wins when both match.
        GRAPHIC* found = title ? title->FINDGRAPHIC(predicate) : nullptr;
        return found ? found : FINDGRAPHICINLIST(graphics, predicate);
    });
}

bool FORMFIELD::MATCHPATTERN(std::string_view pattern) const {
    const auto areas = inputAreas();
    return fieldType == FIELDTYPE::input && std::any_of(areas.begin(), areas.end(), [&](const INPUTFIELD* area) {
               return area->text->matchPattern(pattern);
           });
}

void FORMFIELD::REMOVEMSWINDOWOBJECTS() {
    for (const auto& graphic : graphics) graphic->REMOVEMSWINDOWOBJECTS();
}

}  // namespace vireo
