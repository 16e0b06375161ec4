#pragma once

// What a click or a rubber band finds on a page.

#include <vector>

#include "fcore/object/core/region.h"
#include "fcore/text/drawing/coordinates.h"

namespace vireo {

class GRAPHIC;

/// What was found last comes first.
using Hits = std::vector<GRAPHIC*>;

/// A click, in the coordinates of a section.
struct PointHit {
    Coord x = 0;
    Coord y = 0;
    /// The form is a filled form, in which the template offers only its input items and buttons.
    bool filled = false;
    /// The graphics under test are annotations.
    bool inExecution = false;
    bool rightButton = false;
};

/// A rubber band, in the coordinates of a section.
struct AreaHit {
    Region area;
    bool filled = false;
    bool inExecution = false;
};

/// Whether a click in a template finds a field ahead of what lies in it.
extern bool _FIELDBEFOREINTERNALSFORSELECT;

}  // namespace vireo
