#pragma once

namespace platform {
class StatusBar;
}

namespace vireo {

/// The cells of the status bar, from left to right.
enum StatusCell : int {
    _TAGBUTTON,  ///< The text style.
    _FONTBUTTON,
    _POINTSIZEBUTTON,
    _COMMENTBUTTON,
    _SPACEBUTTON,    ///< The zoom.
    _SIDEBARBUTTON,  ///< The tool bar's icon sets.
    _PAGEUPBUTTON,
    _PAGENUMBERBUTTON,
    _PAGEDOWNBUTTON,
};

/// Puts the status bar at the foot of the frame.
void SETUPSTATUSBAR();
void HANDLESTATUSCLOSE();

/// Have the bar show the active window's zoom, or its page, anew.
void INVALIDATESTATUSZOOMLEVEL();
void INVALIDATESTATUSPAGE();

/// Null while there is none.
platform::StatusBar* theStatusBar();

}  // namespace vireo
