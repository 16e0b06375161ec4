#pragma once

// A selected annotation is reshaped by dragging one of its handles. Each drag is one undo step.

#include "filler/document/graphics/handles.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/tool.h"
#include "platform/gui/geometry.h"

namespace vireo {

class FormState;

/// The handle of a selected annotation at a point of the page.
SHAPEHANDLE FINDOBJECTTOSHAPE(const FormState& state, platform::Point point);
MouseCursor cursorOf(SHAPEHANDLE handle);

/// Starts shaping the selected annotations if there is a handle at the point.
bool SHAPEGRAPHICMOUSEDOWN(const FormState& state, platform::Point point);
/// Without a button down, the drag ends.
void SHAPEGRAPHICMOUSEMOVE(const MouseInput& mouse);
void SHAPEGRAPHICMOUSEUP();

}  // namespace vireo
