#pragma once

namespace vireo {

/// Carries out a command of the Help menu.
void SHOWHELP(int command);

/// Opens the topic that explains a menu command, or else the contents.
void SHOWMAINMENUITEMHELP(int command);

/// Shows a command's line of help in the frame's title; false when it has none.
bool SHOWMENUHELP(int command);
void CLEARMENUHELP();

}  // namespace vireo
