#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "filler/document/graphics/graphic.h"

namespace vireo {

/// The box around the points; all 0 when there are none.
Region GETPOINTSREGION(std::span<const Point> points);

/// Straight lines through a list of points.
class VFPOLYGON : public GRAPHIC {
public:
    VIREO_OBJECT(type::polygon);

    /// As many as a file can count.
    static constexpr size_t maxPoints = INT16_MAX;

    VFPOLYGON() = default;
    VFPOLYGON(Superior* owner, Coord left, Coord top, std::vector<Point> corners);
    Owned<Object> copyObject() const override { return makeOwned<VFPOLYGON>(*this); }

    std::string getTypeName() const override { return "Polygon"; }

    Region getRelativeRegion(bool exact) const override;
    Coord GETWIDTH() const override { return GETPOINTSREGION(points).width(); }
    Coord GETHEIGHT() const override { return GETPOINTSREGION(points).height(); }
    /// The size follows the points.
    void SETWIDTH(Coord /*newWidth*/) override {}
    void SETHEIGHT(Coord /*newHeight*/) override {}
    void CONVERTFORMCOORDS(float factor) override;
    void SHAPE(SimpleWindow& window, SHAPEHANDLE& handle, Coord dx, Coord dy) override;
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    /// Measured from the graphic's position.
    std::vector<Point> points;
    /// The last point is joined to the first, and the inside is filled. Files do not store this.
    bool closed = true;

protected:
    void readOld(File& file, uint32_t flags) override;

private:
    void readPoints(File& file);
};

/// A line drawn by hand.
class CURVE : public VFPOLYGON {
public:
    VIREO_OBJECT(type::curve);

    CURVE() { closed = false; }
    CURVE(Superior* owner, Coord left, Coord top, std::vector<Point> path);
    Owned<Object> copyObject() const override { return makeOwned<CURVE>(*this); }
};

}  // namespace vireo
