#pragma once

// Graphics are cut, copied and pasted through a list of copies that the program keeps to itself.

#include <functional>
#include <vector>

#include "fcore/text/drawing/coordinates.h"

namespace vireo {

class Form;
class GRAPHIC;

/// Set while copies are made for the clipboard.
extern bool _MAKINGCUTPASTECOPY;
/// Added to the position of every graphic that is copied; 0 except during a paste.
extern Coord _COPYDELTAX, _COPYDELTAY;
/// The form that Copy Form offered to other programs last, while it is open.
extern Form* _FORMOWNINGCLIPBOARD;

/// Takes the selected annotations that the filter accepts out of the active form, as one undo step. Unless they are
/// only cleared, copies of them replace the clipboard.
void HANDLECUT(const std::function<bool(const GRAPHIC&)>& filter, bool clear);

/// Empties the clipboard.
void DELETECOPYOBJECTS();

/// Leaves the pictures of `_FORMOWNINGCLIPBOARD` on the system's clipboard, so that the form may close.
void CLOSECOPYENTIREFORM();

/// The graphics of a list that are no table cells and lie in no other graphic of the list.
std::vector<GRAPHIC*> NOINFERIORLIST(const std::vector<GRAPHIC*>& graphics);

}  // namespace vireo
