#pragma once

// The words in which a template's links to databases are described:
//
//     form.link(Link("Stock", "items").key("code", "Item").column("price", "Price").lookUpOnly())

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fquery/connection/properties.h"
#include "fquery/sql/sql_types.h"
#include "samples/field_design.h"

namespace vireo {
class DBTABLE;
class Form;
}  // namespace vireo

namespace vireo::samples {

/// The link to one table. Its columns must be named in the table's own order, from the first on.
class Link {
public:
    Link(std::string dataSource, std::string table) : source(std::move(dataSource)), tableName(std::move(table)) {}

    /// A field that is a table cell, such as "Items_A2", starts a run of cells. Without a field the column is not
    /// linked. Without a type it gets the one that suits the field.
    Link& column(std::string name, std::string field = {}, std::optional<SqlType> type = {});
    Link& key(std::string name, std::string field, std::optional<SqlType> type = {});
    /// How long the runs are.
    Link& rows(int count);
    /// Saving the form writes nothing to the table.
    Link& lookUpOnly();
    /// Such as "UID". A "PWD" is sealed for the user who writes the template.
    Link& property(std::string name, std::string value);
    /// Changes the finished link in any other way.
    Link& with(std::function<void(DBTABLE&)> change);

    /// Throws std::runtime_error when the form lacks one of the fields.
    void addTo(Form& form) const;

private:
    struct LinkedColumn {
        std::string name;
        std::string field;
        std::optional<SqlType> type;
        bool key = false;
    };

    std::string source;
    std::string tableName;
    std::vector<LinkedColumn> columns;
    int runLength = 1;
    std::vector<std::function<void(DBTABLE&)>> changes;
};

/// Gives the field its choices from a table: a list or a combo box holds them, any other field offers them when its
/// edit starts.
Field pickedFrom(Field field, std::string dataSource, std::string table, std::string valueColumn,
                 std::vector<std::string> displayColumns);

}  // namespace vireo::samples
