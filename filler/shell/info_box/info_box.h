#pragma once

namespace vireo {

class SelectableObject;

/// Follows a change of the selection or of its properties; `show` also opens the info box.
void SETUPINFOBOX(bool show);
/// Shows the selection on a panel. The frame calls this for `WM_INFOBOXSELECTION`.
void CHANGEINFOBOXSELECTION(int panel);
void CLOSEINFOBOXES();
/// At the end of the program.
void DISCONNECTINFOBOXES();

/// The object whose properties the info box shows; null for the form.
SelectableObject* GETCURRENTSELECTEDGRAPHIC();

}  // namespace vireo
