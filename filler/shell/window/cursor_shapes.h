#pragma once

#include "filler/document/host/cursors.h"
#include "platform/gui/cursor.h"

namespace vireo {

/// What a mouse cursor looks like. The program's own are drawn when they are first asked for.
const platform::Cursor& cursorShape(MouseCursor cursor);

}  // namespace vireo
