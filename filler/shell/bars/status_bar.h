#pragma once

namespace vireo {

/// Puts the status bar at the foot of the frame.
void SETUPSTATUSBAR();
void HANDLESTATUSCLOSE();

/// Have the bar show the active window's zoom, or its page, anew.
void INVALIDATESTATUSZOOMLEVEL();
void INVALIDATESTATUSPAGE();

}  // namespace vireo
