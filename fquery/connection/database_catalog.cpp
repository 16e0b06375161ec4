// What a data source tells about itself.

#include <algorithm>

#include "fcore/object/strings/text.h"
#include "fcore/text/window/describe_window.h"
#include "fquery/connection/database.h"
#include "fquery/odbc/connection.h"
#include "fquery/odbc/statement.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

// The columns of the catalog's results.
enum ObjectColumn { qualifierColumn = 1, ownerColumn, tableColumn, columnNameColumn, dataTypeColumn };
// An enumerator without a value continues from the one before it, so prefixColumn is 4. The
// positions are those of ODBC's type listing. readType reads them in ascending order, which some
// drivers require for columns that are not bound.
enum TypeColumn { typeNameColumn = 1, precisionColumn = 3, prefixColumn, parametersColumn = 6, searchableColumn = 9 };

// A NULL stays nullopt, apart from an empty string; other text is converted from UTF-8.
std::optional<std::string> textAt(odbc::Statement& statement, int column) {
    const std::optional<std::string> text = statement.read(column);
    return text ? std::optional(platform::fromUtf8(*text)) : std::nullopt;
}

// A NULL reaches numericLiteral as empty text. Clamping comes before the cast because converting
// an out-of-range floating value to an integer is undefined: 3000000000 becomes 2147483647.
std::optional<int32_t> numberAt(odbc::Statement& statement, int column) {
    const std::optional<long double> number = numericLiteral(statement.read(column).value_or(""));
    if (!number) return std::nullopt;
    return static_cast<int32_t>(std::clamp<long double>(*number, INT32_MIN, INT32_MAX));
}

TypeInformation readType(odbc::Statement& statement) {
    TypeInformation found;
    found.name = platform::toLower(textAt(statement, typeNameColumn).value_or(""));
    // front() needs a non-empty string, hence the test. "VARCHAR" ends up as "Varchar".
    if (!found.name.empty()) found.name.front() = platform::toUpper(found.name.front());
    found.precision = numberAt(statement, precisionColumn).value_or(0);
    // A type counts as quoted when the source names a prefix for its literals, such as an
    // apostrophe; NULL and empty both mean none.
    found.quoted = !textAt(statement, prefixColumn).value_or("").empty();
    found.createParameters = textAt(statement, parametersColumn);
    found.searchable = numberAt(statement, searchableColumn).value_or(TypeInformation::unknownSearchability);
    return found;
}

std::vector<ResultColumn> listColumns(odbc::Connection& connection, const DBOBJECTNAME& table) {
    std::vector<ResultColumn> columns;
    odbc::Statement statement(connection);
    statement.listColumns(table);
    while (statement.BYPASSFETCHAROW()) {
        // The driver takes the table's name for a pattern, in which '_' is any character.
        if (!platform::equalsIgnoringCase(textAt(statement, tableColumn).value_or(""), table.name.value_or("")))
            continue;
        std::string name = textAt(statement, columnNameColumn).value_or("");
        const std::optional<int32_t> code = numberAt(statement, dataTypeColumn);
        // A row without a column name or a readable type code is dropped, so the result can be
        // shorter than the listing.
        if (!name.empty() && code) columns.push_back({std::move(name), odbc::sqlTypeOf(*code)});
    }
    return columns;
}

}  // namespace

// An empty result means either no connection or no named tables; the caller cannot tell which from
// the list.
std::vector<DBOBJECTNAME> DATABASE::FINDTABLENAMESFORSOURCE() {
    std::vector<DBOBJECTNAME> names;
    if (!requireConnection()) return names;
    odbc::Statement statement(*connection);
    statement.listTables();
    while (statement.BYPASSFETCHAROW()) {
        DBOBJECTNAME table;
        table.qualifier = textAt(statement, qualifierColumn);
        table.owner = textAt(statement, ownerColumn);
        table.name = textAt(statement, tableColumn);
        if (table.name) names.push_back(std::move(table));
    }
    // Only a negative result puts a before b, so equal names give false both ways, as std::sort
    // demands.
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.COMPARE(&b, true) < 0; });
    return names;
}

