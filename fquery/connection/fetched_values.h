#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "fquery/links/record.h"
#include "fquery/sql/sql_types.h"

namespace vireo {

/// Of a longer binary column, a value holds only the beginning. A text is read whole, however long.
constexpr size_t longestFetchedValue = 4095;

/// Makes the value for what a column of that type holds. Decimals, big integers and dates become text, and so does
/// whatever is not what its type says, as SQLite allows.
StoredCell fetchedCell(std::optional<std::string> bytes, SqlType type);

}  // namespace vireo
