#pragma once

#include "filler/document/graphics/polygon.h"

namespace vireo {

class ROUTESTOP;

/// The line that leads from one stop to the next in a picture of a route. It is never stored.
class ROUTESTOPLINK : public VFPOLYGON {
public:
    ROUTESTOPLINK() { closed = false; }
    Owned<Object> copyObject() const override { return makeOwned<ROUTESTOPLINK>(*this); }

    bool graphicP() const override { return false; }
    Region getRelativeRegion(bool exact) const override;
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;

    /// Leads the line from the right edge of one stop to the left edge of the other, which may lie in a lower row.
    /// Without a second stop it is a stump.
    void RECALCLINKPOINTS(const ROUTESTOP& from, const ROUTESTOP* to, bool repaint);
};

}  // namespace vireo
