#pragma once

#include <string>

#include "filler/document/graphics/rect.h"

namespace vireo {

/// The oval that fills a rectangle. It is stored, found, moved and reshaped as that rectangle.
class VFELLIPSE : public RECT {
public:
    VIREO_OBJECT(type::ellipse);

    using RECT::RECT;
    Owned<Object> copyObject() const override { return makeOwned<VFELLIPSE>(*this); }

    std::string getTypeName() const override;
    uint16_t getInfoBoxID() const override;

    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;
    /// Draws the oval as the mark of a radio button. With a frame style that is a picture of a fixed size.
    void DISPLAYRADIO(SimpleWindow& window, Coord dx, Coord dy, bool chosen, bool focus) const;

private:
    void DISPLAY3DRADIO(SimpleWindow& window, Coord dx, Coord dy, bool chosen) const;
};

}  // namespace vireo
