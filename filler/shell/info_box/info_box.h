#pragma once

namespace vireo {

class GRAPHIC;
class SelectableObject;

/// Follows a change of the selection or of its properties; `show` also opens the info box. It closes when a filled
/// form has neither a selection nor an edit. While it is closed, following costs nothing.
void SETUPINFOBOX(bool show);
/// Opens the info box for the user who asked for it, with the keyboard in it. Its Close and Esc give the keyboard
/// back to the form window, where an entry goes on.
void OPENINFOBOX();
/// Opens the info box for an object that need not be selected, until the selection next changes.
void SHOWOBJECTINFO(GRAPHIC& object);
/// Has an open info box read its values again when the program is next idle.
void POSTCHANGEINFOBOXSELECTION();
/// Shows the selection on its panel. The frame calls this for `WM_INFOBOXSELECTION`.
void CHANGEINFOBOXSELECTION();
/// Keeps the user from the info box for a while; the focus comes back to where it was.
void ENABLEINFOBOX(bool enable);
void CLOSEINFOBOXES();
/// At the end of the program.
void DISCONNECTINFOBOXES();

/// The object whose properties the info box shows; null for the form.
SelectableObject* GETCURRENTSELECTEDGRAPHIC();
/// Whether a graphic lies in its page's first section, which is the template's. Its properties are not the user's to
/// change.
bool templateObjectP(const GRAPHIC& graphic);

}  // namespace vireo
