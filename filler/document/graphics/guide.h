#pragma once

#include <cstdint>

#include "filler/document/graphics/graphic.h"

namespace vireo {

/// A line across a page to which its designer aligns objects. The filler keeps it, but never shows it.
class GUIDE : public GRAPHIC {
public:
    VIREO_OBJECT(type::guide);

    Owned<Object> copyObject() const override { return makeOwned<GUIDE>(*this); }

    bool cutableP() const override { return guideKind == 0; }
    Region getRelativeRegion(bool exact) const override;
    Coord GETWIDTH() const override;
    Coord GETHEIGHT() const override;
    void SETWIDTH(Coord /*newWidth*/) override {}
    void SETHEIGHT(Coord /*newHeight*/) override {}
    void DISPLAY(SimpleWindow& /*window*/, Coord /*dx*/, Coord /*dy*/) override {}

    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;

    bool horizontal = false;
    uint8_t guideKind = 0;

private:
    void readOld(File& file, uint32_t flags) override;
};

}  // namespace vireo
