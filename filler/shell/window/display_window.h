#pragma once

#include <optional>

#include "filler/shell/editing/tools.h"
#include "platform/gui/window.h"

namespace vireo {

class FormState;
class INPUTFIELD;
class TABLE;

/// The part of a form window in which the page is drawn. It hands the user's input to the open editor, or else to
/// the armed tool.
class DisplayWindow : public platform::Window {
public:
    DisplayWindow(FormState& state, platform::Window& formWindow);

    void onPaint(platform::Canvas& canvas, platform::Rect area) override;
    void onKeyDown(const platform::KeyEvent& event) override;
    void onKeyUp(const platform::KeyEvent& event) override;
    void onChar(char character) override;
    void onMouseDown(const platform::MouseEvent& event) override;
    void onMouseMove(const platform::MouseEvent& event) override;
    void onMouseUp(const platform::MouseEvent& event) override;
    void onDoubleClick(const platform::MouseEvent& event) override;
    void onScroll(const platform::ScrollEvent& event) override;
    void onTimer(int id) override;
    void onDrawItem(const platform::DrawItemEvent& item) override;

private:
    /// Whether the window is the active one and shows a page.
    bool takesInputP() const;
    /// A key that comes before the posted start of an edit goes to that edit, and not to the page. False when the
    /// window is gone afterwards.
    bool letPostedEditStart();
    platform::Point pagePointAt(platform::Point pixel) const;
    MouseInput SETUPMOUSECOORDINATES(const platform::MouseEvent& event) const;
    /// The handler may be null.
    void passToTool(Tool::MouseHandler handler, const platform::MouseEvent& event);

    void HANDLEKEYDOWN(const platform::KeyEvent& event);
    bool scrollByKey(platform::Key key);
    void HANDLEKEYCHAR(char character);
    void startEntry(INPUTFIELD& area, char character);
    bool typeIntoKeptEntry(char character);
    void scrollControl(const platform::ScrollEvent& event);
    void scrollTable(TABLE& table, const platform::ScrollEvent& event);

    /// Scrolls, now and then again and again, while a drag holds the mouse near an edge.
    void HANDLEPOSSIBLESCROLL(platform::Point pixel);
    void HANDLESCROLLTIMER();
    void stopAutoScroll();

    FormState& state;
    std::optional<platform::Point> lastMousePosition;
    /// The key that came down last made a tool give way to the pointer, so its character is no text.
    bool charOfToolKey = false;
    /// The step that the edge under the dragging mouse asks for.
    std::optional<platform::ScrollEvent> edgeStep;
};

}  // namespace vireo
