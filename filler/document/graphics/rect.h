#pragma once

#include <cstdint>
#include <string>

#include "fcore/text/drawing/primitives.h"
#include "filler/document/graphics/graphic.h"

namespace vireo {

/// Files may hold any number up to 7; all beyond these are drawn raised.
enum class FrameStyle : uint8_t { flat = 0, sunken = 1, raised = 2 };

/// The mark in a chosen check box.
enum class CHECKTYPE : uint16_t { cross = 0, tick = 1, filledSquare = 2 };

/// The sides that a new rectangle draws.
extern uint8_t _RECTDEFAULTBORDERS;

/// A rectangle, and the base of every boxed object. What lies inside it is measured from its top left corner.
class RECT : public GRAPHIC {
public:
    VIREO_OBJECT(type::rect);

    RECT() = default;
    /// The superior, which may be null, does not hold the rectangle yet.
    RECT(Superior* owner, Coord left, Coord top, Coord boxWidth, Coord boxHeight);
    Owned<Object> copyObject() const override { return makeOwned<RECT>(*this); }

    std::string getTypeName() const override;

    Region getRelativeRegion(bool exact) const override;
    void getTopLeftVirtual(Coord& left, Coord& top) const override;
    Coord GETWIDTH() const override { return width; }
    Coord GETHEIGHT() const override { return height; }
    /// A negative size counts as 0.
    void SETWIDTH(Coord newWidth) override;
    void SETHEIGHT(Coord newHeight) override;
    void CONVERTFORMCOORDS(float factor) override;
    void SHAPE(SimpleWindow& window, SHAPEHANDLE& handle, Coord dx, Coord dy) override;
    /// Lets a field follow its contents, and cuts off what lies left of or above the superior's corner.
    void HANDLEFIELDSTRETCH() override;

    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    void DISPLAYFILLONLY(SimpleWindow& window, Coord dx, Coord dy);
    void DISPLAYEXTERIORONLY(SimpleWindow& window, Coord dx, Coord dy);
    /// Draws the shape with the pen and brush that are selected.
    virtual void DISPLAYINTERNAL(SimpleWindow& window, Coord dx, Coord dy);
    /// Draws the rectangle as the box of a check box. With a frame style that is a picture of a fixed size.
    void DISPLAYCHECKBOX(SimpleWindow& window, Coord dx, Coord dy, CHECKTYPE type, bool marked, bool focus);

    void HANDLEMENUCHOICE(int choice) override;
    /// The scripts of a part are those of the object that it belongs to.
    virtual void EDITSCRIPT(int8_t kind, bool create);

    uint16_t getInfoBoxID() const override;
    bool handleGetProperty(Property& property) const override;
    bool handleSetProperty(Property& property) override;

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;

    Coord width = 0;
    Coord height = 0;
    /// See `makeCorners`; 0 for square corners.
    uint16_t corners = 0;
    /// See `makeBorders`.
    uint8_t borders = _RECTDEFAULTBORDERS;
    /// Shows only when all sides are drawn and the corners are square.
    FrameStyle frameStyle = FrameStyle::flat;

protected:
    void readOld(File& file, uint32_t flags) override;

    /// The exact box on a surface.
    Region boxAt(Coord dx, Coord dy) const { return Region{x, y, x + width, y + height}.moved(dx, dy); }

private:
    void displayWithOwnTools(SimpleWindow& window, Coord dx, Coord dy);
};

}  // namespace vireo
