#pragma once

#include <initializer_list>
#include <vector>

#include "fcore/object/core/superior.h"
#include "fcore/text/drawing/simple_window.h"

namespace vireo {

class DisplayState;
class GRAPHIC;

/// An object at a position, measured from the top left corner of its superior.
///
/// Wherever an operation takes a surface with `dx` and `dy`, those are the place of that corner on the surface.
class X_Y_LOCATION : public Superior {
public:
    void selectObject() override { selected = true; }
    void deselectObject() override { selected = false; }
    bool selectedP() const { return selected; }

    // Where the object is, in the coordinates of its section.

    Region getRegion(bool exact) const override;
    /// Every class has to give its own; this one says so to the user.
    Region getRelativeRegion(bool exact) const override;
    Coord GETX() const;
    Coord GETY() const;
    /// The object never goes to the left of, or above, its superior's corner.
    void SETX(Coord absoluteX);
    void SETY(Coord absoluteY);
    /// The right edge is outside, the other three are inside.
    bool insideP(Coord px, Coord py) const;
    /// Whether the object overlaps or touches the area.
    bool insideP(const Region& area) const;
    /// Also accepts a point that misses the object by a few pixels.
    bool INSIDEPFOREDIT(const SimpleWindow& window, Coord px, Coord py) const;
    /// The distance to the nearest of the four lines on which the edges lie.
    Coord GETDISTANCE(Coord px, Coord py) const;

    // Changes of position.

    /// Moves without repainting, and stops at 0.
    virtual void INCREMENTPOS(Coord dx, Coord dy);
    /// A move by the user. `coerce` snaps the new position to the grid; `clamp` stops it at 0.
    virtual void MOVEOBJECT(Coord dx, Coord dy, bool coerce, bool clamp);
    /// How far the object may move to the left and up.
    virtual void FINDMAXMOVE(Coord& left, Coord& up) const;
    /// Follows a reshaping.
    virtual void HANDLEFIELDSTRETCH() {}
    /// Scales every length, for a change of the form's unit.
    virtual void CONVERTFORMCOORDS(float factor);

    // Drawing.

    virtual void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) = 0;
    /// Draws only what was filled in.
    virtual void DISPLAYVALUESONLY(SimpleWindow& /*window*/, Coord /*dx*/, Coord /*dy*/) {}
    /// Has the object's area, and its handles, painted again if a window shows it.
    void REPAINT() const;

    /// A choice from the object's quick menu.
    virtual void HANDLEMENUCHOICE(int choice);
    /// Opens the object's own property dialog, if it has one, and answers whether the user confirmed it.
    virtual bool EDITPROPERTIES(const std::vector<GRAPHIC*>& /*others*/) { return false; }

    // A record with nothing but the position: no flag word and no scripts.
    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    Coord x = 0;
    Coord y = 0;

protected:
    X_Y_LOCATION() = default;
    /// The copy has no superior, is not selected, and is moved by the offsets of the paste under way.
    X_Y_LOCATION(const X_Y_LOCATION& other);

    /// The superior's top left corner, in the coordinates of the section.
    Point superiorCorner() const;
    void readPosition(File& file);
    static void scaleCoords(float factor, std::initializer_list<Coord*> coords);

private:
    bool selected = false;
};

/// The box that has two points as opposite corners.
Region boxBetween(Point one, Point other);

}  // namespace vireo
