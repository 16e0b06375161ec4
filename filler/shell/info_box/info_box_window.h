#pragma once

#include <memory>
#include <optional>

#include "fcore/object/core/property.h"
#include "filler/document/form/form.h"
#include "platform/bars/color_picker.h"
#include "platform/bars/panel_window.h"

namespace vireo {

class FormView;

/// The info box's window. A choice takes effect at once, and a typed value with Enter or when its box is left.
class InfoBoxWindow : public platform::PanelWindow {
public:
    explicit InfoBoxWindow(platform::Window& frame);

    /// Shows the panel and the values of whatever is selected now.
    void followSelection();
    /// Gives the keyboard to the first control that can be used, or else to the window.
    void takeKeyboard();

    void onCommand(const platform::CommandEvent& event) override;

private:
    std::vector<platform::Control*> propertyControls() const;
    void prepare(platform::Control& control);
    static void showValue(platform::Control& control);
    void pickColor(platform::Control& button);
    void takeTyped();
    void set(const Property& property);

    uint16_t panelId = 0;
    /// The view for whose form the lists were filled. It is only compared, and a later view may get its address.
    const FormView* listedFor = nullptr;
    std::optional<FormWatch> listedFormIsOpen;
    /// The box whose text has been changed but not yet taken.
    std::optional<uint16_t> typedIn;
    std::unique_ptr<platform::ColorPicker> picker;
};

}  // namespace vireo
