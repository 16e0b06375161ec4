// The properties that every graphic has, and those of lines and pictures.

#include <algorithm>

#include "fcore/object/strings/text.h"
#include "filler/document/form/form.h"
#include "filler/document/graphics/bitmap_graphic.h"
#include "filler/document/graphics/line.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/status_line.h"
#include "filler/document/properties/palette.h"
#include "filler/document/properties/property_ids.h"
#include "filler/document/properties/property_values.h"
#include "platform/gui/canvas.h"

namespace vireo {
namespace {

constexpr int presetCount = 5;
constexpr platform::Size sampleSize{73, 15};
constexpr int thickestSample = 13;
constexpr Coord smallestPicture = 10;

/// 0 stands for the thinnest line.
Coord presetThickness(const GRAPHIC& graphic, int preset) {
    const Form* form = graphic.GETFORM();
    return form && preset > 0 ? form->lineThicknesses[preset - 1] : 0;
}

int presetOf(const GRAPHIC& graphic) {
    for (int preset = 0; preset <= presetCount; ++preset) {
        if (presetThickness(graphic, preset) == graphic.thickness) return preset;
    }
    return -1;
}

PropertyOptions::Option thicknessOption(const FormView& view, Coord thickness, int preset) {
    const CoordinateSystem system = view.surface.coordinateSystem;
    const std::string text =
        preset == 0 ? "Hairline" : fillIn("%s %s", view.setCoordIntoString(thickness), GETCOORDSYSTEMUNITS(system));
    const Coord inch = SimpleWindow(nullptr, system).convertPixelstoLogical(platform::pixelsPerInch);
    const int pixels = std::clamp((thickness * platform::pixelsPerInch + inch / 2) / inch, 1, thickestSample);
    const int top = (sampleSize.height - pixels) / 2;
    platform::ImageCanvas sample(sampleSize);
    sample.fillRectangle({2, top, sampleSize.width - 4, top + pixels}, platform::Brush::solid(platform::color::black));
    return {text, preset, sample.image()};
}

void moveTo(GRAPHIC& graphic, Coord left, Coord top) {
    graphic.MOVEOBJECT(std::max(0, left) - graphic.GETX(), std::max(0, top) - graphic.GETY(), false, true);
}

bool setPlace(GRAPHIC& graphic, Property& property) {
    if (property.id < property::left || property.id > property::bottom) return false;
    return takeCoord(property, [&](Coord coord) {
        switch (property.id) {
        case property::left: return moveTo(graphic, coord, graphic.GETY());
        case property::top: return moveTo(graphic, graphic.GETX(), coord);
        case property::right: return moveTo(graphic, coord - graphic.GETWIDTH(), graphic.GETY());
        case property::bottom: return moveTo(graphic, graphic.GETX(), coord - graphic.GETHEIGHT());
        default:
            property.id == property::width ? graphic.SETWIDTH(coord) : graphic.SETHEIGHT(coord);
            graphic.UPDATETEXTSIZE(false);
        }
    });
}

/// One direction of a picture.
struct PictureSpan {
    void setCrop(Coord wanted) const {
        crop = std::max(0, std::min(wanted, full - smallestPicture));
        shown = full - crop;
    }
    void setShown(Coord wanted) const { shown = std::max(smallestPicture, std::min(wanted, full - crop)); }

