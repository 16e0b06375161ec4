#pragma once

namespace platform {
class StatusBar;
}

namespace vireo {

/// The cells of the status bar, from left to right.
namespace statusCell {
enum : int { textStyle, font, pointSize, comment, zoom, iconSets, pageUp, pageNumber, pageDown };
}

/// Puts the status bar at the foot of the frame.
void SETUPSTATUSBAR();
void HANDLESTATUSCLOSE();

/// Have the bar show the active window's zoom, or its page, anew.
void INVALIDATESTATUSZOOMLEVEL();
void INVALIDATESTATUSPAGE();

/// Null while there is none.
platform::StatusBar* theStatusBar();

}  // namespace vireo
