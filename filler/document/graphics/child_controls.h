#pragma once

// Some graphics are shown through real controls that lie over the page. These find the owner of such a control.

#include "platform/gui/events.h"

namespace vireo {

class FormView;
class GRAPHIC;
class MSWindowControl;
class PAGE;

/// Whether the control, which may be null, is on the screen and has this id.
bool controlHasId(const MSWindowControl* control, int id);

/// The graphic of the page that owns the control; null when none does.
GRAPHIC* FINDGRAPHICFORCONTROL(const PAGE& page, int id);
GRAPHIC* FINDGRAPHICFORWINDOW(const PAGE& page, const platform::Control& control);

/// Has the owner of a control on the page that is shown draw the control's face.
void HANDLEOWNERDRAW(const FormView& view, const platform::DrawItemEvent& item);

}  // namespace vireo
