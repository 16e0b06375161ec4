#pragma once

#include <optional>
#include <string>
#include <vector>

#include "filler/document/fields/possibility.h"
#include "filler/document/form/type_ids.h"
#include "fquery/connection/database.h"

namespace vireo {

/// Where a field's choices stand in a database.
struct SourceColumns {
    std::optional<std::string> dataSource;
    std::optional<DBOBJECTNAME> table;
    /// The column whose value the field takes.
    std::optional<std::string> valueColumn;
    /// The columns that the list shows. It is sorted by the first.
    std::vector<std::string> displayColumns;
};

/// A field's pick list in a database table.
class DATASOURCETABLE : public Object, public SourceColumns {
public:
    VIREO_OBJECT(type::dataSourceTable);

    explicit DATASOURCETABLE(SourceColumns source = {}) : SourceColumns(std::move(source)) {}

    /// The copy has no connection yet.
    Owned<Object> copyObject() const override { return makeOwned<DATASOURCETABLE>(SourceColumns(*this)); }

    /// Nothing unless the table and both kinds of column are named.
    std::optional<SqlStatement> GETSQLSTATEMENT() const;
    /// One entry for each record; none after an error, which the user has been shown.
    Possibilities GETPOSSIBILITYDATA();

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

private:
    Records QUERYSOURCEVALUE();
    /// Where the statement's records have the value: among the shown columns, or behind them.
    size_t valuePosition() const;

    Ref<DATABASE> database;
};

Owned<Object> NEWDATASOURCETABLE();

}  // namespace vireo