std::vector<ResultColumn> DATABASE::columnsOf(const DBOBJECTNAME& table) {
    if (!requireConnection()) return {};
    std::vector<ResultColumn> columns = listColumns(*connection, table);
    if (!columns.empty()) return columns;
    // A server may have changed the case of a name that was given to it bare.
    const std::vector<DBOBJECTNAME> tables = FINDTABLENAMESFORSOURCE();
    // The tables stay in a local variable because the pointer found may refer to one of them and
    // is used after this call.
    const DBOBJECTNAME* listed = FINDDATABASENAME(table, tables);
    return listed ? listColumns(*connection, *listed) : columns;
}

std::vector<std::string> DATABASE::GETDBTABLEATTRIBUTENAMES(const DBOBJECTNAME& table) {
    std::vector<std::string> names;
    for (const ResultColumn& column : columnsOf(table)) names.push_back(column.name);
    return names;
}

// An exact match ends the search; otherwise the last match in another case wins. With columns "ID"
// and "Id", asking for "ID" gives the type of the first, and "id" that of the second.
std::optional<SqlType> DATABASE::GETCOLUMNATTRIBUTES(const DBOBJECTNAME& table, std::string_view column) {
    std::optional<SqlType> inAnotherCase;
    for (const ResultColumn& listed : columnsOf(table)) {
        if (listed.name == column) return listed.sqlType;
        if (platform::equalsIgnoringCase(listed.name, column)) inAnotherCase = listed.sqlType;
    }
    return inAnotherCase;
}

// The pointer refers to an entry of knownTypes, so the caller must not delete it. The cache is
// consulted first, which lets a known type be answered without a connection.
const TypeInformation* DATABASE::GETDATATYPEINFORMATION(SqlType sqlType) {
    if (const auto known = knownTypes.find(sqlType); known != knownTypes.end()) return &known->second;
    if (!requireConnection()) return nullptr;
    odbc::Statement statement(*connection);
    // A failed request stores nothing, so the next call asks again.
    if (!statement.listTypes(sqlType)) return nullptr;
    // Only the first row is used. When there is none, an empty TypeInformation is stored, so the
    // source is not asked again and the caller gets a non-null pointer.
    return &(knownTypes[sqlType] = statement.BYPASSFETCHAROW() ? readType(statement) : TypeInformation{});
}

void DATABASE::DESCRIBECONNECTION() {
    using odbc::Info;
    // Both helpers dereference the connection, so they may run only after CONNECT() has succeeded.
    // An item without an answer adds no line.
    const auto describeText = [this](std::string_view line, Info item) {
        if (const auto text = connection->text(item)) addDescribeLine(fillIn(line, platform::fromUtf8(*text)));
    };
    const auto describeNumber = [this](std::string_view line, Info item) {
        if (const auto number = connection->number(item)) addDescribeLine(fillIn(line, *number));
    };

    addDescribeLine("****************");
    addDescribeLine(fillIn("Description of Database %s", dataSource));
    if (CONNECT()) {
        describeText("DBName %s", Info::databaseName);
        describeText("DBMS Name %s", Info::dbmsName);
        describeText("DBMS Ver %s", Info::dbmsVersion);
        describeText("User Name %s", Info::userName);
        describeNumber("Max Table Name Length %d", Info::maximumTableNameLength);
        describeNumber("Max Column Name Length %d", Info::maximumColumnNameLength);
        if (const auto joins = connection->text(Info::outerJoins)) {
            // ODBC answers this item with "Y" or "N"; anything but a Y counts as no support.
            const bool supported = platform::equalsIgnoringCase(*joins, "Y");
            addDescribeLine(supported ? "Supports Outer Joins" : "Does NOT Support Outer Joins");
        }
    } else {
        addDescribeLine("Unable to Connect!");
    }
    showDescription();
}

}  // namespace vireo
