#include "filler/document/graphics/bitmap_graphic.h"

#include <algorithm>
#include <utility>

#include "fcore/object/file/file.h"
#include "fcore/text/drawing/vf_bitmap.h"
#include "filler/document/form/form.h"
#include "filler/document/form/form_globals.h"
#include "filler/document/graphics/form_pictures.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag picture = 944;
constexpr Tag crop = 945;
constexpr Tag size = 946;
}  // namespace tag

/// A graphic that lies in no form yet is about to join the current one.
Form* formOf(const GRAPHIC& graphic) {
    Form* form = graphic.GETFORM();
    return form ? form : currentForm();
}

}  // namespace

BITMAPGRAPHIC::BITMAPGRAPHIC() = default;
BITMAPGRAPHIC::BITMAPGRAPHIC(const BITMAPGRAPHIC& other) = default;
BITMAPGRAPHIC::~BITMAPGRAPHIC() = default;

BITMAPGRAPHIC::BITMAPGRAPHIC(Ref<VFBitmap> picture, Superior* owner, Coord left, Coord top)
    : bitmap(std::move(picture)) {
    superior = owner;
    x = left;
    y = top;
    const Point size = naturalSize();
    width = fullWidth = size.x;
    height = fullHeight = size.y;
}

Point BITMAPGRAPHIC::naturalSize() const {
    if (!bitmap) return {};
    const Form* form = formOf(*this);
    const SimpleWindow screen(nullptr, form ? form->measurement : CoordinateSystem::standard);
    const platform::Size pixels = bitmap->getBitmap().size();
    return {screen.convertPixelstoLogical(pixels.width), screen.convertPixelstoLogical(pixels.height)};
}

Region BITMAPGRAPHIC::getRelativeRegion(bool /*exact*/) const {
    return {x, y, x + GETWIDTH(), y + GETHEIGHT()};
}

Coord BITMAPGRAPHIC::GETWIDTH() const {
    return width != 0 ? width : naturalSize().x;
}

Coord BITMAPGRAPHIC::GETHEIGHT() const {
    return height != 0 ? height : naturalSize().y;
}

void BITMAPGRAPHIC::SETWIDTH(Coord newWidth) {
    width = std::max(0, newWidth);
}

void BITMAPGRAPHIC::SETHEIGHT(Coord newHeight) {
    height = std::max(0, newHeight);
}

void BITMAPGRAPHIC::CONVERTFORMCOORDS(float factor) {
    GRAPHIC::CONVERTFORMCOORDS(factor);
    scaleCoords(factor, {&cropX, &cropY, &fullWidth, &fullHeight, &width, &height});
}

SHAPEHANDLE BITMAPGRAPHIC::FINDHANDLE(Coord /*px*/, Coord /*py*/, Region& /*region*/) const {
    return SHAPEHANDLE::none;
}

void BITMAPGRAPHIC::DISPLAY(SimpleWindow& window, Coord dx, Coord dy) {
    if (fullWidth == 0) fullWidth = GETWIDTH();
    if (fullHeight == 0) fullHeight = GETHEIGHT();
    if (bitmap) bitmap->display(window, dx + x, dy + y, GETWIDTH(), GETHEIGHT(), cropX, cropY, fullWidth, fullHeight);
}

void BITMAPGRAPHIC::BEFOREREMOVE() {
    releasePicture(*this, bitmap.get());
}

void BITMAPGRAPHIC::UNDOCUT() {
    Form* form = formOf(*this);
    // A picture that the form has no number for would be saved as another one.
    if (form && bitmap && !addPicture(*form, *bitmap)) bitmap.reset();
}

void BITMAPGRAPHIC::newwrite(File& file, uddword flags) const {
    X_Y_LOCATION::newwrite(file, flags);
    writePicturePosition(file, tag::picture, bitmap.get());
    if (cropX != 0 || cropY != 0 || fullWidth != 0 || fullHeight != 0) {
        file.writeCoordAttrib(tag::crop, {cropX, cropY, fullWidth, fullHeight});
    }
    file.writeCoordAttrib(tag::size, {width, height});
}

void BITMAPGRAPHIC::newread(File& file, uddword& flags) {
    X_Y_LOCATION::newread(file, flags);
}

bool BITMAPGRAPHIC::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::picture: bitmap = readPicturePosition(file); return true;
    case tag::crop:
        for (Coord* coord : {&cropX, &cropY, &fullWidth, &fullHeight}) *coord = file.readCoord();
        return true;
    case tag::size:
        for (Coord* coord : {&width, &height}) *coord = file.readCoord();
        return true;
    default: return X_Y_LOCATION::readAttrib(file, tag);
    }
}

void BITMAPGRAPHIC::read(File& file) {
    X_Y_LOCATION::read(file);
    bitmap = readPicturePosition(file);
}

}  // namespace vireo
