#pragma once

// What the status bar has to show. The values are kept here whether or not there is a bar.

#include <string>
#include <string_view>

#include "fcore/text/drawing/coordinates.h"
#include "filler/document/host/messages.h"

namespace vireo {

class SelectableObject;

/// At most 39 characters.
extern std::string _STATUSSTRING;
/// The position and size of the object last selected, moved, shaped or drawn.
extern Coord _STATUSX, _STATUSY, _STATUSWIDTH, _STATUSHEIGHT;

void SETSTATUSSTRING(std::string_view text);
/// Puts in the status line why the program refused what the user typed or pasted. The status bar's comment shows it,
/// whatever the user has chosen it to show, until the status line changes again, as when the next field is entered.
void showRefusal(std::string_view why);
bool refusalShownP();
/// While not empty, the status bar's comment shows this, whatever the user has chosen it to show: what the program
/// is busy with, and how to interrupt it. Empty ends it.
void showBusyStatus(std::string_view text);
const std::string& busyStatus();
void SETSTATUSCOORDS(std::string_view text, Coord x, Coord y, Coord width, Coord height);
/// Shows a message that has a place for the kind of an object, with the object's position and size.
void showStatusOf(Msg message, const SelectableObject& object);

/// Shows the help line of a command.
void showCommandHelp(int command);
/// Has the status bar show its comment anew.
void INVALIDATESTATUSCOMMENT();
/// Shows a face and its size in points.
void SETSTATUSFONTINFO(std::string_view face, int size);
/// Shows the text style at this position, counted from 0, of the active form's styles.
void SETSTATUSFONTSTYLE(int position);

/// The name of the unit in which the user sees lengths.
std::string_view GETCOORDSYSTEMUNITS(CoordinateSystem system);

}  // namespace vireo
