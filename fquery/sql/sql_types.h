#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vireo {

/// The type of a column, by its ODBC 2 code. Files and drivers may give other numbers too.
enum class SqlType : int16_t {
    bit = -7,
    tinyInteger = -6,
    bigInteger = -5,
    longBinary = -4,
    varBinary = -3,
    binary = -2,
    longText = -1,
    character = 1,
    numeric = 2,
    decimal = 3,
    integer = 4,
    smallInteger = 5,
    floating = 6,
    real = 7,
    doublePrecision = 8,
    date = 9,
    time = 10,
    timestamp = 11,
    varChar = 12,
};

constexpr bool isCharacterType(SqlType type) {
    return type == SqlType::character || type == SqlType::varChar || type == SqlType::longText;
}
constexpr bool isBinaryType(SqlType type) {
    return type >= SqlType::longBinary && type <= SqlType::binary;
}
constexpr bool isDecimalType(SqlType type) {
    return type == SqlType::numeric || type == SqlType::decimal;
}
constexpr bool isDateOrTimeType(SqlType type) {
    return type >= SqlType::date && type <= SqlType::timestamp;
}

/// The number that a text stands for in SQL: an optional sign, digits with at most one '.', an optional exponent.
std::optional<long double> numericLiteral(std::string_view text);

}  // namespace vireo
