/*
 * Shows the properties of the selection in a panel of controls and writes the user's changes back.
 * Each control's id is the id of its property, so followSelection can fill any panel and onCommand
 * can tell what was changed. Text being typed is only marked in typedIn until takeTyped hands it
 * to set. After each change a refresh is posted, which reads the values again.
 */
#include "filler/shell/info_box/info_box_window.h"

#include <algorithm>

#include "filler/document/graphics/graphic.h"
#include "filler/document/host/application.h"
#include "filler/document/host/form_view.h"
#include "filler/document/properties/palette.h"
#include "filler/document/properties/property_ids.h"
#include "filler/document/properties/property_values.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/info_box/panels.h"
#include "filler/shell/info_box/shown_properties.h"

namespace vireo {
namespace {

using platform::Control;
using platform::ControlKind;
using platform::Notification;

// pickColor passes color indexes to the picker and back without translating them, so "no color"
// must be the same number on both sides.
static_assert(noColorIndex == platform::ColorPicker::none);

uint16_t propertyOf(const Control& control) {
    return static_cast<uint16_t>(control.id());
}

void showHelp() {
    showItemHelp(shownHelpTopic().value_or(generalHelp), _HELPFILENAME);
}

void fillList(Control& list) {
    std::vector<PropertyOptions::Option> options = fixedOptionsOf(propertyOf(list));
    // Only properties without fixed options ask for a list of their own.
    if (options.empty()) options = IBGETPROPERTYOPTIONS(propertyOf(list)).options;
    for (const PropertyOptions::Option& option : options) {
        const int index = list.addItem(option.text, option.value);
        if (option.picture) list.setItemImage(index, option.picture);
    }
}

void selectValue(Control& list, int value) {
    // Searches from the end, so the last of several equal values is selected. With no match the
    // index ends at -1.
    int index = list.itemCount() - 1;
    while (index >= 0 && list.itemData(index) != value) --index;
    list.select(index);
}

}  // namespace

InfoBoxWindow::InfoBoxWindow(platform::Window& frame) : PanelWindow("INFOBOX", frame) {
    help = showHelp;
}

std::vector<Control*> InfoBoxWindow::propertyControls() const {
    std::vector<Control*> controls;
    for (Window* child : children()) {
        auto* control = dynamic_cast<Control*>(child);
        // Property ids lie above infoBoxHelpButton, which keeps the help button and lower ids out
        // of the list.
        if (control && control->id() > infoBoxHelpButton) controls.push_back(control);
    }
    return controls;
}

void InfoBoxWindow::followSelection() {
    // The pointer alone isn't enough: a new form view could get the address of one that has
    // closed. So the form last listed must also still be open.
    const bool sameForm = listedFor == _STATE && listedFormIsOpen && *listedFormIsOpen;
    if (const uint16_t wanted = shownPanel(); wanted != panelId || !sameForm) {
        panelId = wanted;
        listedFor = _STATE;
        listedFormIsOpen.emplace(_STATE->form);
        typedIn.reset();
        // The picker was made for a button of the old panel, so it goes before the contents are
        // replaced.
        picker.reset();
        setContents(layoutOfPanel(panelId));
        // Lists are filled only here, when the panel or the form changes; a plain refresh just
        // selects values in them.
        for (Control* control : propertyControls()) prepare(*control);
    }
    setText(shownName() + " Properties");
    for (Control* control : propertyControls()) {
        // A control with unfinished typing is left alone, or the refresh would overwrite it.
        if (typedIn != control->id()) showValue(*control);
    }
}

void InfoBoxWindow::takeKeyboard() {
    const std::vector<Control*> controls = propertyControls();
    const auto usable = std::find_if(controls.begin(), controls.end(),
                                     [](const Control* control) { return control->isEnabled() && control->isShown(); });
    // With no usable control, the window itself takes the keyboard.
    usable == controls.end() ? setFocus() : (*usable)->setFocus();
}

void InfoBoxWindow::prepare(Control& control) {
    if (control.kind() == ControlKind::dropDownList) fillList(control);
    if (control.kind() != ControlKind::edit) return;
    control.keyFilter = [this](const platform::KeyEvent& key) {
        // Enter stores the text at once, without waiting for the focus to leave.
        if (key.key == platform::Key::enter) takeTyped();
        return key.key == platform::Key::enter;
    };
}

void InfoBoxWindow::showValue(Control& control) {
    const Property property = IBGETPROPERTY(propertyOf(control));
    const bool available = property.status != PropertyStatus::notAvailable;
    control.enable(available);
    switch (control.kind()) {
    case ControlKind::checkBox: return control.setChecked(available && property.number != 0);
    case ControlKind::dropDownList: return selectValue(control, property.number);
    case ControlKind::pushButton:
        // Other push buttons have no value to show.
        if (!colorPropertyP(property.id)) return;
        return control.setImage(
            platform::colorSample(property.color == noColor ? std::nullopt : std::optional(property.color)));
    default:
        // Setting the same text again would lose the user's place in it.
        const std::string text = numberPropertyP(property.id) ? std::to_string(property.number) : property.text;
        if (control.text() != text) control.setText(text);
    }
}

void InfoBoxWindow::onCommand(const platform::CommandEvent& event) {
    if (event.notification == Notification::focusLost) return takeTyped();
    if (event.id == platform::idCancel) {
        // Forgotten before the box closes, since losing the focus would otherwise store the text
        // that the user is giving up.
        typedIn.reset();
        CLOSEINFOBOXES();
        return SETTHEFOCUS();
    }
    if (event.id == infoBoxHelpButton) return showHelp();
    if (!event.control) return;
    const uint16_t id = propertyOf(*event.control);
    if (event.notification == Notification::textChanged) {
        // Typing in a second field stores what is still waiting from the first, as typedIn holds
        // just one id.
        if (typedIn != id) takeTyped();
        typedIn = id;
        return;
    }
    // Pending text is stored before the new choice, so changes arrive in the order the user made
    // them.
    takeTyped();
    if (colorPropertyP(id)) {
        pickColor(*event.control);
    } else if (event.notification == Notification::selectionChanged) {
        set({.id = id, .number = event.control->itemData(event.control->selection())});
    } else {
        set({.id = id, .number = event.control->isChecked()});
    }
}

void InfoBoxWindow::pickColor(Control& button) {
    const uint16_t id = propertyOf(button);
    // The id is captured by value, so the choice goes to this property even though it comes after
    // this call has returned.
    picker = std::make_unique<platform::ColorPicker>(button, colorPalette(), IBGETPROPERTY(id).number,
                                                     id == property::textColor ? "" : "None",
                                                     [this, id](int index) { set({.id = id, .number = index}); });
}

void InfoBoxWindow::takeTyped() {
    if (!typedIn) return;
    // typedIn is emptied before anything is set, so a loss of focus during the change can't store
    // the text twice.
    Property property{*std::exchange(typedIn, std::nullopt)};
    property.text = (*this)[property.id].text();
    if (numberPropertyP(property.id)) {
        const std::optional<long double> number = typedNumber(property.text);
        // Text that is no number changes nothing; the refresh puts the old value back.
        if (!number) return POSTCHANGEINFOBOXSELECTION();
        // Clamped before the cast, which is undefined for values out of range: 3000000000 becomes
        // 2147483647. A fraction is cut off, so 2.7 becomes 2.
        property.number = static_cast<int32_t>(std::clamp<long double>(*number, INT32_MIN, INT32_MAX));
    }
    set(property);
}

void InfoBoxWindow::set(const Property& property) {
    // The panel may be about something that has just ceased to be selected.
    if (shownPanel() == panelId) IBSETPROPERTY(property);
    // Posted even when nothing was set, so the controls return to the true values. Posting also
    // keeps them from being replaced while they are still handling their own event.
    POSTCHANGEINFOBOXSELECTION();
}

}  // namespace vireo
