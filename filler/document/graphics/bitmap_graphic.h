#pragma once

#include <string>

#include "filler/document/graphics/graphic.h"

namespace vireo {

class VFBitmap;

/// Shows one of the form's pictures: the part, `width` by `height`, that starts at the crop point once the whole
/// picture is scaled to `fullWidth` by `fullHeight`. A size of 0 is taken from the picture.
class BITMAPGRAPHIC : public GRAPHIC {
public:
    VIREO_OBJECT(type::bitmapGraphic);

    BITMAPGRAPHIC();
    /// Shows all of the picture, which may be null, pixel for pixel.
    BITMAPGRAPHIC(Ref<VFBitmap> picture, Superior* owner, Coord left, Coord top);
    /// The copy shares the picture.
    BITMAPGRAPHIC(const BITMAPGRAPHIC& other);
    ~BITMAPGRAPHIC() override;
    Owned<Object> copyObject() const override { return makeOwned<BITMAPGRAPHIC>(*this); }

    std::string getTypeName() const override { return "Bitmap"; }

    Region getRelativeRegion(bool exact) const override;
    Coord GETWIDTH() const override;
    Coord GETHEIGHT() const override;
    void SETWIDTH(Coord newWidth) override;
    void SETHEIGHT(Coord newHeight) override;
    void CONVERTFORMCOORDS(float factor) override;
    /// A picture is not reshaped by its handles.
    SHAPEHANDLE FINDHANDLE(Coord px, Coord py, Region& region) const override;
    void DISPLAY(SimpleWindow& window, Coord dx, Coord dy) override;

    /// Takes the picture out of the form unless something else shows it.
    void BEFOREREMOVE() override;
    /// Puts the picture into the form's list, where a graphic that was cut or pasted needs it to be saved.
    void UNDOCUT();

    uint16_t getInfoBoxID() const override;
    bool handleGetProperty(Property& property) const override;
    bool handleSetProperty(Property& property) override;

    // The record has the position, but none of a graphic's drawing attributes.
    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    Ref<VFBitmap> bitmap;
    Coord cropX = 0;
    Coord cropY = 0;
    Coord fullWidth = 0;
    Coord fullHeight = 0;
    Coord width = 0;
    Coord height = 0;

private:
    /// The picture's size in form units, as x and y.
    Point naturalSize() const;
};

}  // namespace vireo
