#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/gui/control.h"

namespace vireo {

class RouteEditor;

/// The part of the Edit Route dialog in which addresses are typed: four numbered stops at a time, which can be
/// scrolled and dragged by their numbers, or one large field when the form goes to all addresses at once.
class StopRows : public platform::Window {
public:
    /// The size that `frame` must have.
    static platform::Size preferredSize();

    StopRows(platform::Window& frame, RouteEditor& editor);

    /// Shows the editor's route after a change, with its current stop in view.
    void showCurrentStop();
    void focusCurrentStop();
    /// Hands what has been typed to the editor. False when it was refused.
    bool acceptText();
    /// Puts a name in place of the current stop's entry at the caret, and selects it.
    void SMARTREPLACEEDITADDRESS(std::string_view name);

    void onPaint(platform::Canvas& canvas, platform::Rect area) override;
    void onCommand(const platform::CommandEvent& event) override;
    void onScroll(const platform::ScrollEvent& event) override;
    void onMouseDown(const platform::MouseEvent& event) override;
    void onMouseMove(const platform::MouseEvent& event) override;
    void onMouseUp(const platform::MouseEvent& event) override;
    void onTimer(int id) override;

private:
    static constexpr int rowCount = 4;

    bool allAtOnceP() const;
    int highestTop() const;
    /// Null when the current stop is scrolled out of view.
    platform::Control* currentField();
    void fillFields();
    void scrollTo(int index);
    bool SUBEDITPROC(const platform::KeyEvent& event);
    void moveOn(std::optional<int> next, bool insertStop = false);
    void refuseNewCommas(platform::Control& field);
    int stopAt(platform::Point point) const;
    bool draggableAt(platform::Point point) const;
    void aimDrag(platform::Point point);
    void scrollWhileDragging(int direction);

    RouteEditor& editor;
    std::array<std::unique_ptr<platform::Control>, rowCount> fields;
    platform::Control allAddresses;
    platform::Control scrollBar;
    /// The stop in the first row; the originator's is never shown.
    int top;
    std::optional<std::string> textBeforeKey;

    struct Drag {
        int target = 0;
        /// -1 above the rows, 1 below them.
        int scrolling = 0;
        platform::Point mouse;
    };
    std::optional<Drag> drag;
};

}  // namespace vireo
