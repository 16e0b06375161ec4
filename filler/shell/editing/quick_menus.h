#pragma once

// The menus that the right mouse button opens. Points are those of the current page.

#include "platform/gui/geometry.h"

namespace vireo {

class FormState;
class GRAPHIC;

/// Offers the commands for an annotation; the graphics of the template have none.
void SETUPPROPERTYMENU(const FormState& state, const GRAPHIC& graphic, platform::Point point);

/// Offers the commands for the open edit.
void HANDLEEDITORRIGHTMOUSECLICK(const FormState& state, platform::Point point);

/// Hands one of the commands from `command::firstMenuChoice` on to the first selected graphic.
void HANDLEMENUCHOICECOMMAND(const FormState& state, int command);

}  // namespace vireo
