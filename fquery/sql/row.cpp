/*
 * Writes a column into a statement; `kept` goes before `value`, and a condition without a value
 * needs IS, since "= NULL" matches no row in SQL.
 */
#include "fquery/sql/row.h"

namespace vireo {

void ColumnValue::READQUERY(SqlStatement& sql, bool asCondition) const {
    sql.name(name).write(asCondition && !filled() ? " IS " : " = ");
    WRITEVALUE(sql);
}

void ColumnValue::WRITEVALUE(SqlStatement& sql) const {
    kept ? sql.stored(*kept) : sql.value(value.get(), sqlType);
}

}  // namespace vireo
