/*
 * Reads a whole text as a number or gives nothing, so a partly numeric text never passes for one.
 */
#include "fquery/sql/sql_types.h"

#include <charconv>

namespace vireo {

std::optional<long double> numericLiteral(std::string_view text) {
    // from_chars refuses a leading '+', so it is dropped; "+-5" keeps it and therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    // from_chars alone would take "inf" and "nan".
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
    long double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // For "1.2.3" the parser stops after "1.2", short of the end, and the text is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace vireo
