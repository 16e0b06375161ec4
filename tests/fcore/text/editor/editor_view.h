/*
 * Stands in for the view of a form so that an editor can be driven through a real window.
 * Painting, key, mouse and scroll events arrive at the window, which passes them to the editor
 * that the view holds as active. Mouse points are first turned from device units into page units,
 * since the editor is addressed in the latter. The view and its window share one drawing surface,
 * which has to know the window before anything is painted. The remaining overrides satisfy the
 * base class with fixed answers or do nothing.
 */
#pragma once

#include <vector>

#include "fcore/text/editor/editor.h"
#include "fcore/text/window/display_state.h"
#include "fcore/text/window/mdi_container.h"
#include "platform/gui/window.h"

namespace test {

/// A view that shows nothing but its editor, and hands it the events of its window as a form's view does.
class EditorView : public vireo::DisplayState {
public:
    class Display : public platform::Window {
    public:
        explicit Display(EditorView& view) : Window(nullptr, {.kind = platform::WindowKind::tool}), view(view) {}

        // The canvas and the rectangle passed in are ignored, because the editor draws on the
        // view's surface, which the view's constructor has tied to this window.
        void onPaint(platform::Canvas&, platform::Rect) override {
            if (editor()) editor()->display(view.surface);
        }
        void onKeyDown(const platform::KeyEvent& event) override {
            if (editor()) editor()->handleKeyDown(event);
        }
        void onChar(char character) override {
            if (editor()) editor()->handleKeyChar(character);
        }
        void onMouseDown(const platform::MouseEvent& event) override {
            const platform::Point point = onPage(event);
            if (editor()) editor()->moveCursorTo(point.x, point.y);
        }
        // A double click moves the cursor just as a single press does.
        void onDoubleClick(const platform::MouseEvent& event) override { onMouseDown(event); }
        void onMouseMove(const platform::MouseEvent& event) override {
            const platform::Point point = onPage(event);
            if (editor()) editor()->handleMouseMove(event.leftDown, point.x, point.y);
        }
        void onMouseUp(const platform::MouseEvent& event) override {
            const platform::Point point = onPage(event);
            if (editor()) editor()->handleMouseUp(point.x, point.y);
        }
        void onScroll(const platform::ScrollEvent& event) override {
            if (event.controlId == vireo::Editor::verticalScrollBarId)
                editor()->handleVertScroll(event.code, event.position);
            if (event.controlId == vireo::Editor::horizontalScrollBarId)
                editor()->handleHorzScroll(event.code, event.position);
        }

    private:
        // Looked up again at each event, so the window follows whichever editor is active at that
        // moment. Null means that there is none.
        vireo::Editor* editor() const { return view.activeEditor; }

        // The order of the two steps matters: the first undoes the canvas's map mode, and the
        // second takes its result from the window to the page.
        platform::Point onPage(const platform::MouseEvent& event) const {
            platform::Point point = event.position;
            view.surface.convertDeviceToLogical(point.x, point.y);
            view.surface.convertCoordsFromScreen(point.x, point.y);
            return point;
        }

        EditorView& view;
    };

    // The surface gets its window, and the canvas its map mode, before the window is shown,
    // because painting goes through both.
    EditorView() {
        surface.window = &window;
        window.canvas().setMapMode(platform::MapMode::hiEnglish);
        window.setInsideSize({300, 600});
        window.show();
    }
    // This body runs before the members are destroyed, so the editor is given up while its window
    // still exists.
    ~EditorView() override { vireo::Editor::abandon(*this); }

    /// Scroll bars work only in a window that holds a form. The library never looks into the form.
    void holdForm() { formWindow.form = reinterpret_cast<vireo::Form*>(this); }

    vireo::TypeId typeId() const override { return static_cast<vireo::TypeId>(vireo::ViewType::formLayout); }
    // A page of 8.5 by 11 inches in thousandths of an inch, the units that the map mode of the
    // window uses.
    vireo::Region getRegion(bool) override { return {0, 0, 8500, 11000}; }
    const std::vector<vireo::SelectableObject*>& getSelectedObjects() const override { return lastSelected; }
    void setActive() override {}
    void display() override {}
    void sizeWindows(int, int) override {}
    void clearSelectedObjects() override {}
    void resetSelectedObjects(const std::vector<vireo::SelectableObject*>&) override {}
    void selectObject(bool, vireo::SelectableObject&) override {}
    void deselectObject(vireo::SelectableObject&) override {}
    void save() override {}
    void addUndoVirtual(vireo::Owned<vireo::UNDOITEM>) override {}

    Display window{*this};
    vireo::MDIContainer formWindow{*this, nullptr, true};
};

}  // namespace test
