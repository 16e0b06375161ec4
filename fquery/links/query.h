#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fquery/links/table.h"

namespace vireo {

/// All of a form's links to database tables.
class DBQUERY : public Object {
public:
    VIREO_OBJECT(type::dbQuery);

    DBQUERY() = default;
    explicit DBQUERY(std::string_view queryText) : name("Query"), text(queryText) {}

    Owned<Object> copyObject() const override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;

    std::optional<std::string> name;
    std::optional<std::string> text;
    /// None is null.
    std::vector<Owned<DBTABLE>> tables;
};

Owned<Object> NEWDBQUERY();

}  // namespace vireo
