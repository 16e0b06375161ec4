/*
 * Answers what the info box asks about the shown object and carries out its changes. Such requests
 * start at activeFormState() and get a neutral answer when there is none. Reading a property tries
 * the general answers first, then the active editor, then the shown object or the form. A change
 * skips the general answers, and it reaches the whole selection when the shown graphic is selected
 * and nothing is in edit. A change that is done also marks the form modified and clears its undo.
 */
#include "filler/shell/info_box/shown_properties.h"

#include "fcore/text/editor/editor.h"
#include "fcore/text/window/file_dialog.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/input_field.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/fields/text.h"
#include "filler/document/fields/text_undo.h"
#include "filler/document/form/form.h"
#include "filler/document/host/application.h"
#include "filler/document/host/status_line.h"
#include "filler/document/host/undo.h"
#include "filler/document/properties/property_ids.h"
#include "filler/document/properties/property_values.h"
#include "filler/shell/info_box/editor_properties.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/window/form_state.h"

namespace vireo {
namespace {

/// Properties of the suite's other programs. No object of a form has them, so they have fixed answers.
namespace fixed {
constexpr uint16_t fillPattern = 1024;
constexpr uint16_t backgroundColor = 1026;
constexpr uint16_t textAttributes = 1283;
constexpr uint16_t namedStyle = 4278;
constexpr uint16_t firstSample = 4304;
constexpr uint16_t lastSample = 4306;
}  // namespace fixed

// These values travel as the number of property::part, so they must match the order of the list in
// fixedOptionsOf().
enum Part { wholeField, fieldTitle, fieldItems };

bool sampleP(uint16_t id) {
    return id >= fixed::firstSample && id <= fixed::lastSample;
}

/// The object of the editor, or else the editable combo box that is typed into: that is the entry of its field, with
/// the box in place of the editor. Null when nothing is in edit.
SelectableObject* objectInEdit(const FormView& view) {
    if (view.activeEditor) return as<SelectableObject>(view.activeEditor->getEditedObject());
    INPUTFIELD* combo = comboBoxInEdit();
    // comboBoxInEdit() is not asked about a particular view, so a box that belongs to another form
    // is turned down here.
    return combo && combo->GETFORM() == &view.form ? combo : nullptr;
}

/// The object whose properties are read: the one in edit, else the selected one. Null for the form.
SelectableObject* shownObject(const FormView& view) {
    SelectableObject* edited = objectInEdit(view);
    return edited ? edited : GETCURRENTSELECTEDGRAPHIC();
}

// A text is a title when a FORMFIELD is directly above it. Whatever is neither a whole field nor a
// title counts as items, including a graphic outside any field.
Part partOf(const SelectableObject* object) {
    if (as<FORMFIELD>(object) || typep(object, type::tableRow) || typep(object, type::tableColumn)) return wholeField;
    const auto* text = as<TEXT>(object);
    return text && as<FORMFIELD>(text->superior) ? fieldTitle : fieldItems;
}

// A SELECTIONITEM is not added itself; its name text and its mark take its place. The pointers may
// be null, and selectPart() removes those.
void addPart(FORMFIELD& field, int part, std::vector<SelectableObject*>& parts) {
    if (part == wholeField) return parts.push_back(&field);
    if (part == fieldTitle) return parts.push_back(field.title.get());
    for (const auto& graphic : field.graphics) {
        if (const auto* item = as<SELECTIONITEM>(graphic.get())) {
            parts.insert(parts.end(), {item->nameText.get(), item->mark.get()});
        } else {
            parts.push_back(graphic.get());
        }
    }
}

void selectPart(FormView& view, int part) {
    // Choosing the part that is already selected leaves the selection alone.
    if (part == partOf(GETCURRENTSELECTEDGRAPHIC())) return;
    std::vector<SelectableObject*> parts;
    for (const GRAPHIC* graphic : view.selectedGraphics()) {
        if (FORMFIELD* field = graphic->GETFIELD()) addPart(*field, part, parts);
    }
    // A field without a title, for one, has put a null in the list, and these must go before the
    // list becomes the selection.
    std::erase(parts, nullptr);
    view.resetSelectedObjects(parts);
    SETUPINFOBOX(true);
}

// True means that the property is answered here and that neither the editor nor the object is
// asked.
bool getGeneralProperty(const FormView& view, Property& property) {
    switch (property.id) {
    case fixed::fillPattern:
    case fixed::textAttributes:
    case fixed::namedStyle: return giveNumber(property, 0);
    case fixed::backgroundColor: property = {property.id, PropertyStatus::doneWithLimit, UINT8_MAX}; return true;
    case property::sameTypeList: property.number = -1; return true;
    case property::units: return giveText(property, std::string(GETCOORDSYSTEMUNITS(view.surface.coordinateSystem)));
    case property::part: return giveNumber(property, partOf(GETCURRENTSELECTEDGRAPHIC()));
    default: return sampleP(property.id) && giveNumber(property, 0);
    }
}

bool setOnGraphic(GRAPHIC& graphic, Property& property) {
    const GRAPHIC* item = as<SELECTIONITEM>(graphic.superior);
    const GRAPHIC& painted = item ? *item : graphic;
    // Painted before and after the change, so that both the old and the new place are covered if
    // the graphic moves or changes its size. For a part of a SELECTIONITEM the whole item is
    // painted.
    painted.REPAINT();
    const bool known = graphic.handleSetProperty(property);
    painted.REPAINT();
    return known;
}

bool setOnSelection(FormState& state, Property& property) {
    // Changes of a font are recorded, and the record has to be closed even though it is then dropped.
    SETUPSETFONTPARAMETERUNDO();
    bool known = false;
    for (GRAPHIC* graphic : state.selectedGraphics()) {
        // The call must stand before "|| known". The other way round, the first graphic that knows
        // the property would keep the rest from being set: of three selected rectangles, one would
        // change. Template objects are skipped, and if nothing else is selected the result stays
        // false.
        if (!templateObjectP(*graphic)) known = setOnGraphic(*graphic, property) || known;
    }
    FINISHSETFONTPARAMETERUNDO();
    _MOVEITEMS.clear();
    state.showSelectionStatus();
    return known;
}

/// Turns the request for the file dialog into the name that the user chose. False when there is none.
bool chooseHelpFile(const Form& form, Property& property) {
    // The info box is disabled while the file dialog is open, and enabled again below whether or
    // not a file was chosen.
    ENABLEINFOBOX(false);
    const std::optional<platform::Path> file = queryFileName(_HMAINWND, platform::Path::fromStored(form.helpFile),
                                                             FileDirection::read, "Help Files(*.HLP)|*.hlp|");
    ENABLEINFOBOX(true);
    // The request becomes an ordinary change of the help file, which setOnShown() then hands to
    // the form.
    property.id = property::helpFile;
    if (file) property.text = file->stored();
    return file.has_value();
}

bool setOnShown(FormState& state, Property& property) {
    // The editor has the first say. What it does not handle goes on to the object in edit.
    if (state.activeEditor && HANDLESETPROPERTY(*state.activeEditor, state, property)) return true;
    auto* graphic = as<GRAPHIC>(shownObject(state));
    if (!graphic) {
        if (property.id == property::chooseHelpFile && !chooseHelpFile(state.form, property)) return false;
        return state.form.HANDLESETPROPERTY(property);
    }
    // An object in edit is changed alone, even when others are selected. So is a shown graphic
    // that is not itself selected.
    return objectInEdit(state) || !graphic->selectedP() ? setOnGraphic(*graphic, property)
                                                        : setOnSelection(state, property);
}

}  // namespace

bool editShownP() {
    const FormState* state = activeFormState();
    return state && objectInEdit(*state);
}

uint16_t shownPanel() {
    const FormState* state = activeFormState();
    if (!state) return panel::none;
    const SelectableObject* object = shownObject(*state);
    // In edit, the panel depends on the kind of object being typed into and not on the object's
    // own panel id.
    if (objectInEdit(*state)) return typep(object, type::inputField) ? panel::fieldInEdit : panel::textInEdit;
    return object ? object->getInfoBoxID() : Form::GETINFOBOXID();
}

std::string shownName() {
    if (shownPanel() == panel::fieldInEdit) return "Field";
    const SelectableObject* object = activeFormState() ? shownObject(*activeFormState()) : nullptr;
    return object ? object->getTypeName() : "Form";
}

Property IBGETPROPERTY(uint16_t id) {
    Property property{id};
    const FormState* state = activeFormState();
    if (!state || getGeneralProperty(*state, property)) return property;
    if (state->activeEditor && HANDLEGETPROPERTY(*state->activeEditor, property)) return property;
    const SelectableObject* object = shownObject(*state);
    // The result of the call is not needed, since the property carries its own status.
    object ? object->handleGetProperty(property) : state->form.HANDLEGETPROPERTY(property);
    return property;
}

PropertyOptions IBGETPROPERTYOPTIONS(uint16_t id) {
    PropertyOptions options{id};
    const FormState* state = activeFormState();
    if (!state) return options;
    if (sampleP(id)) {
        // A sample property gets a list of one empty option, not an empty list.
        options.options.emplace_back();
    } else if (state->activeEditor && id == property::face) {
        giveFaceOptions(options, nullptr);
    } else if (const SelectableObject* object = shownObject(*state)) {
        object->handleGetPropertyOptions(options);
    }
    return options;
}

PropertyStatus IBSETPROPERTY(Property property) {
    FormState* state = activeFormState();
    if (!state) return PropertyStatus::notAvailable;
    const FormState::Busy busy(*state);
    // Starts as done, and the handlers may replace it. Just a change that is still done below
    // marks the form and clears the undo.
    property.status = PropertyStatus::done;
    if (property.id == property::part) selectPart(*state, property.number);
    // Choosing a part changes the selection and not the form, and a sample changes nothing, so
    // both return before the form is marked modified.
    if (property.id == property::part || sampleP(property.id)) return property.status;

    if (!setOnShown(*state, property)) return PropertyStatus::notAvailable;
    if (property.status == PropertyStatus::done) {
        state->modify();
        state->form.CLEARUNDO();
    }
    return property.status;
}

int longestTextOf(uint16_t id) {
    constexpr uint16_t objectName = 4103;
    constexpr uint16_t longTexts[] = {4112, 4341};
    // Tested as a range, so ids that lie between left and bottom get the short limit too.
    if (id >= property::left && id <= property::bottom) return 7;
    if (id == objectName) return 40;
    return id == longTexts[0] || id == longTexts[1] ? 32000 : 256;
}

}  // namespace vireo
