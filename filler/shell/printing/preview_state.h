#pragma once

#include "filler/document/host/form_view.h"

namespace vireo {

/// The display state of a form that is only drawn once, small, in a file dialog.
class PREVIEWSTATE : public FormView {
public:
    /// `box` is in pixels.
    PREVIEWSTATE(Form& form, platform::Rect box) : FormView(form), box(box) {}

    /// Draws a page, counted from 1, as for printing but without its margins, which it loses.
    /// False when there is no such page or a preview is being drawn already.
    bool PDISPLAY(platform::Canvas& canvas, int pageNumber);

    void addUndoVirtual(Owned<UNDOITEM> item) override;

private:
    /// The scale at which page 1 just fits the box.
    float GETPREVIEWSCALEFACTOR() const;

    platform::Rect box;
};

}  // namespace vireo
