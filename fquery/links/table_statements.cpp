// The statements that read and write a linked table.

#include <algorithm>

#include "fcore/object/strings/stream.h"
#include "fquery/links/table.h"

namespace vireo {
namespace {

/// Writes each column that is `wanted`, with `opening` before the first and `separator` before the others. False when
/// there was none.
template <class Wanted, class Write>
bool writeColumns(SqlStatement& sql, const Row& row, std::string_view opening, std::string_view separator,
                  Wanted wanted, Write write) {
    bool any = false;
    for (const ColumnValue& column : row) {
        if (!wanted(column)) continue;
        sql.write(std::exchange(any, true) ? separator : opening);
        write(column);
    }
    return any;
}

bool writeCondition(SqlStatement& sql, const Row& row, bool allColumns) {
    return writeColumns(
        sql, row, " WHERE ", " AND ", [=](const ColumnValue& column) { return allColumns || column.key; },
        [&](const ColumnValue& column) { column.READQUERY(sql, true); });
}

/// The keys are always set, so that there is a statement whose count tells whether the record exists.
bool writeSettings(SqlStatement& sql, const Row& row) {
    return writeColumns(
        sql, row, " SET ", ", ",
        [](const ColumnValue& column) { return column.linked && (column.key || !column.stays); },
        [&](const ColumnValue& column) { column.READQUERY(sql, false); });
}

}  // namespace

Row DBTABLE::linkedRow(int row) const {
    Row columns;
    for (const Owned<DBATTRIBUTE>& attribute : attributes) {
        columns.push_back({attribute->name(), attribute->sqlType, attribute->GETKEYP(), attribute->LINKEDP(),
                           fieldAccessors()._GETFIELDLINKVALUE(*attribute, row)});
    }
    return columns;
}

void DBTABLE::PRINTNAMEQUERYSQL(SqlStatement& sql, bool withCorrelation) const {
    tableName.value_or(DBOBJECTNAME()).WRITE(sql);
    if (withCorrelation && correlationName) sql.write(" ").name(*correlationName);
}

SqlStatement DBTABLE::statementOn(std::string_view verb) const {
    SqlStatement sql(verb);
    PRINTNAMEQUERYSQL(sql, false);
    return sql;
}

SqlStatement DBTABLE::selectStatement(const Row& row, size_t startColumn) const {
    constexpr size_t lineLength = 60;
    SqlStatement sql("SELECT * ");
    const size_t beforeFrom = sql.literalText().size();
    if (startColumn + beforeFrom > lineLength) sql.write("\n");
    PRINTNAMEQUERYSQL(sql.write(" FROM "), false);
    if (sql.literalText().size() - beforeFrom > lineLength) sql.write("\n");
    writeCondition(sql, row, false);
    return sql;
}

void DBTABLE::PRINTQUERYSQL(Stream& stream, bool namesOnly, int row) const {
    stream.write(selectStatement(namesOnly ? Row() : linkedRow(row), stream.getLength()).literalText());
}

SqlResult DBTABLE::QUERYDB(const Row& row) {
    return OPENDATABASE() ? database->EXECUTESQL(selectStatement(row, 0), true) : SqlResult();
}

std::optional<int64_t> DBTABLE::change(const SqlStatement& sql) {
    if (connection.readOnly) return 0;
    if (!OPENDATABASE()) return std::nullopt;
    const SqlResult result = database->EXECUTESQL(sql, false);
    return result.failed ? std::nullopt : std::optional(result.rowCount);
}

bool DBTABLE::WRITEDB(const Row& row) {
    const std::optional<int64_t> updated = UPDATEDB(row);
    return updated && (*updated != 0 || INSERTDB(row));
}

std::optional<int64_t> DBTABLE::UPDATEDB(const Row& row, bool allColumns) {
    SqlStatement sql = statementOn("UPDATE ");
    return writeSettings(sql, row) && writeCondition(sql, row, allColumns) ? change(sql) : 0;
}

std::optional<int64_t> DBTABLE::UPDATEDB(const Row& row, const Row& match) {
    SqlStatement sql = statementOn("UPDATE ");
    return writeSettings(sql, row) && writeCondition(sql, match, true) ? change(sql) : 0;
}

std::optional<int64_t> DBTABLE::INSERTDB(const Row& row) {
    if (std::none_of(row.begin(), row.end(), [](const ColumnValue& column) { return column.filled(); })) return 0;
    const auto all = [](const ColumnValue&) { return true; };
    SqlStatement sql = statementOn("INSERT INTO ");
    writeColumns(sql, row, " (", ", ", all, [&](const ColumnValue& column) { sql.name(column.name); });
    writeColumns(sql, row, ") VALUES (", ", ", all, [&](const ColumnValue& column) { column.WRITEVALUE(sql); });
    return change(sql.write(")"));
}

std::optional<int64_t> DBTABLE::DELETEDB(const Row& row, bool allColumns) {
    const auto isEmptyKey = [](const ColumnValue& column) { return column.key && !column.filled(); };
    if (std::any_of(row.begin(), row.end(), isEmptyKey)) return 0;
    SqlStatement sql = statementOn("DELETE FROM ");
    return writeCondition(sql, row, allColumns) ? change(sql) : 0;
}

}  // namespace vireo
