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
enum TypeColumn { typeNameColumn = 1, precisionColumn = 3, prefixColumn, parametersColumn = 6, searchableColumn = 9 };

std::optional<std::string> textAt(odbc::Statement& statement, int column) {
    const std::optional<std::string> text = statement.read(column);
    return text ? std::optional(platform::fromUtf8(*text)) : std::nullopt;
}

std::optional<int32_t> numberAt(odbc::Statement& statement, int column) {
    const std::optional<long double> number = numericLiteral(statement.read(column).value_or(""));
    if (!number) return std::nullopt;
    return static_cast<int32_t>(std::clamp<long double>(*number, INT32_MIN, INT32_MAX));
}

TypeInformation readType(odbc::Statement& statement) {
    TypeInformation found;
    found.name = platform::toLower(textAt(statement, typeNameColumn).value_or(""));
    if (!found.name.empty()) found.name.front() = platform::toUpper(found.name.front());
    found.precision = numberAt(statement, precisionColumn).value_or(0);
    found.quoted = !textAt(statement, prefixColumn).value_or("").empty();
    found.createParameters = textAt(statement, parametersColumn);
    found.searchable = numberAt(statement, searchableColumn).value_or(TypeInformation::unknownSearchability);
    return found;
}

}  // namespace

std::vector<DBOBJECTNAME> DATABASE::FINDTABLENAMESFORSOURCE() {
    std::vector<DBOBJECTNAME> names;
    if (!requireConnection()) return names;
    odbc::Statement statement(*connection);
    statement.listTables();
    while (statement.fetch()) {
        DBOBJECTNAME table;
        table.qualifier = textAt(statement, qualifierColumn);
        table.owner = textAt(statement, ownerColumn);
        table.name = textAt(statement, tableColumn);
        if (table.name) names.push_back(std::move(table));
    }
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.COMPARE(&b, true) < 0; });
    return names;
}

std::vector<std::string> DATABASE::GETDBTABLEATTRIBUTENAMES(const DBOBJECTNAME& table) {
    std::vector<std::string> names;
    if (!requireConnection()) return names;
    odbc::Statement statement(*connection);
    statement.listColumns(table, std::nullopt);
    while (statement.fetch()) {
        std::string name = textAt(statement, columnNameColumn).value_or("");
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::optional<SqlType> DATABASE::GETCOLUMNATTRIBUTES(const DBOBJECTNAME& table, std::string_view column) {
    if (!requireConnection()) return std::nullopt;
    odbc::Statement statement(*connection);
    statement.listColumns(table, std::string(column));
    const std::optional<int32_t> code = statement.fetch() ? numberAt(statement, dataTypeColumn) : std::nullopt;
    return code ? std::optional(static_cast<SqlType>(*code)) : std::nullopt;
}

const TypeInformation* DATABASE::GETDATATYPEINFORMATION(SqlType sqlType) {
    if (const auto known = knownTypes.find(sqlType); known != knownTypes.end()) return &known->second;
    if (!requireConnection()) return nullptr;
    odbc::Statement statement(*connection);
    if (!statement.listTypes(sqlType)) return nullptr;
    return &(knownTypes[sqlType] = statement.fetch() ? readType(statement) : TypeInformation{});
}

void DATABASE::DESCRIBECONNECTION() {
    using odbc::Info;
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
            const bool supported = platform::equalsIgnoringCase(*joins, "Y");
            addDescribeLine(supported ? "Supports Outer Joins" : "Does NOT Support Outer Joins");
        }
    } else {
        addDescribeLine("Unable to Connect!");
    }
    showDescription();
}

}  // namespace vireo
