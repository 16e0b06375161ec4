/*
 * Supplies the behaviour that the views of a form share: joining and leaving the container,
 * passing changes and closing on to the layout view, scrolling, and turning coordinates into text
 * and back. Views override the virtual methods for the rest. Requests to activate, show or hide go
 * to the container and do nothing without one.
 */
#include "fcore/text/window/display_state.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "fcore/object/settings/international.h"
#include "fcore/object/strings/text.h"
#include "fcore/object/values/number_text.h"
#include "fcore/text/editor/edit_commands.h"
#include "fcore/text/window/mdi_container.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

constexpr double scrollableExtents = 1.25;
constexpr std::string_view autoText = "Auto";
constexpr int shownDigits = 6;

int scrollBoxPosition(Coord origin, Coord extent) {
    // At least 1, so that an empty document does not divide by zero. For an extent of 1000 the
    // range is 1250, and an origin of 500 puts the box at 400.
    const auto range = std::max<int64_t>(1, static_cast<int64_t>(extent * scrollableExtents));
    return static_cast<int>(
        std::clamp<int64_t>(int64_t{origin} * DisplayState::scrollRange / range, 0, DisplayState::scrollRange));
}

/// 0 when the text does not begin with a number.
double leadingNumber(std::string_view text) {
    std::string plain(trimWhiteSpace(text));
    // from_chars knows only the point, whatever the user's settings say. It leaves `number` at 0
    // when it finds none.
    std::replace(plain.begin(), plain.end(), international()._NUMBERPERIOD, '.');
    double number = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), number);
    return number;
}

}  // namespace

void KeyMessage::sendTo(platform::Window& window) const {
    switch (kind) {
    case Kind::down: return window.onKeyDown(key);
    case Kind::up: return window.onKeyUp(key);
    case Kind::character: return window.onChar(character);
    }
}

DisplayState::DisplayState(MDIContainer* container) {
    if (container) container->addState(*this);
}

DisplayState::~DisplayState() {
    if (container) container->removeState(*this);
}

DisplayState* DisplayState::layoutView() const {
    // Null for the layout view itself, which ends the forwarding in modifyVirtual and
    // handleWMClose after one step.
    return container && viewType() != ViewType::formLayout ? container->getState(ViewType::formLayout) : nullptr;
}

void DisplayState::modifyVirtual() {
    // Only the change from unmodified to modified is passed on.
    if (std::exchange(modified, true)) return;
    if (DisplayState* layout = layoutView()) layout->modifyVirtual();
}

void DisplayState::setStateScrollPos(platform::Orientation bar, platform::Window& window, int position) {
    window.setScrollPosition(bar, position);
}

void DisplayState::handleKeyMessage(const KeyMessage& message) {
    // Only the key going down becomes the command. Its release goes to the window like other keys.
    if (!activeEditor && message.kind == KeyMessage::Kind::down && message.key.key == platform::Key::del) {
        handleWMCommand({editCommand::clear});
    } else if (surface.window) {
        message.sendTo(*surface.window);
    }
}

void DisplayState::handleWMClose() {
    if (DisplayState* layout = layoutView()) layout->handleWMClose();
}

void DisplayState::createWindows() {
    // surface.window tells whether the windows exist, so createAdditionalWindows has to set it, or
    // a later call makes them again.
    if (!surface.window && registerWindowClasses()) createAdditionalWindows();
}

void DisplayState::activate(bool maximize) {
    if (container) container->activate(maximize);
}

void DisplayState::show(bool shown) {
    if (container) container->show(shown);
}

void DisplayState::hide() {
    if (container) container->hide();
}

void DisplayState::setNewScrollPosition(platform::Window& window, Coord x, Coord y) {
    const Region extent = getRegion(true);
    // Compared before the exchanges below overwrite the old origin.
    if (surface.origin != Point{x, y}) window.invalidate();
    if (std::exchange(surface.origin.x, x) != x) {
        setStateScrollPos(platform::Orientation::horizontal, window, scrollBoxPosition(x, extent.right));
    }
    if (std::exchange(surface.origin.y, y) != y) {
        setStateScrollPos(platform::Orientation::vertical, window, scrollBoxPosition(y, extent.bottom));
    }
}

std::string DisplayState::setCoordIntoString(Coord coord) const {
    if (coord == autoCoord) return std::string(autoText);
    char digits[32];
    // Six significant digits are kept, so 12.3456789 is shown as 12.3457, with the user's own
    // decimal sign.
    const auto written = std::to_chars(digits, std::end(digits), surface.convert_coord_to_user(coord),
                                       std::chars_format::general, shownDigits);
    std::replace(digits, written.ptr, '.', international()._NUMBERPERIOD);
    return {digits, written.ptr};
}

Coord DisplayState::parseCoord(std::string_view text, bool& ok) const {
    ok = true;
    // Anything that begins with "Auto", in capitals or not, counts as the automatic coordinate and
    // leaves `ok` true.
    if (startsWithIgnoringCase(text, autoText)) return autoCoord;
    const std::optional<long double> number = asciiToDouble(text);
    ok = number.has_value();
    // "12 abc" is not a number as a whole, so its leading 12 is converted and `ok` is false.
    // Without a leading number, 0 is converted.
    return surface.convert_user_to_coord(ok ? static_cast<double>(*number) : leadingNumber(text));
}

Coord DisplayState::getCoordFromString(std::string_view text) const {
    bool ok;
    return parseCoord(text, ok);
}

void DisplayState::setCoordIntoDialog(platform::Dialog& dialog, int id, Coord coord) const {
    dialog[id].setText(setCoordIntoString(coord));
}

Coord DisplayState::getCoordFromDialog(const platform::Dialog& dialog, int id, bool& ok) const {
    return parseCoord(dialog[id].text(), ok);
}

}  // namespace vireo