    Coord full;
    Coord& crop;
    Coord& shown;
};

}  // namespace

uint16_t GRAPHIC::getInfoBoxID() const {
    return panel::graphic;
}

bool GRAPHIC::handleGetProperty(Property& property) const {
    switch (property.id) {
    case property::left: return giveCoord(property, GETX());
    case property::top: return giveCoord(property, GETY());
    case property::width: return giveCoord(property, GETWIDTH());
    case property::height: return giveCoord(property, GETHEIGHT());
    case property::right: return giveCoord(property, GETX() + GETWIDTH());
    case property::bottom: return giveCoord(property, GETY() + GETHEIGHT());
    case property::thickness: return giveNumber(property, presetOf(*this));
    case property::penColor: return giveColor(property, penColor);
    case property::penStyle: return giveNumber(property, static_cast<int32_t>(penStyle));
    case property::fillColor: return giveColor(property, fillColor);
    case property::doubleLine: return giveNumber(property, static_cast<int32_t>(doubleLine));
    case property::noFill: return giveNumber(property, fillColor == noColor);
    case property::noPen: return giveNumber(property, penColor == noColor);
    case property::visible: return giveNumber(property, visibility);
    default: return false;
    }
}

bool GRAPHIC::handleSetProperty(Property& property) {
    const int32_t number = property.number;
    switch (property.id) {
    case property::thickness:
        if (number >= 0 && number <= presetCount) SETTHICKNESS(presetThickness(*this, number), true);
        return true;
    case property::penStyle:
        return takeChoice(property, platform::PenStyle::insideFrame, [this](auto style) { SETPENSTYLE(style); });
    case property::doubleLine:
        return takeChoice(property, DOUBLETYPE::wide, [this](auto type) { SETDOUBLELINE(type); });
    case property::penColor: SETPENCOLOR(GETCOLORFROMPALETTE(number), true); return true;
    case property::fillColor: SETFILLCOLOR(GETCOLORFROMPALETTE(number), true); return true;
    case property::noFill: SETFILLCOLOR(number == 1 ? noColor : platform::color::white, true); return true;
    case property::noPen: SETPENCOLOR(number != 0 ? noColor : platform::color::white, true); return true;
    case property::visible: SETVISIBLEP(number != 0); return true;
    default: return setPlace(*this, property);
    }
}

bool GRAPHIC::handleGetPropertyOptions(PropertyOptions& options) const {
    if (options.id != property::thickness || !_STATE) return false;
    for (int preset = 0; preset <= presetCount; ++preset) {
        options.options.push_back(thicknessOption(*_STATE, presetThickness(*this, preset), preset));
    }
    options.current = presetOf(*this);
    return true;
}

uint16_t LINE::getInfoBoxID() const {
    return panel::line;
}

bool LINE::handleGetProperty(Property& property) const {
    switch (property.id) {
    case property::extentX: return giveCoord(property, endX - x);
    case property::extentY: return giveCoord(property, endY - y);
    case property::relief: return giveNumber(property, static_cast<int32_t>(relief));
    default: return GRAPHIC::handleGetProperty(property);
    }
}

bool LINE::handleSetProperty(Property& property) {
    switch (property.id) {
    case property::extentX: return takeCoord(property, [this](Coord extent) { endX = std::max(0, x + extent); });
    case property::extentY: return takeCoord(property, [this](Coord extent) { endY = std::max(0, y + extent); });
    case property::relief: return takeChoice(property, Relief::sunken, [this](Relief chosen) { relief = chosen; });
    default: return GRAPHIC::handleSetProperty(property);
    }
}

uint16_t BITMAPGRAPHIC::getInfoBoxID() const {
    return panel::picture;
}

bool BITMAPGRAPHIC::handleGetProperty(Property& property) const {
    switch (property.id) {
    case property::cropLeft: return giveCoord(property, cropX);
    case property::cropTop: return giveCoord(property, cropY);
    default: return GRAPHIC::handleGetProperty(property);
    }
}

bool BITMAPGRAPHIC::handleSetProperty(Property& property) {
    if (fullWidth == 0) fullWidth = GETWIDTH();
    if (fullHeight == 0) fullHeight = GETHEIGHT();
    const PictureSpan across{fullWidth, cropX, width};
    const PictureSpan down{fullHeight, cropY, height};
    switch (property.id) {
    case property::cropLeft: return takeCoord(property, [&](Coord crop) { across.setCrop(crop); });
    case property::cropTop: return takeCoord(property, [&](Coord crop) { down.setCrop(crop); });
    case property::width: return takeCoord(property, [&](Coord size) { across.setShown(size); });
    case property::height: return takeCoord(property, [&](Coord size) { down.setShown(size); });
    default: return GRAPHIC::handleSetProperty(property);
    }
}

}  // namespace vireo
