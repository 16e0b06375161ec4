#pragma once

#include "filler/document/host/form_view.h"

namespace platform {
struct MenuItem;
}

namespace vireo {

/// What any view in a form's window does, whatever it shows: it keeps a selection, scrolls, zooms, and carries out
/// the commands that concern the form as a file.
class STATE : public FormView {
public:
    static constexpr float smallestZoom = 0.25F;
    static constexpr float largestZoom = 4;
    static constexpr float zoomStep = 0.25F;

    using FormView::FormView;

    void setActive() override;

    void selectObject(bool add, SelectableObject& object) override;
    void deselectObject(SelectableObject& object) override;
    void clearSelectedObjects() override;
    bool selectedP(const SelectableObject* object) const;

    /// Ends the entry under way, in the editor or in a combo box. False when it is refused and goes on.
    bool endEdit();
    /// Counts the entry under way too.
    bool unsavedChangesP() const;

    void handleWMCommand(const platform::CommandEvent& event) override;
    /// Enables, checks or renames an item as things stand now. It leaves one alone that does not depend on them.
    virtual void setStateOfMenuItem(platform::MenuItem& item);

    void HANDLESCROLL(const platform::ScrollEvent& event) override;
    /// Shows the document at a scale, whatever that is, from the present origin on.
    virtual void SETZOOM(float scale);
    /// The size of the window's inside in the units of the form, at a scale.
    Point visibleSize(float scale) const;

protected:
    /// How far the origin can move to the right and down.
    Point scrollExtent();
    /// A page step could not go any further up or down.
    virtual void HANDLESCROLLPAGETURN(platform::ScrollCode /*code*/) {}
    void SETUPSCROLLBARS();

private:
    void saveForm(bool askForName);
};

}  // namespace vireo
