/*
 * Copies, saves and loads a form's query with the tables it owns. Each table points back to its
 * query without owning it, so both copying and loading have to set that pointer anew.
 */
#include "fquery/links/query.h"

#include "fcore/object/file/records.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag queryName = 968;
constexpr Tag queryText = 970;
constexpr Tag tables = 971;
}  // namespace tag

}  // namespace

Owned<Object> DBQUERY::copyObject() const {
    Owned<DBQUERY> copied = makeOwned<DBQUERY>();
    copied->name = name;
    copied->text = text;
    // The pointer must lead to the copy, or the new tables would refer to the original and dangle
    // once it goes. Returning `copied` moves only the ownership; the object stays at its address.
    for (const Owned<DBTABLE>& table : tables) copied->tables.emplace_back(copy(table.get()))->query = copied.get();
    return copied;
}

void DBQUERY::newwrite(File& file, uddword) const {
    file.writeOptionalStringAttrib(tag::queryName, name);
    file.writeOptionalStringAttrib(tag::queryText, text);
    writeListAttrib(file, tag::tables, tables);
}

bool DBQUERY::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::queryName: name = file.readString(); return true;
    case tag::queryText: text = file.readString(); return true;
    case tag::tables:
        tables = readList<DBTABLE>(file);
        for (const Owned<DBTABLE>& table : tables) table->query = this;
        return true;
    default: return false;
    }
}

Owned<Object> NEWDBQUERY() {
    return makeOwned<DBQUERY>();
}

}  // namespace vireo
