#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "fcore/object/core/object.h"
#include "fcore/text/drawing/coordinates.h"
#include "platform/gui/control.h"

namespace vireo {

class DisplayState;
class SimpleWindow;

/// The id of the first control of a page.
constexpr int firstControlId = 4500;

/// The id of a view's control, counted from 0. Those that would run into the filler's next range of commands go on
/// far above all commands that a file can hold.
constexpr int controlIdAt(int number) {
    constexpr int idsInRange = 250;
    constexpr int firstOverflowId = 2 << 20;
    return number < idsInRange ? firstControlId + number : firstOverflowId + number - idsInRange;
}

/// A real control that lies over the drawn page for one of the form's objects.
class MSWindowControl : public Object {
public:
    VIREO_OBJECT(type::windowControl);

    /// Called with each control that is made, to fill it and set its key filter.
    using Created = std::function<void(platform::Control&)>;

    explicit MSWindowControl(platform::ControlKind kind) : kind(kind) {}
    explicit MSWindowControl(std::unique_ptr<platform::Control> existing);

    /// Shows the control for one drawing of its object, at a rectangle in document coordinates, and makes it first
    /// if need be. The text is a button's caption. The font, in the surface's units, follows the zoom.
    /// Does nothing on a surface without a window.
    void makeMSControl(const SimpleWindow& surface, const Created& created, std::string_view text,
                       const platform::FontSpec* font, Coord x, Coord y, Coord width, Coord height,
                       DisplayState& state);
    /// Destroys the control. The next drawing makes a new one with the same id.
    void removeMSWindowObjects();

    /// Null while there is none.
    platform::Control* window() const { return control.get(); }
    /// 0 until the control is first made.
    int id() const { return controlId; }

private:
    platform::ControlKind kind;
    std::unique_ptr<platform::Control> control;
    int controlId = 0;
};

/// A row of controls.
class HeaderBar {
public:
    void add(Owned<MSWindowControl> control) { controls.push_back(std::move(control)); }
    void removeMSWindowObjects() { controls.clear(); }
    /// The control with this id and its position, or null.
    MSWindowControl* findButton(int id, int& index) const;

private:
    std::vector<Owned<MSWindowControl>> controls;
};

}  // namespace vireo
