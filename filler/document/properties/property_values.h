#pragma once

// What the property operations share. Those that answer a bool say, as those operations do, whether the property was
// one of theirs.

#include <functional>
#include <optional>

#include "fcore/object/core/property.h"
#include "fcore/text/font/font.h"
#include "fcore/text/rich/text_layout.h"

namespace vireo {

bool giveNumber(Property& property, int32_t number);
bool giveText(Property& property, std::string text);
/// In the unit of the active window.
bool giveCoord(Property& property, Coord coord);
bool giveColor(Property& property, platform::Color color);

/// Nothing for a text that is blank, or no number.
std::optional<long double> typedNumber(std::string_view text);

bool refuse(Property& property);
/// Hands the property's length to `set`. Refuses a text that is no number, or one that a file could not hold.
bool takeCoord(Property& property, const std::function<void(Coord)>& set);
/// Hands a number from 0 to `last` to `set`, and refuses any other.
template <class Enum, class Set>
bool takeChoice(Property& property, Enum last, Set set) {
    if (property.number < 0 || property.number > static_cast<int>(last)) return refuse(property);
    set(static_cast<Enum>(property.number));
    return true;
}

// For texts, whether or not they are in edit.

bool giveFontProperty(Property& property, const Font& font);
/// Null for a property that is not a font's.
FontProcedure fontChangeFor(const Property& property);
/// The installed faces; the current one is that of `font`, which may be null.
void giveFaceOptions(PropertyOptions& options, const Font* font);

bool giveIndent(Property& property, Indentation indents);
/// Hands `set` the indents with the property's one replaced.
bool takeIndent(Property& property, Indentation indents, const std::function<void(Indentation)>& set);

bool giveJustification(Property& property, Justification justification);
Justification justificationFor(const Property& property);

}  // namespace vireo
