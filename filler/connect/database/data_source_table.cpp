/*
 * Fills a field's pick list from a database table and keeps the description of that source in the
 * form's file. GETPOSSIBILITYDATA drives the query: QUERYSOURCEVALUE connects and runs the text
 * from GETSQLSTATEMENT, and each record becomes a line to show and a value to take. The statement
 * and the reading of records both rely on valuePosition, so they have to agree on the order of the
 * columns. Files come in two forms, one with tagged attributes and an older one with a fixed
 * order.
 */
#include "filler/connect/database/data_source_table.h"

#include <algorithm>

#include "fcore/object/file/records.h"
#include "fcore/object/settings/help.h"
#include "fcore/object/strings/stream.h"
#include "fcore/object/strings/string.h"
#include "filler/document/host/application.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/database.h"
#include "filler/document/host/messages.h"
#include "fquery/connection/connections.h"

namespace vireo {
namespace {

namespace tag {
// newwrite and readAttrib share these numbers. With a changed number, readAttrib would no longer
// recognize the attribute in files already saved.
constexpr Tag sourceName = 1088;
constexpr Tag sourceTableName = 1089;
constexpr Tag valueColumn = 1090;
constexpr Tag displayColumns = 1091;
}  // namespace tag

std::string lineOf(const DBRECORD& record) {
    constexpr size_t columnWidth = 20;
    Stream line;
    for (size_t column = 0; column < record.count(); ++column) {
        // Columns are set at 0, 20, 40 and so on.
        line.tab(column * columnWidth);
        line.write(record.getValue(static_cast<int>(column)), false, false);
    }
    return line.getString();
}

}  // namespace

size_t DATASOURCETABLE::valuePosition() const {
    // When no shown column matches, this is the number of shown columns, which is just where
    // GETSQLSTATEMENT appends the value column. With Name and City shown, City gives 1 and Id
    // gives 2.
    return std::find(displayColumns.begin(), displayColumns.end(), valueColumn) - displayColumns.begin();
}

std::optional<SqlStatement> DATASOURCETABLE::GETSQLSTATEMENT() const {
    if (!table || !valueColumn || displayColumns.empty()) return std::nullopt;
    SqlStatement sql("SELECT ");
    // Compares addresses, not names, so a repeat of the first column's name still gets its comma.
    for (const std::string& column : displayColumns) sql.write(&column == &displayColumns[0] ? "" : ", ").name(column);
    // A value column that is already shown is not selected twice.
    if (valuePosition() == displayColumns.size()) sql.write(", ").name(*valueColumn);
    table->WRITE(sql.write(" FROM "));
    return sql.write(" ORDER BY ").name(displayColumns.front()).write(" ASC");
}

Records DATASOURCETABLE::QUERYSOURCEVALUE() {
    const WaitCursor wait(LOADRCSTRING(Msg::gettingSourceValue));
    // The connection is looked up once and then kept for later queries by this object.
    if (!database) database = GETDATABASECONNECTION(dataSource.value_or(""));
    const std::optional<SqlStatement> sql = GETSQLSTATEMENT();
    // An incomplete description ends here without any attempt to connect.
    return sql && database->CONNECT() ? database->EXECUTEODBCSQL(*sql, true).records : Records();
}

Possibilities DATASOURCETABLE::GETPOSSIBILITYDATA() {
    Possibilities entries;
    for (const Ref<DBRECORD>& record : QUERYSOURCEVALUE()) {
        entries.push_back({lineOf(*record), record->getValue(static_cast<int>(valuePosition()))});
    }
    return entries;
}

void DATASOURCETABLE::newwrite(File& file, uddword) const {
    file.writeOptionalStringAttrib(tag::sourceName, dataSource);
    // A missing table or an empty column list is left out of the file, and after reading the
    // member simply keeps its initial state.
    if (table) file.writeAttrib(tag::sourceTableName, [&] { table->WRITE(file); });
    file.writeOptionalStringAttrib(tag::valueColumn, valueColumn);
    if (!displayColumns.empty()) file.writeStringCollection(tag::displayColumns, displayColumns);
}

bool DATASOURCETABLE::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::sourceName: dataSource = file.readString(); return true;
    case tag::sourceTableName: table.emplace().READ(file); return true;
    case tag::valueColumn: valueColumn = file.readString(); return true;
    case tag::displayColumns: displayColumns = file.readStringCollection(); return true;
    // Tells the caller that the attribute is not one of this class and that nothing has been read.
    default: return false;
    }
}

// The older form has no tags, so the order of these reads is the format itself. The columns are
// appended, which counts on a newly made object.
void DATASOURCETABLE::read(File& file) {
    dataSource = readOldText(file);
    table.emplace().READ(file);
    valueColumn = readOldText(file);
    for (const Owned<String>& column : readOldListObject<String>(file)) displayColumns.push_back(column->getChars());
}

Owned<Object> NEWDATASOURCETABLE() {
    return makeOwned<DATASOURCETABLE>();
}

Possibilities sourcePossibilities(Object& source) {
    // The cast is unchecked: the caller must pass a DATASOURCETABLE.
    return static_cast<DATASOURCETABLE&>(source).GETPOSSIBILITYDATA();
}

}  // namespace vireo
