#include "filler/document/properties/property_values.h"

#include <algorithm>

#include "fcore/object/values/number_text.h"
#include "fcore/text/font/font_list.h"
#include "filler/document/host/form_view.h"
#include "filler/document/properties/palette.h"
#include "filler/document/properties/property_ids.h"

namespace vireo {
namespace {

/// A file has three bytes for a coordinate, and a position and a size must still fit when they are added.
constexpr Coord largestCoord = (1 << 22) - 1;
constexpr Coord largestIndent = 32766;
constexpr int largestPointSize = 127;

/// In the order of the info box.
constexpr std::array justifications{Justification::notSet, Justification::left, Justification::centered,
                                    Justification::right, Justification::full};

int16_t* indentOf(uint16_t id, Indentation& indents) {
    switch (id) {
    case property::firstLineIndent: return &indents.firstLine;
    case property::leftIndent: return &indents.left;
    case property::rightIndent: return &indents.right;
    default: return nullptr;
    }
}

int faceIndexOf(const Font& font) {
    return fontNameIndex(font.getName().value_or(""));
}

}  // namespace

bool giveNumber(Property& property, int32_t number) {
    property.number = number;
    property.status = PropertyStatus::done;
    return true;
}

bool giveText(Property& property, std::string text) {
    property.text = std::move(text);
    return giveNumber(property, 0);
}

bool giveCoord(Property& property, Coord coord) {
    if (!_STATE) return false;
    // To the view, this one length means "Auto".
    return giveText(property, _STATE->setCoordIntoString(coord == DisplayState::autoCoord ? 0 : coord));
}

bool giveColor(Property& property, Color color) {
    property.color = color;
    return giveNumber(property, FINDINCOLORPALETTE(color));
}

bool refuse(Property& property) {
    property.status = PropertyStatus::refused;
    return true;
}

std::optional<long double> typedNumber(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos ? std::nullopt : asciiToDouble(text);
}

bool takeCoord(Property& property, const std::function<void(Coord)>& set) {
    if (!_STATE || !typedNumber(property.text)) return refuse(property);
    const Coord coord = _STATE->getCoordFromString(property.text);
    if (std::abs(coord) > largestCoord) return refuse(property);
    set(coord);
    return true;
}

bool giveFontProperty(Property& property, const Font& font) {
    switch (property.id) {
    case property::face: return giveNumber(property, faceIndexOf(font));
    case property::pointSize:
    case property::typedPointSize: return giveNumber(property, font.getSize());
    case property::bold: return giveNumber(property, font.getBold());
    case property::italic: return giveNumber(property, font.getItalic() == FontItalic::italic);
    case property::underline: return giveNumber(property, font.getUnderline() == FontSwitch::on);
    case property::strikeOut: return giveNumber(property, font.getStrike() == FontSwitch::on);
    default: return false;
    }
}

FontProcedure fontChangeFor(const Property& property) {
    const int32_t number = property.number;
    switch (property.id) {
    case property::face: return getNthFontName(number) ? setFontNameProc(*getNthFontName(number)) : nullptr;
    case property::pointSize:
    case property::typedPointSize:
        return setFontSizeProc(static_cast<uint8_t>(std::clamp(number, 0, largestPointSize)));
    case property::bold: return setFontBoldProc(number != 0);
    case property::italic: return setFontItalicProc(number != 0);
    case property::underline: return setFontUnderlineProc(number != 0);
    case property::strikeOut: return setFontStrikeProc(number != 0);
    default: return nullptr;
    }
}

void giveFaceOptions(PropertyOptions& options, const Font* font) {
    for (const FontInfoBoxEntry& entry : getFontInfoBoxData(0)) {
        options.options.push_back({entry.name, static_cast<int32_t>(entry.index)});
    }
    options.current = font ? faceIndexOf(*font) : -1;
}

bool giveIndent(Property& property, Indentation indents) {
    const int16_t* indent = indentOf(property.id, indents);
    return indent && giveCoord(property, *indent);
}

bool takeIndent(Property& property, Indentation indents, const std::function<void(Indentation)>& set) {
    int16_t* indent = indentOf(property.id, indents);
    return indent && takeCoord(property, [&](Coord coord) {
               *indent = static_cast<int16_t>(std::clamp(coord, -largestIndent, largestIndent));
               set(indents);
           });
}

bool giveJustification(Property& property, Justification justification) {
    const auto* found = std::find(justifications.begin(), justifications.end(), justification);
    return giveNumber(property, static_cast<int32_t>(found - justifications.begin()));
}

Justification justificationFor(const Property& property) {
    const bool known = property.number >= 0 && property.number < std::ssize(justifications);
    return known ? justifications[property.number] : Justification::full;
}

}  // namespace vireo
