#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vireo {

class File;
class SqlStatement;

/// The name of a database table, in three parts that may each be absent.
class DBOBJECTNAME {
public:
    DBOBJECTNAME() = default;
    /// An empty text gives an absent part.
    DBOBJECTNAME(std::string_view qualifierText, std::string_view ownerText, std::string_view nameText);

    /// The file form, the same in both layouts: a byte that tells which parts follow, and those parts.
    void WRITE(File& file) const;
    void READ(File& file);
    /// The SQL form: the name part alone.
    void WRITE(SqlStatement& sql) const;

    /// -1, 0 or 1, by name, then owner, then (if asked) qualifier. A null `other` gives -1.
    int COMPARE(const DBOBJECTNAME* other, bool withQualifier) const;

    std::optional<std::string> qualifier, owner, name;
};

/// The entry that is the same in all parts, else in owner and name whatever their case, else in the name alone.
const DBOBJECTNAME* FINDDATABASENAME(const DBOBJECTNAME& wanted, std::span<const DBOBJECTNAME> names);

}  // namespace vireo
