#pragma once

namespace vireo {

/// Gives the frame its tool bar, where and as the user left it.
void CREATETHEICONBAR();
/// Saves the bar's layout and removes it.
void DESTROYTILEBAR();

/// Show the icons that suit an empty frame, or a form window.
void SETUPDEFAULTBAR();
void SETUPTOOLBARFILLER();

// The commands that work on the bar itself.
void CONFIGUREICONBAR();
void TOGGLEFLOATICONBAR();
void SHOWNEXTICONBAR();

}  // namespace vireo
