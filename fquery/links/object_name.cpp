/*
 * Stores, orders and looks up table names of up to three parts. An absent part is distinct from an
 * empty one in files and comparisons, though the constructor turns empty texts into absent parts.
 */
#include "fquery/links/object_name.h"

#include <algorithm>

#include "fcore/object/file/file.h"
#include "fquery/sql/sql_statement.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

using Part = std::optional<std::string>;

// The bits run from name to qualifier, but the texts follow in the opposite order. A name with an
// owner and no qualifier is stored as byte 3, the owner, then the name.
enum Presence : uint8_t { hasName = 1, hasOwner = 2, hasQualifier = 4 };

Part partOf(std::string_view text) {
    return text.empty() ? std::nullopt : Part(text);
}

bool alike(const Part& a, const Part& b) {
    // When either part is absent, they are alike only if both are.
    return a && b ? platform::equalsIgnoringCase(*a, *b) : a == b;
}

}  // namespace

DBOBJECTNAME::DBOBJECTNAME(std::string_view qualifierText, std::string_view ownerText, std::string_view nameText)
    : qualifier(partOf(qualifierText)), owner(partOf(ownerText)), name(partOf(nameText)) {}

void DBOBJECTNAME::WRITE(File& file) const {
    file.write<uint8_t>((qualifier ? hasQualifier : 0) | (owner ? hasOwner : 0) | (name ? hasName : 0));
    for (const Part* part : {&qualifier, &owner, &name}) {
        if (*part) file.writeString(**part);
    }
}

void DBOBJECTNAME::READ(File& file) {
    const auto present = file.read<uint8_t>();
    const auto readPart = [&](Presence part) { return present & part ? Part(file.readString()) : std::nullopt; };
    qualifier = readPart(hasQualifier);
    owner = readPart(hasOwner);
    name = readPart(hasName);
}

void DBOBJECTNAME::WRITE(SqlStatement& sql) const {
    sql.name(name.value_or(""));
}

// Case counts here, and an absent part sorts before any present one.
int DBOBJECTNAME::COMPARE(const DBOBJECTNAME* other, bool withQualifier) const {
    if (!other) return -1;
    if (name != other->name) return name < other->name ? -1 : 1;
    if (owner != other->owner) return owner < other->owner ? -1 : 1;
    if (withQualifier && qualifier != other->qualifier) return qualifier < other->qualifier ? -1 : 1;
    return 0;
}

const DBOBJECTNAME* FINDDATABASENAME(const DBOBJECTNAME& wanted, std::span<const DBOBJECTNAME> names) {
    const auto first = [&](auto matches) {
        const auto found = std::find_if(names.begin(), names.end(), matches);
        return found == names.end() ? nullptr : &*found;
    };
    const auto sameName = [&](const DBOBJECTNAME& entry) { return alike(entry.name, wanted.name); };

    // Each looser match is tried over the whole list only after the stricter one fails. Wanting
    // owner `a`, name `T` among `b.T` and `A.t` finds the second, although the first has the same
    // name. The result points into `names`, and is null when no name matches.
    const DBOBJECTNAME* found = first([&](const DBOBJECTNAME& entry) { return wanted.COMPARE(&entry, true) == 0; });
    if (!found) found = first([&](const auto& entry) { return sameName(entry) && alike(entry.owner, wanted.owner); });
    return found ? found : first(sameName);
}

}  // namespace vireo
