#pragma once

// The pointer selects what is clicked, goes on to fill it in if it is an input item, and starts the drags that
// move, shape or select annotations.

#include "filler/document/host/tool.h"

namespace vireo {

void SELECTOBJECTMOUSEDOWN(const MouseInput& mouse);
void SELECTOBJECTMOUSEMOVE(const MouseInput& mouse);
void SELECTOBJECTMOUSEUP(const MouseInput& mouse);

}  // namespace vireo
