/*
 * Turns the description of a database link into a table of the form's query. The chained calls
 * only collect columns and changes; addTo does the work and needs a form that already has its
 * fields. pickedFrom stands apart from this and gives a single field its choices from a table.
 */
#include "samples/link_design.h"

#include <stdexcept>

#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "filler/connect/database/data_source_table.h"
#include "filler/connect/database/field_links.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/form/form.h"
#include "fquery/links/query.h"

namespace vireo::samples {
namespace {

// A number field becomes integer or double precision by its format, and a date or time field
// becomes a date. Text falls through to varChar, and so does a column without a field.
SqlType typeSuiting(const FORMFIELD* field) {
    const Restriction* restriction = field ? field->restriction.get() : nullptr;
    if (const auto* number = as<NumberRestrict>(restriction)) {
        return number->format() == NumberRestrictType::integer ? SqlType::integer : SqlType::doublePrecision;
    }
    return as<DateTimeRestrict>(restriction) ? SqlType::date : SqlType::varChar;
}

}  // namespace

Link& Link::column(std::string name, std::string field, std::optional<SqlType> type) {
    columns.push_back({std::move(name), std::move(field), type});
    return *this;
}

Link& Link::key(std::string name, std::string field, std::optional<SqlType> type) {
    // column() has just appended the entry, so back() is the one to mark.
    column(std::move(name), std::move(field), type).columns.back().key = true;
    return *this;
}

Link& Link::rows(int count) {
    runLength = count;
    return *this;
}

Link& Link::lookUpOnly() {
    return with([](DBTABLE& table) { table.updateMode = false; });
}

Link& Link::property(std::string name, std::string value) {
    return with([=](DBTABLE& table) { table.properties.push_back({name, value}); });
}

Link& Link::with(std::function<void(DBTABLE&)> change) {
    changes.push_back(std::move(change));
    return *this;
}

void Link::addTo(Form& form) const {
    // All links of a form share one query, which the first of them creates.
    if (!form.dbQuery) form.dbQuery = NEWDBQUERY();
    auto& query = static_cast<DBQUERY&>(*form.dbQuery);
    DBTABLE& table = *query.tables.emplace_back(makeOwned<DBTABLE>(DBOBJECTNAME("", "", tableName), &query, source));

    for (const LinkedColumn& design : columns) {
        FORMFIELD* field = design.field.empty() ? nullptr : form.FINDFIELD(design.field);
        // An empty field name is allowed: the column still gets its attribute and so keeps its
        // place in the table's order. Only a name that the form does not know is an error.
        if (!field && !design.field.empty()) throw std::runtime_error("No field to link is called " + design.field);
        DBATTRIBUTE& attribute = *table.attributes.emplace_back(makeOwned<DBATTRIBUTE>(&table, design.name));
        attribute.key = design.key;
        attribute.sqlType = design.type.value_or(typeSuiting(field));
        // With rows(12), Items_A2 gets 12 and a plain field such as OrderNumber gets 1.
        attribute.rowCount = typep(field, type::tableField) ? runLength : 1;
        if (field) linkToField(attribute, *field);
    }
    // The changes run once all columns are there, and before the attributes are added to their
    // fields, so they can still alter either the table or its columns.
    for (const auto& change : changes) change(table);
    for (const Owned<DBATTRIBUTE>& attribute : table.attributes) ADDATTRIBUTETOFIELDS(*attribute);
}

Field pickedFrom(Field field, std::string dataSource, std::string table, std::string valueColumn,
                 std::vector<std::string> displayColumns) {
    const SourceColumns source{dataSource, DBOBJECTNAME("", "", table), valueColumn, std::move(displayColumns)};
    // Keeps the finishing step that the field already had and runs it last, so it finds the table
    // source in place and can adjust it.
    return field.with([source, earlier = field.finish](FORMFIELD& built) {
        built.dataSourceKind = DataSourceKind::table;
        built.sourceValues.reset();
        built.sourceTable = makeOwned<DATASOURCETABLE>(source);
        built.lookUpOnEdit = !built.GETLISTBOX();
        if (earlier) earlier(built);
    });
}

}  // namespace vireo::samples
