#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fquery/links/record.h"
#include "fquery/sql/sql_statement.h"

namespace vireo {

/// One column of a row that is to be looked for or written.
struct ColumnValue {
    /// The column's name and " = " or, as a condition without a value, " IS ", and then the value.
    void READQUERY(SqlStatement& sql, bool asCondition) const;
    void WRITEVALUE(SqlStatement& sql) const;
    bool filled() const { return kept ? kept->bytes.has_value() : static_cast<bool>(value); }

    std::string name;
    SqlType sqlType = SqlType::character;
    bool key = false;
    /// Whether the form has a field for it.
    bool linked = false;
    Ref<Value> value;
    /// What the database is to hold, in place of `value`.
    std::optional<StoredCell> kept;
    /// An UPDATE leaves the column as the database holds it.
    bool stays = false;
};

using Row = std::vector<ColumnValue>;

}  // namespace vireo
