/*
 * Turns the bytes fetched for a column into a stored value, choosing the conversion by SQL type
 * and falling back to text. fetchedCell first builds the cell, and the helpers then fill in its
 * value from the bytes it keeps. Where a conversion can lose something, the cell's exact flag
 * records whether it did.
 */
#include "fquery/connection/fetched_values.h"

#include <algorithm>
#include <cstdio>

#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

bool readAsNumber(SqlType type) {
    return type == SqlType::bit || type == SqlType::tinyInteger ||
           (type >= SqlType::integer && type <= SqlType::doublePrecision);
}

/// Some drivers write numbers with the decimal comma of the user's locale.
void restoreDecimalPoint(std::string& text) {
    // The change is made on a copy and kept only if it gives a number: "3,5" becomes "3.5", while
    // "a,b" keeps its comma.
    std::string pointed = text;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    if (numericLiteral(pointed)) text = std::move(pointed);
}

bool takeNumber(StoredCell& cell) {
    const std::optional<long double> number = numericLiteral(*cell.bytes);
    if (number) cell.value = makeRef<Number>(*number);
    return number.has_value();
}

/// Fractions of a second are dropped.
bool takeTime(StoredCell& cell, bool withDate) {
    const char* text = cell.bytes->c_str();
    DateTimeParts parts;
    int used = 0;
    // %n is reached only after the separator matches, so "2024-05-01" alone leaves used at 0 and
    // is refused.
    if (withDate) std::sscanf(text, "%4d-%2d-%2d%*1[ T]%n", &parts.year, &parts.month, &parts.day, &used);
    if (withDate && used == 0) return false;
    text += std::exchange(used, 0);
    std::sscanf(text, "%2d:%2d:%2d%n", &parts.hour, &parts.minute, &parts.second, &used);
    if (used == 0 || !parts.storable()) return false;

    cell.value = makeRef<DateTimeValue>(parts);
    // What follows the seconds may be only dots and zeros: ".000" is exact, ".250" is not.
    cell.exact = std::string_view(text + used).find_first_not_of(".0") == std::string_view::npos;
    return true;
}

void takeText(StoredCell& cell) {
    const std::string text = platform::fromUtf8(*cell.bytes);
    cell.value = makeMPForDatabase(text);
    // Converting back reveals characters that the code page could not hold.
    cell.exact = platform::toUtf8(text) == *cell.bytes;
}

}  // namespace

StoredCell fetchedCell(std::optional<std::string> bytes, SqlType type) {
    StoredCell cell{std::move(bytes), isBinaryType(type)};
    // A NULL column returns here with no value set.
    if (!cell.bytes) return cell;
    if (cell.binary) {
        cell.value = makeRef<BinaryValue>(std::string_view(*cell.bytes).substr(0, longestFetchedValue));
        cell.exact = cell.bytes->size() <= longestFetchedValue;
        return cell;
    }

    if (readAsNumber(type) || isDecimalType(type)) restoreDecimalPoint(*cell.bytes);
    const bool isTime = type == SqlType::time || type == SqlType::timestamp;
    bool taken = readAsNumber(type) ? takeNumber(cell) : isTime && takeTime(cell, type == SqlType::timestamp);
    // SQLite lets a date column hold a time of day, or a date with one; a date alone stays the text that it is.
    if (type == SqlType::date) taken = takeTime(cell, true) || takeTime(cell, false);
    if (!taken) takeText(cell);
    return cell;
}

}  // namespace vireo
