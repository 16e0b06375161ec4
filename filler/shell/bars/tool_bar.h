#pragma once

#include <string>
#include <string_view>

namespace vireo {

/// Gives the frame its tool bar, where and as the user left it.
void CREATETHEICONBAR();
/// Saves the bar's layout and removes it.
void DESTROYTILEBAR();

/// Show the icons that suit an empty frame, or a form window.
void SETUPDEFAULTBAR();
void SETUPTOOLBARFILLER();

/// Show a line of help in place of the frame's title, and bring the title back.
void PAINTONELINEHELP(std::string_view text);
void INVALIDATEONELINEHELP();

// The commands that work on the bar itself.
void CONFIGUREICONBAR();
void TOGGLEFLOATICONBAR();
void SHOWNEXTICONBAR();

// The icon sets, as the status bar offers them.
int GETNUMBERICONDESCRIPTIONS();
std::string GETNTHICONDESCRIPTION(int index);
/// The position of the set that the bar has; -1 without a bar.
int GETICONBARINDEX();
void HANDLEICONBARCONFIGURATION(int index);
void SHOWICONBAR(bool show);
bool ISICONBARVISIBLE();

}  // namespace vireo
