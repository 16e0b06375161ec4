/*
 * Writes a row about a sent form into a database table, and saves and loads the description of
 * that row. WRITETODB first settles whether the table may be written, then connects, and builds
 * the statement last from the form's history, route position and fields. The event for the mail
 * must be in the history and routeStop must have moved on before that, because the names and the
 * stop are read from there.
 */
#include "filler/connect/routing/tracking_schema.h"

#include <bit>

#include "fcore/object/file/file.h"
#include "fcore/object/strings/stream.h"
#include "filler/connect/routing/route.h"
#include "filler/connect/routing/tracking_info.h"
#include "filler/connect/scripting/trust.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/messages.h"
#include "fquery/connection/connections.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag oldColumns = 1072;
constexpr Tag fieldIds = 1073;
constexpr Tag table = 1074;
constexpr Tag dataSource = 1075;
constexpr Tag columns = 1076;
}  // namespace tag

// The old byte has its own bit order, given by the position in byBit. For example 0x05 has bits 0
// and 2 set, which stand for status and dateTime, so the result is 0x08 | 0x02 = 0x0A.
uint32_t columnsOfOldByte(uint8_t byte) {
    using namespace trackingColumn;
    constexpr uint32_t byBit[] = {status, author, dateTime, formId, templateName};
    uint32_t columns = 0;
    for (size_t bit = 0; bit < std::size(byBit); ++bit) {
        if (byte >> bit & 1) columns |= byBit[bit];
    }
    return columns;
}

std::string formIdOf(const Form& form) {
    Stream text;
    // bit_cast compiles only while uniqueId has the size of a uddword.
    text.write(std::bit_cast<uddword>(form.uniqueId), false);
    return text.getString();
}

std::string now() {
    Stream text;
    makeRef<DateTimeValue>(currentDateTime())->printDBInternal(text, false);
    return text.getString();
}

/// The form is at its next stop already.
std::string stopJustLeft(const Form& form) {
    const ROUTE* route = templateRoute(form);
    if (!route) return "No Route";
    // At routeStop 3 the stop just left is 2. Below 1 there is no earlier entry to look up.
    if (form.routeStop < 1) return "Originator";
    return route->GETROUTESTOPNAME(form.routeStop - 1).value_or("Unknown RouteStopName");
}

struct TrackingValue {
    uint32_t bit;
    std::string_view column;
    std::string text;
};

// The order here is the order of the columns in the statement. It need not follow the bits, as
// each entry carries its own.
std::vector<TrackingValue> trackingValues(const Form& form) {
    using namespace trackingColumn;
    return {{formId, "FormID", formIdOf(form)},
            {dateTime, "DateTime", now()},
            {author, "Author", GETORIGINALAUTHOR(form).value_or("unknown author")},
            {status, "Status", "status"},
            {templateName, "Template", form.name.empty() ? "Unknown TemplateName" : form.name},
            {routeStop, "RouteStop", stopJustLeft(form)},
            {fromName, "FromName", GETFROMNAME(form).value_or("Unknown FromName")},
            {toName, "ToName", GETTONAME(form).value_or("Unknown ToName")}};
}

}  // namespace

SqlStatement TRACKINGSCHEMA::GETSQLSTATEMENT(const Form& form) const {
    std::vector<TrackingValue> values = trackingValues(form);
    std::erase_if(values, [&](const TrackingValue& value) { return !(columns & value.bit); });
    std::vector<const FORMFIELD*> fields;
    for (const uint16_t id : fieldIds) {
        // An id whose field the form lacks is dropped here, before either list is written, so
        // columns and values stay in step.
        if (const FORMFIELD* field = form.GETFIELD(id)) fields.push_back(field);
    }

    SqlStatement sql("INSERT INTO ");
    table.value_or(DBOBJECTNAME()).WRITE(sql);
    std::string_view separator;
    // Gives an empty separator for the first item and ", " for those after it, as the exchange
    // leaves the comma behind.
    const auto nextItem = [&]() -> SqlStatement& { return sql.write(std::exchange(separator, ", ")); };
    sql.write(" (");
    for (const TrackingValue& value : values) nextItem().name(value.column);
    for (const FORMFIELD* field : fields) nextItem().name(field->getScriptName().value_or(""));
    sql.write(") VALUES (");
    // Starts the second list afresh; otherwise it would open with a comma.
    separator = "";
    // Must run over the same two vectors in the same order as the names above, since SQL pairs
    // them by position. With the bits for formId and toName and no fields, the names are FormID
    // and ToName, followed by two values.
    for (const TrackingValue& value : values) nextItem().text(value.text);
    for (const FORMFIELD* field : fields) nextItem().value(field->value.get());
    return sql.write(")");
}

/// A route that travels with the form may name any table, whatever the template says.
bool TRACKINGSCHEMA::mayWrite(Form& form) const {
    const ROUTE* route = templateRoute(form);
    const TRACKINGSCHEMA* known = route ? route->trackingSchema.get() : nullptr;
    const bool sameAsTemplate =
        known && known->dataSource == dataSource && known->tableName() == tableName() && known->fieldIds == fieldIds;
    // The user is asked unless the schema matches the template's and the template may write. A
    // form without a route, or a route without a schema, therefore leads to the question.
    return (sameAsTemplate && templateMayWriteP(form)) || userAllowsWriting(form, dataSource.value_or(""), tableName());
}

void TRACKINGSCHEMA::WRITETODB(Form& form) {
    // Comes before the wait cursor and the connection, so a refusal costs nothing and the question
    // is not asked under a wait cursor.
    if (!mayWrite(form)) return;
    const WaitCursor wait(LOADRCSTRING(Msg::gettingSourceValue));
    // Made at the first write and kept for later ones.
    if (!connection) connection = GETDATABASECONNECTION(dataSource.value_or(""));
    if (connection->CONNECT()) connection->EXECUTEODBCSQL(GETSQLSTATEMENT(form), false);
}

void TRACKINGSCHEMA::newwrite(File& file, uddword) const {
    file.writeNumberAttrib<uint32_t>(tag::columns, columns);
    file.writeAttrib(tag::fieldIds, [&] {
        file.write<uint16_t>(fieldIds.size());
        for (const uint16_t id : fieldIds) file.write<uint16_t>(id);
    });
    if (table) file.writeAttrib(tag::table, [&] { table->WRITE(file); });
    file.writeOptionalStringAttrib(tag::dataSource, dataSource);
}

bool TRACKINGSCHEMA::readAttrib(File& file, Tag tag) {
    switch (tag) {
    // Files with the one-byte form are turned into the present bits here; newwrite saves them
    // under the other tag from then on.
    case tag::oldColumns: columns = columnsOfOldByte(file.read<uint8_t>()); return true;
    case tag::columns: columns = file.read<uint32_t>(); return true;
    case tag::fieldIds:
        // The count comes first and then the ids, as newwrite puts them.
        fieldIds.resize(file.readCount(sizeof(uint16_t)));
        for (uint16_t& id : fieldIds) id = file.read<uint16_t>();
        return true;
    case tag::table: table.emplace().READ(file); return true;
    case tag::dataSource: dataSource = file.readString(); return true;
    default: return false;
    }
}

}  // namespace vireo
