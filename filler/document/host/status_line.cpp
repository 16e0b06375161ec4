#include "filler/document/host/status_line.h"

#include "fcore/object/core/selectable_object.h"

namespace vireo {

std::string _STATUSSTRING;
Coord _STATUSX = 0, _STATUSY = 0, _STATUSWIDTH = 0, _STATUSHEIGHT = 0;

namespace {

std::string busyText;
bool refusalShown = false;

}  // namespace

void SETSTATUSSTRING(std::string_view text) {
    constexpr size_t longestText = 39;
    text = text.substr(0, longestText);
    if (text == _STATUSSTRING) return;
    refusalShown = false;
    _STATUSSTRING = text;
    INVALIDATESTATUSCOMMENT();
}

void showRefusal(std::string_view why) {
    SETSTATUSSTRING(why);
    refusalShown = true;
    INVALIDATESTATUSCOMMENT();
}

bool refusalShownP() {
    return refusalShown;
}

void showBusyStatus(std::string_view text) {
    if (text == busyText) return;
    busyText = text;
    INVALIDATESTATUSCOMMENT();
}

const std::string& busyStatus() {
    return busyText;
}

void SETSTATUSCOORDS(std::string_view text, Coord x, Coord y, Coord width, Coord height) {
    _STATUSX = x;
    _STATUSY = y;
    _STATUSWIDTH = width;
    _STATUSHEIGHT = height;
    SETSTATUSSTRING(text);
    INVALIDATESTATUSCOMMENT();
}

void showStatusOf(Msg message, const SelectableObject& object) {
    const Region box = object.getRegion(true);
    SETSTATUSCOORDS(NEWRCSTRING(message, object.getTypeName()), box.left, box.top, box.width(), box.height());
}

std::string_view GETCOORDSYSTEMUNITS(CoordinateSystem system) {
    switch (system) {
    case CoordinateSystem::standard:
    case CoordinateSystem::english: return LOADRCSTRING(Msg::inches);
    case CoordinateSystem::metric: return LOADRCSTRING(Msg::millimetres);
    default: return LOADRCSTRING(Msg::points);
    }
}

}  // namespace vireo
