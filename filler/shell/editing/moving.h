#pragma once

// Annotations are moved with the mouse or the arrow keys. Each move is one undo step.

#include <vector>

#include "filler/document/host/tool.h"
#include "platform/gui/events.h"

namespace vireo {

class FormState;
class GRAPHIC;

/// The graphics that are being moved or shaped.
extern std::vector<GRAPHIC*> _MOVEOBJECTS;

/// Makes the graphics `_MOVEOBJECTS` and records where they are, for the undo step.
void takeHoldOf(std::vector<GRAPHIC*> graphics);
/// Lets go of them, with an undo step if they changed, and goes back to the pointer.
void letGo(bool changed);

/// Starts moving the selection from a point of the page. False when it holds anything but annotations.
bool MOVEOBJECTMOUSEDOWN(const FormState& state, platform::Point from);
/// Starts moving graphics that were just pasted.
void SETUPCOPYMOVE(std::vector<GRAPHIC*> graphics, platform::Point from);
/// Without a button down, the move ends.
void MOVEOBJECTMOUSEMOVE(const MouseInput& mouse);
void MOVEOBJECTMOUSEUP();

bool arrowKeyP(platform::Key key);
/// An arrow key moves the selection by a pixel, and ever further while it is held.
void HANDLEMOVESELECTKEYDOWN(const platform::KeyEvent& event);
void HANDLEMOVESELECTKEYUP(const platform::KeyEvent& event);

}  // namespace vireo
