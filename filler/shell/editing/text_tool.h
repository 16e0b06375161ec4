#pragma once

// The text tool edits the texts among the annotations, and makes new ones.

#include <optional>

#include "filler/document/host/tool.h"
#include "platform/gui/geometry.h"

namespace vireo {

class FormState;

void EDITGRAPHICMOUSEDOWN(const MouseInput& mouse);
void EDITGRAPHICMOUSEMOVE(const MouseInput& mouse);
/// Tells the open editor, if there is one, that the button is up.
void editorMouseUp(const MouseInput& mouse);

/// A double click with the pointer: starts editing the text under it.
void HANDLESTARTEDITOR(const MouseInput& mouse);
/// Starts editing the selection if that is one text and, when a point of the page is given, holds the point.
bool HANDLEEDITSELECT(FormState& state, std::optional<platform::Point> point);

}  // namespace vireo
