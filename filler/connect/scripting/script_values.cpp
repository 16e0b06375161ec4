/*
 * Converts between form values and script cells, going by the value's class one way and by the
 * cell's type tag the other. Strings are created, measured and attached through interpreter calls
 * that take the session. A number or text that cannot be put into a cell raises a script error,
 * while an unsuitable cell gives null, nothing or 0.
 */
#include "filler/connect/scripting/script_values.h"

#include <cmath>
#include <limits>

#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/script_call.h"
#include "script/vsi.h"

namespace vireo {
namespace {

// A currency cell counts ten-thousandths: 125000 is 12.5.
constexpr long double currencyUnit = 10000;

/// The script dates of 1 January 100 and of the day after 31 December 9999.
constexpr double firstDate = -657434;
constexpr double dateLimit = 2958466;

// The reference bit is kept beside the type, so that a reference to a number is not read as the
// number itself.
int dataTypeOf(const VSSVALUE& cell) {
    return cell.type & (VSS_DATA_TYPE_MASK | VSS_REFERENCE);
}

void setNumber(VSSVALUE& cell, long double number) {
    // Negated so that NaN, for which `<=` is false, is refused along with infinity and whatever
    // exceeds a double.
    if (!(std::fabs(number) <= std::numeric_limits<double>::max())) return ScriptCall::raise(ScriptError::overflow);
    cell = {.value = {.real = static_cast<double>(number)}, .classId = 0, .type = VSS_DOUBLE};
}

Ref<Value> dateValue(double date) {
    // Refuses NaN in the same way, and keeps the day within what the cast to `int32_t` can take.
    if (!(date >= firstDate && date < dateLimit)) return nullptr;
    const double days = std::floor(date);
    return makeRef<DateTimeValue>(static_cast<int32_t>(days), date - days);
}

}  // namespace

void GETVSVALUE(const Value* value, VSSVALUE& cell) {
    if (!value) {
        cell.type = VSS_NULL;
    } else if (const auto* number = as<Number>(value)) {
        setNumber(cell, number->value());
    } else if (const auto* richText = as<MultiParagraph>(value)) {
        setText(cell, richText->plainText());
    } else if (const auto* string = as<StringValue>(value)) {
        setText(cell, string->text);
    } else if (const auto* date = as<DateTimeValue>(value)) {
        cell = {.value = {.real = date->scriptDate()}, .classId = 0, .type = VSS_DATE};
    } else if (const auto* logical = as<LogicalValue>(value)) {
        cell = {.value = {.integer = logical->value}, .classId = 0, .type = VSS_INTEGER};
    }
}

// The kind of value is not kept on a round trip: a logical value goes out as an integer cell and
// comes back as a `Number`, a `StringValue` as a `MultiParagraph`.
Ref<Value> GETVFVALUE(const VSSVALUE& cell) {
    switch (dataTypeOf(cell)) {
    case VSS_INTEGER:
    case VSS_LONG:
    case VSS_DOUBLE: return makeRef<Number>(GETVSNUMBER(cell));
    // Not through `GETVSNUMBER`, which would widen it to a double before `Number` sees it.
    case VSS_SINGLE: return makeRef<Number>(float{cell.value.single});
    case VSS_CURRENCY: return makeRef<Number>(cell.value.currency / currencyUnit);
    case VSS_DATE: return dateValue(cell.value.real);
    case VSS_STRING: return makeRef<MultiParagraph>(*GETVFSTRING(cell));
    default: return nullptr;
    }
}

std::optional<std::string> GETVFSTRING(const VSSVALUE& cell) {
    if (dataTypeOf(cell) != VSS_STRING) return std::nullopt;
    return std::string(textOf(VSIVALUESTRING(_SCRIPTINSTANCE, &cell)));
}

double GETVSNUMBER(const VSSVALUE& cell) {
    switch (dataTypeOf(cell)) {
    case VSS_INTEGER: return cell.value.integer;
    case VSS_LONG: return cell.value.longInteger;
    case VSS_SINGLE: return cell.value.single;
    case VSS_DOUBLE: return cell.value.real;
    default: return 0;
    }
}

VSSSTRING newScriptString(std::string_view text) {
    // An empty view may have null data, so a literal is passed in its place.
    return VSISTRINGCREATE(_SCRIPTINSTANCE, text.empty() ? "" : text.data(), static_cast<int32_t>(text.size()));
}

std::string_view textOf(VSSSTRING string) {
    // The view points into the interpreter's string and holds only as long as that string does.
    return string ? std::string_view(string, VSISTRINGLENGTH(_SCRIPTINSTANCE, string)) : "";
}

void setText(VSSVALUE& cell, std::string_view text) {
    const VSSSTRING string = newScriptString(text);
    if (!string) ScriptCall::raise(ScriptError::outOfStringSpace);
    VSIVALUESETSTRING(_SCRIPTINSTANCE, &cell, string);
}

VSSVALUE objectCell(VSSHANDLE handle) {
    return {.value = {.object = handle}, .classId = 0, .type = VSS_OBJECT};
}

}  // namespace vireo
