#pragma once

#include <cstdint>
#include <string>

#include "filler/document/graphics/graphic.h"

namespace vireo {

/// A line in relief is a white and a black hairline side by side. Any other number in a file counts as `sunken`.
enum class Relief : uint16_t { plain = 0, raised = 1, sunken = 2 };

/// A straight line from the graphic's position to an end point, which may lie on any side of it.
class LINE : public GRAPHIC {
public:
    VIREO_OBJECT(type::line);

    LINE() = default;
    LINE(Superior* owner, Coord x1, Coord y1, Coord x2, Coord y2);
    LINE(const LINE& other);
    Owned<Object> copyObject() const override { return makeOwned<LINE>(*this); }

    std::string getTypeName() const override { return "Line"; }

    /// Always all that the line may paint, and never so thin that it cannot be clicked.
    Region getRelativeRegion(bool exact) const override;
    // For a line these stand for its end point, not for its extent.
    Coord GETWIDTH() const override { return endX; }
    Coord GETHEIGHT() const override { return endY; }
    void SETWIDTH(Coord newEndX) override;
    void SETHEIGHT(Coord newEndY) override;
    void CONVERTFORMCOORDS(float factor) override;
    /// Stops where either end reaches 0, whatever `clamp` says.
    void MOVEOBJECT(Coord dx, Coord dy, bool coerce, bool clamp) override;

    /// `region` gets the start as its left and top, and the end as its right and bottom.
    SHAPEHANDLE FINDHANDLE(Coord px, Coord py, Region& region) const override;
    void SHAPE(SimpleWindow& window, SHAPEHANDLE& handle, Coord dx, Coord dy) override;
    void HIGHLIGHT(SimpleWindow& window, Coord dx, Coord dy) override;
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;

    uint16_t getInfoBoxID() const override;
    bool handleGetProperty(Property& property) const override;
    bool handleSetProperty(Property& property) override;

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;

    /// Measured from the superior's corner, like the start.
    Coord endX = 0;
    Coord endY = 0;
    Relief relief = Relief::plain;

private:
    void readOld(File& file, uint32_t flags) override;
};

}  // namespace vireo
