/*
 * Keeps a native control in step with the surface it appears on: makeMSControl creates it when
 * needed and otherwise updates its text, font and place. Removing the control keeps kind and id,
 * so a later call can make it again under the same number.
 */
#include "fcore/text/window/window_control.h"

#include <algorithm>

#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/window/display_state.h"

namespace vireo {
namespace {

/// In pixels. A control that would be smaller is hidden.
constexpr int smallestControl = 5;

}  // namespace

// Members are initialized in order of declaration, so kind must be declared before control, which
// empties existing, and controlId after it.
MSWindowControl::MSWindowControl(std::unique_ptr<platform::Control> existing)
    : kind(existing->kind()), control(std::move(existing)), controlId(control->id()) {}

void MSWindowControl::makeMSControl(const SimpleWindow& surface, const Created& created, std::string_view text,
                                    const platform::FontSpec* font, Coord x, Coord y, Coord width, Coord height,
                                    DisplayState& state) {
    if (!surface.window || surface.canvas().technology() != platform::Technology::screen) return;
    // A control under another window is made anew for this one.
    if (!control || control->parent() != surface.window) {
        if (controlId == 0) controlId = controlIdAt(state.nextControlNumber++);
        control = std::make_unique<platform::Control>(*surface.window, kind, controlId, text);
        if (created) created(*control);
        // The callback may have removed the control again.
        if (!control) return;
    } else if (kind != platform::ControlKind::comboBox) {  // Its text is the user's.
        control->setText(text);
    }
    if (font) {
        platform::FontSpec zoomed = *font;
        zoomed.height *= surface.zoom;
        control->setFont(surface.makeConvertedFont(zoomed));
    }

    const DevicePoint first = surface.toDevice(x, y);
    // Converts the far corner instead of the size, so controls that share an edge still meet after
    // rounding. The sum is formed as a double to stay clear of Coord's range.
    const DevicePoint second =
        surface.toDevice(makeCoord(static_cast<double>(x) + width), makeCoord(static_cast<double>(y) + height));
    const DeviceRegion box{first.x, first.y, second.x, second.y};
    if (box.width() < smallestControl || box.height() < smallestControl) {
        control->show(false);
    } else {
        control->place(box);
    }
}

void MSWindowControl::removeMSWindowObjects() {
    control.reset();
}

MSWindowControl* HeaderBar::findButton(int id, int& index) const {
    const auto found =
        std::find_if(controls.begin(), controls.end(), [&](const auto& control) { return control->id() == id; });
    if (found == controls.end()) return nullptr;
    // index is written only when a button is found; controls keeps ownership of the one returned.
    index = static_cast<int>(found - controls.begin());
    return found->get();
}

}  // namespace vireo
