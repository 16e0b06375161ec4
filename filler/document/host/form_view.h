#pragma once

#include <vector>

#include "fcore/text/editor/editor_setup.h"
#include "fcore/text/font/font.h"
#include "fcore/text/window/display_state.h"

namespace vireo {

class Form;
class GRAPHIC;
class PAGE;

/// A display state that shows a form, as the document sees it. Left as it is, it has no window and selects nothing,
/// which suits previews and tests; the shell derives the state of a form window from it.
class FormView : public DisplayState {
public:
    explicit FormView(Form& form);
    /// Stops being `_STATE` and its form's `formState`.
    ~FormView() override;

    TypeId typeId() const override { return static_cast<TypeId>(viewType()); }
    ViewType viewType() const override { return ViewType::preview; }

    /// The filler only fills in.
    static constexpr bool EXECUTIONMODEP() { return true; }

    // The page.

    /// Shows another page.
    virtual void SETCURRENT(PAGE* page) { currentPage = page; }
    /// Where the current page's printable area starts; 0, 0 without a page.
    Point GETFORMOFFSET() const;
    /// Has a region of the current page, in page coordinates, painted again.
    void INVALIDATE(const Region& region);
    /// Follows a change of the number or the order of the pages.
    virtual void HANDLEUPDATEGOTOPAGEMENU() {}
    /// Follows a change of what there is to scroll through.
    virtual void refit() {}
    /// Scrolls as a scroll bar of the window does.
    virtual void HANDLESCROLL(const platform::ScrollEvent& /*event*/) {}

    // The selection.

    /// Selects an object, alone or with the others, draws its handles if asked, and brings the menus up to date.
    virtual void SELECTOBJECT(bool add, SelectableObject& object, bool /*highlight*/) { selectObject(add, object); }
    const std::vector<SelectableObject*>& getSelectedObjects() const override { return selection; }
    /// A copy of the selection, which therefore survives a change of it.
    std::vector<GRAPHIC*> selectedGraphics() const;
    /// Null when nothing is selected.
    GRAPHIC* firstSelected() const;
    /// Shows the font of the first selected text, or else the font for new text, in the menus and the status bar.
    virtual void SETSELECTEDFONT() {}

    /// Starts editing a text in place. The caller gives the object, its text, the box, the click and how the text is
    /// laid out; the callbacks and the other options are the view's. Null when no edit could be started.
    virtual Editor* STARTEDITOR(EditorSetup /*setup*/) { return nullptr; }
    /// Justifies the selected paragraphs of the open edit.
    virtual void justifyEdit(Justification /*justification*/) {}

    void setActive() override {}
    void display() override {}
    void sizeWindows(int /*width*/, int /*height*/) override {}
    void addUndoVirtual(Owned<UNDOITEM> item) override;
    void clearSelectedObjects() override {}
    void resetSelectedObjects(const std::vector<SelectableObject*>& /*objects*/) override {}
    /// The form's region; for scrolling, also what the current page's tables have grown beyond it.
    Region getRegion(bool forScrolling) override;
    void selectObject(bool /*add*/, SelectableObject& /*object*/) override {}
    void deselectObject(SelectableObject& /*object*/) override {}
    void save() override {}
    void modifyVirtual() override {}

    Form& form;
    PAGE* currentPage = nullptr;

    // What new graphics start with.
    Font font;
    Justification justification = Justification::notSet;
    Color penColor = platform::color::black;
    Color fillColor;
    Color textColor = platform::color::black;

protected:
    /// Drops every reference to a graphic, which is no longer fit to be called.
    virtual void forget(const GRAPHIC& graphic);

    std::vector<SelectableObject*> selection;

private:
    friend void forgetGraphic(const GRAPHIC& graphic);
};

/// The current display state: that of the active form window, or a preview's while it is drawn. May be null.
extern FormView* _STATE;

/// `_STATE` if it is a form window's, else null.
FormView* activeFormView();

/// Marks the form of the current display state modified, if there is one.
void modifyActiveForm();

/// Zooms the current display state, keeping the centre of the view in place. The scale is held to 0.25 to 4.
void ZOOM(float scale);

/// Makes the coordinate system that of the current display state, and of the default sizes of new objects.
void SETWINDOWCOORDINATESYSTEM(CoordinateSystem system);

/// Draws page 1 of a form that has no window into an area of a canvas, given in pixels. False when it draws nothing.
bool drawFormPreview(Form& form, platform::Canvas& canvas, platform::Rect area);

/// Makes Tab in a control that lies on a page lead to the next input item. These suit `MSWindowControl::Created`.
void SETBUTTONPROC(platform::Control& button);
void SETLISTBOXPROC(platform::Control& list);
void SETCOMBOBOXPROC(platform::Control& combo);

/// Each graphic calls this as it is destroyed, so that no selection, drag or pending undo step keeps pointing at it.
void forgetGraphic(const GRAPHIC& graphic);

}  // namespace vireo
