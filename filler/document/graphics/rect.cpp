#include "filler/document/graphics/rect.h"

#include <algorithm>

#include "fcore/object/file/file.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/host/form_view.h"

namespace vireo {

uint8_t _RECTDEFAULTBORDERS = border::all;

namespace {

namespace tag {
constexpr Tag size = 640;
constexpr Tag corners = 641;
constexpr Tag borders = 642;
}  // namespace tag

constexpr unsigned frameStyleWord = 1;
constexpr unsigned frameStyleMask = 0x07;

namespace oldFlag {
constexpr uint32_t corners = 0x10;
constexpr unsigned frameStyleShift = 5;
constexpr uint32_t frameStyleMask = 0x03;
constexpr uint32_t borders = 0x80;
}  // namespace oldFlag

/// Cuts off what lies before 0.
void clipAtZero(Coord& position, Coord& size) {
    size = std::max(0, size + std::min(0, position));
    position = std::max(0, position);
}

}  // namespace

RECT::RECT(Superior* owner, Coord left, Coord top, Coord boxWidth, Coord boxHeight)
    : width(boxWidth), height(boxHeight) {
    superior = owner;
    x = left;
    y = top;
}

std::string RECT::getTypeName() const {
    return typep(superior, type::checkBox) ? "CheckBox Rectangle" : "Rectangle";
}

Region RECT::getRelativeRegion(bool exact) const {
    return boxAt(0, 0).widened(exact ? 0 : thickness);
}

void RECT::getTopLeftVirtual(Coord& left, Coord& top) const {
    getTopLeft(superior, left, top);
    left += x;
    top += y;
}

void RECT::SETWIDTH(Coord newWidth) {
    width = std::max(0, newWidth);
}

void RECT::SETHEIGHT(Coord newHeight) {
    height = std::max(0, newHeight);
}

void RECT::CONVERTFORMCOORDS(float factor) {
    GRAPHIC::CONVERTFORMCOORDS(factor);
    scaleCoords(factor, {&width, &height});
}

void RECT::SHAPE(SimpleWindow& /*window*/, SHAPEHANDLE& handle, Coord dx, Coord dy) {
    modifyActiveForm();
    REPAINT();
    const Region box = dragBoxHandle(boxAt(0, 0), handle, dx, dy);
    x = box.left;
    y = box.top;
    width = box.width();
    height = box.height();
    HANDLEFIELDSTRETCH();
    REPAINT();

    UPDATETEXTSIZE(false);
    if (auto* field = as<FORMFIELD>(superior)) field->autoSize = false;
    if (superior) superior->updateSize(false);
    UPDATEFIELDINTERNALSIZE();
}

void RECT::HANDLEFIELDSTRETCH() {
    if (auto* field = as<FORMFIELD>(superior); field && field->GETSTRETCHABLE()) {
        field->RECALCULATEBOUNDARY(field->SHRINKWRAPP());
    }
    clipAtZero(x, width);
    clipAtZero(y, height);
}

void RECT::EDITSCRIPT(int8_t kind, bool create) {
    if (auto* owner = as<RECT>(superior)) owner->EDITSCRIPT(kind, create);
}

void RECT::newwrite(File& file, uddword flags) const {
    setReadFlag(flags, frameStyleWord, static_cast<uint16_t>(frameStyle));
    GRAPHIC::newwrite(file, flags);
    file.writeCoordAttrib(tag::size, {width, height});
    if (corners != 0) file.writeNumberAttrib<uint16_t>(tag::corners, corners);
    if (borders != border::all) file.writeNumberAttrib<uint8_t>(tag::borders, borders);
}

void RECT::newread(File& file, uddword& flags) {
    GRAPHIC::newread(file, flags);
    frameStyle = static_cast<FrameStyle>(getReadFlag(flags, frameStyleWord) & frameStyleMask);
    corners = 0;
    borders = border::all;
}

bool RECT::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::size:
        width = file.readCoord();
        height = file.readCoord();
        return true;
    case tag::corners: corners = file.read<uint16_t>(); return true;
    case tag::borders: borders = file.read<uint8_t>() & border::all; return true;
    default: return GRAPHIC::readAttrib(file, tag);
    }
}

void RECT::readOld(File& file, uint32_t flags) {
    GRAPHIC::readOld(file, flags);
    width = file.readCoord();
    height = file.readCoord();
    corners = flags & oldFlag::corners ? file.read<uint16_t>() : 0;
    frameStyle = static_cast<FrameStyle>(flags >> oldFlag::frameStyleShift & oldFlag::frameStyleMask);
    borders = flags & oldFlag::borders ? file.read<uint8_t>() & border::all : border::all;
}

}  // namespace vireo
