/*
 * Copies a column's link, writes it into SQL, and saves and loads it as tagged attributes.
 * `newwrite` and `readAttrib` must agree on the tag and number width of each setting, and
 * `packedWord` and `unpack` on the bits. The linked field is opaque here, so copying it, finding
 * it and asking for its id go through the program's field accessors, which must be set by then.
 */
#include "fquery/links/attribute.h"

#include "fcore/object/file/file.h"
#include "fquery/links/bit_field.h"
#include "fquery/links/table.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag columnName = 992;
constexpr Tag sqlType = 993;
constexpr Tag length = 994;
constexpr Tag attributeFlags = 995;
constexpr Tag keyByte = 996;
constexpr Tag runsAcross = 997;
constexpr Tag rowCount = 998;
constexpr Tag linkedField = 999;
}  // namespace tag

namespace bits {
// Bits 3 and 10 belong to no setting and are written as 0. The default settings pack to 32 + (15
// << 6) + (15 << 11) = 31712. Moving a field would misread the words in existing files.
constexpr BitField key{0}, sortOrder{1, 2}, spareOption{4}, spareOption2{5}, precisionHigh{6, 4}, precisionLow{11, 4};
}

}  // namespace

DBATTRIBUTE::DBATTRIBUTE(DBTABLE* owner, std::string_view column) : table(owner) {
    columnName = column;
}

Owned<DBATTRIBUTE> DBATTRIBUTE::copyFor(DBTABLE* owner) const {
    Owned<DBATTRIBUTE> copied = makeOwned<DBATTRIBUTE>();
    // Assigns the base part only, since the field is held by a unique_ptr and cannot be copied.
    // The accessor links the copy afterwards, when its settings and table are already in place.
    static_cast<AttributeSettings&>(*copied) = *this;
    copied->table = owner;
    if (linkedField) fieldAccessors()._COPYFIELDLINKFIELDPROC(*copied, *linkedField);
    return copied;
}

void DBATTRIBUTE::PRINTQUERYSQL(SqlStatement& sql, bool withCorrelation) const {
    if (withCorrelation && table && table->correlationName) sql.name(*table->correlationName).write(".");
    sql.name(name());
}

void DBATTRIBUTE::QUERYSORT(SqlStatement& sql) const {
    // A 3 from a file gets past this test and matches neither direction below, which gives ORDER
    // BY with the bare column name.
    if (sortOrder == SortOrder::none) return;
    sql.write(" ORDER BY ").name(name());
    if (sortOrder == SortOrder::ascending) sql.write(" ASC");
    if (sortOrder == SortOrder::descending) sql.write(" DESC");
}

uint16_t DBATTRIBUTE::packedWord() const {
    return bits::key.put(key) | bits::sortOrder.put(sortOrder) | bits::spareOption.put(spareOption) |
           bits::spareOption2.put(spareOption2) | bits::precisionHigh.put(precisionHigh) |
           bits::precisionLow.put(precisionLow);
}

void DBATTRIBUTE::unpack(uint16_t word) {
    bits::key.get(word, key);
    bits::sortOrder.get(word, sortOrder);
    bits::spareOption.get(word, spareOption);
    bits::spareOption2.get(word, spareOption2);
    bits::precisionHigh.get(word, precisionHigh);
    bits::precisionLow.get(word, precisionLow);
}

void DBATTRIBUTE::newwrite(File& file, uddword) const {
    file.writeOptionalStringAttrib(tag::columnName, columnName);
    file.writeNumberAttrib<int16_t>(tag::sqlType, sqlType);
    file.writeNumberAttrib<uint16_t>(tag::length, length);
    file.writeNumberAttrib<uint16_t>(tag::attributeFlags, packedWord());
    // Without this tag a newly made column keeps its default of 0 when it is read.
    if (key) file.writeNumberAttrib<uint8_t>(tag::keyByte, keyByte);
    // The tag's presence is the whole value: it has no content, and reading it sets true.
    if (runsAcross) file.writeSmallAttrib(tag::runsAcross, [] {});
    file.writeNumberAttrib<uint16_t>(tag::rowCount, rowCount);
    if (linkedField) file.writeNumberAttrib<uint32_t>(tag::linkedField, fieldAccessors()._GETFIELDID(*linkedField));
}

bool DBATTRIBUTE::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::columnName: columnName = file.readString(); return true;
    case tag::sqlType: sqlType = SqlType{file.read<int16_t>()}; return true;
    case tag::length: length = file.read<uint16_t>(); return true;
    case tag::attributeFlags: unpack(file.read<uint16_t>()); return true;
    case tag::keyByte: keyByte = file.read<uint8_t>(); return true;
    case tag::runsAcross: runsAcross = true; return true;
    case tag::rowCount: rowCount = file.read<uint16_t>(); return true;
    case tag::linkedField:
        // An id of 0 stands for no field and is not looked up. The lookup may also find none,
        // which leaves the column unlinked.
        if (const auto id = file.read<uint32_t>()) linkedField = fieldAccessors()._GETMATCHINGFIELD(id);
        return true;
    default: return false;
    }
}

Owned<Object> NEWDBATTRIBUTE() {
    return makeOwned<DBATTRIBUTE>();
}

}  // namespace vireo
