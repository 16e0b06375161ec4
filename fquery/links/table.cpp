#include "fquery/links/table.h"

#include "fcore/object/containers/collect.h"
#include "fcore/object/file/records.h"
#include "fcore/object/strings/string.h"
#include "fquery/connection/connections.h"
#include "fquery/library/messages.h"
#include "fquery/links/bit_field.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag designerPosition = 622;
constexpr Tag tableName = 976;
constexpr Tag dataSource = 978;
constexpr Tag properties = 979;
constexpr Tag loginTimeout = 980;
constexpr Tag tableFlags = 981;
constexpr Tag attributes = 982;
}  // namespace tag

namespace bits {
constexpr BitField autocommit{0}, spareMode{1}, updateMode{2}, readOnly{3}, queryMode{4}, connectionOption{5};
constexpr BitField databaseType{6, 4}, isolation{10, 3};
/// Repeats the highest bit of the isolation.
constexpr BitField padding{13, 3};
}  // namespace bits

/// Where the designer shows a link. It is written for its sake, and never read.
constexpr int16_t designerX = 100, designerY = 40;

/// Each property is a list of two strings.
void writeProperties(File& file, const ConnectionProperties& properties) {
    file.write<uint16_t>(properties.size());
    for (const ConnectionProperty& property : properties) {
        String name(property.name), value(property.value);
        Collect pair(&name);
        pair.pushend(&value);
        newwriteObject(file, &pair);
    }
}

ConnectionProperties readProperties(File& file) {
    ConnectionProperties properties;
    for (size_t count = file.readCount(); count > 0 && !file.failed(); --count) {
        if (file.read<TypeId>() != type::collect) file.fail();
        const File::Extent record(file, file.getAttribLength());
        const std::vector<Owned<String>> pair = readList<String>(file);
        if (pair.size() == 2) {
            properties.push_back({pair[0]->getChars(), pair[1]->getChars()});
        } else {
            file.fail();
        }
    }
    return properties;
}

}  // namespace

DBTABLE::DBTABLE(const std::optional<DBOBJECTNAME>& name, DBQUERY* owner, std::string_view sourceName) : query(owner) {
    tableName = name.value_or(DBOBJECTNAME("", "", LOADDRCSTRING(DatabaseText::defaultTableName)));
    dataSource = sourceName;
}

Owned<Object> DBTABLE::copyObject() const {
    Owned<DBTABLE> copied = makeOwned<DBTABLE>();
    static_cast<TableLinkSettings&>(*copied) = *this;
    for (const Owned<DBATTRIBUTE>& attribute : attributes) copied->attributes.push_back(attribute->copyFor(&*copied));
    return copied;
}

DBATTRIBUTE* DBTABLE::GETLISTBOXITEM(int index) const {
    return index >= 0 && index < std::ssize(attributes) ? attributes[index].get() : nullptr;
}

int DBTABLE::GETLISTBOXITEMINDEX(const Object* object) const {
    for (int index = 0; index < std::ssize(attributes); ++index) {
        if (attributes[index].get() == object) return index;
    }
    return -1;
}

bool DBTABLE::OPENDATABASE() {
    if (database) return database->CONNECT();

    bool created = false;
    const Ref<DATABASE> shared = GETDATABASECONNECTION(dataSource.value_or(""), databaseType, properties, &created);
    if (created) shared->SETCONNECTPROPS(connection);
    if (!shared->CONNECT()) {
        if (created) forgetDatabase(*shared);
        return false;
    }
    if (created) SETCONNECTPROPERTIES(shared->properties);
    database = shared;
    return true;
}

const TypeInformation* DBTABLE::GETDATATYPEINFORMATION(SqlType sqlType) {
    return OPENDATABASE() ? database->GETDATATYPEINFORMATION(sqlType) : nullptr;
}

uint16_t DBTABLE::packedWord() const {
    return bits::autocommit.put(connection.autocommit) | bits::spareMode.put(spareMode) |
           bits::updateMode.put(updateMode) | bits::readOnly.put(connection.readOnly) | bits::queryMode.put(queryMode) |
           bits::connectionOption.put(connectionOption) | bits::databaseType.put(databaseType) |
           bits::isolation.put(connection.isolation) |
           bits::padding.put(connection.isolation >= Isolation::versioning ? ~0 : 0);
}

void DBTABLE::unpack(uint16_t word) {
    bits::autocommit.get(word, connection.autocommit);
    bits::spareMode.get(word, spareMode);
    bits::updateMode.get(word, updateMode);
    bits::readOnly.get(word, connection.readOnly);
    bits::queryMode.get(word, queryMode);
    bits::connectionOption.get(word, connectionOption);
    bits::databaseType.get(word, databaseType);
    bits::isolation.get(word, connection.isolation);
}

void DBTABLE::newwrite(File& file, uddword) const {
    if (tableName) file.writeAttrib(tag::tableName, [&] { tableName->WRITE(file); });
    file.writeOptionalStringAttrib(tag::dataSource, dataSource);
    file.writeAttrib(tag::properties,
                     [&] { writeProperties(file, sealedProperties(properties, dataSource.value_or(""))); });
    file.writeNumberAttrib<uint16_t>(tag::loginTimeout, connection.loginTimeout);
    file.writeNumberAttrib<uint16_t>(tag::tableFlags, packedWord());
    file.writeSmallAttrib(tag::designerPosition, [&] {
        file.write<int16_t>(designerX);
        file.write<int16_t>(designerY);
    });
    writeListAttrib(file, tag::attributes, attributes);
}

bool DBTABLE::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::tableName: tableName.emplace().READ(file); return true;
    case tag::dataSource: dataSource = file.readString(); return true;
    case tag::properties: properties = readProperties(file); return true;
    case tag::loginTimeout: connection.loginTimeout = file.read<uint16_t>(); return true;
    case tag::tableFlags: unpack(file.read<uint16_t>()); return true;
    case tag::attributes: attributes = readList<DBATTRIBUTE>(file); return true;
    default: return false;
    }
}

void DBTABLE::finishReading(File&) {
    for (const Owned<DBATTRIBUTE>& attribute : attributes) {
        attribute->table = this;
        if (attribute->LINKEDP()) fieldAccessors()._ADDATTRIBUTETOFIELDPROC(*attribute);
    }
}

Owned<Object> NEWDBTABLE() {
    return makeOwned<DBTABLE>();
}

}  // namespace vireo
