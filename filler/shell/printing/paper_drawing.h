#pragma once

#include "fcore/object/core/scoped.h"
#include "filler/document/fields/text.h"
#include "filler/document/host/drawing_state.h"
#include "filler/shell/printing/print_options.h"

namespace vireo {

/// While it lives, a form draws itself as it looks on paper. No events may be handled meanwhile.
class PaperDrawing {
public:
    PaperDrawing(Form& form, const PrintOptions& options)
        : displayed(_FORMUNDERDISPLAY, &form),
          buttons(_PRINTACTIONBUTTONS, options.actionButtons),
          background(_PRINTBACKGROUND, options.background) {}

private:
    Scoped<Form*> displayed;
    Scoped<bool> buttons;
    Scoped<bool> background;
    Scoped<bool> printing{_PRINTINGFORM, true};
    Scoped<bool> unclipped{_CLIPPAINT, false};
    Scoped<bool> withoutTextBoxes{_SHOWTEXTBOXES, false};
};

}  // namespace vireo
