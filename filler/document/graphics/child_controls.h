#pragma once

// Some graphics are shown through real controls that lie over the page. These find the owner of such a control.

#include "platform/gui/events.h"
#include "platform/gui/image.h"

namespace vireo {

class FormView;
class GRAPHIC;
class MSWindowControl;
class PAGE;
class SimpleWindow;

/// The view whose window gets the graphic's controls when it is drawn on a surface. Null where there can be none:
/// on paper, in a preview and in a picture.
FormView* viewForControls(const GRAPHIC& graphic, const SimpleWindow& window);

/// Whether the control, which may be null, is on the screen and has this id.
bool controlHasId(const MSWindowControl* control, int id);

/// The graphic of the page that owns the control; null when none does.
GRAPHIC* FINDGRAPHICFORCONTROL(const PAGE& page, int id);
GRAPHIC* FINDGRAPHICFORWINDOW(const PAGE& page, const platform::Control& control);

/// Has the owner of a control on the page that is shown draw the control's face.
void HANDLEOWNERDRAW(const FormView& view, const platform::DrawItemEvent& item);

/// Where a picture goes, measured from the inside of a button's frame, to lie in the middle.
platform::Point pictureOffset(const platform::Rect& button, const platform::Image& picture);
/// Draws a button's frame, raised or pressed, around a picture.
void drawPictureButton(const platform::DrawItemEvent& item, const platform::Image& picture);

}  // namespace vireo
