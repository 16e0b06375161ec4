#pragma once

// The circumstances under which the document is drawn.

#include "fcore/object/core/region.h"
#include "fcore/text/drawing/coordinates.h"

namespace vireo {

class Form;

/// The output goes to paper or a preview: no selection handles are drawn, no child controls are made or removed, and
/// the objects that have one draw themselves instead.
extern bool _PRINTINGFORM;
/// While printing, more than the entered values is drawn.
extern bool _PRINTBACKGROUND;
/// While printing, action buttons are drawn.
extern bool _PRINTACTIONBUTTONS;

/// Graphics change without repainting themselves and without marking the form modified.
extern bool _DISABLEREPAINTP;

/// The form that is being drawn or given its window, if any.
extern Form* _FORMUNDERDISPLAY;

/// Half the size of a selection handle, in form units.
extern Coord _HIGHLIGHTBOXTHICKNESS;

/// Set while a window is painted; `_CLIPLEFT` and its fellows are then the part to paint, in page coordinates.
extern bool _CLIPPAINT;
extern Coord _CLIPLEFT, _CLIPTOP, _CLIPRIGHT, _CLIPBOTTOM;

/// Whether a region needs drawing: no window is being painted, or the region meets the part to paint.
bool DISPLAYCLIPPED(const Region& region);

/// Snaps a point to the grid of ten units.
void COERCECOORD(Coord& x, Coord& y);

/// The box that holds a text of this region once it is turned about its top left corner, in steps of five degrees.
Region ROTATE(const Region& region, int rotation);

}  // namespace vireo
