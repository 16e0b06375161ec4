#include "filler/connect/routing/tracking_schema.h"

#include "fcore/object/file/file.h"

namespace vireo {
namespace {

namespace tag {
constexpr Tag oldColumns = 1072;
constexpr Tag fieldIds = 1073;
constexpr Tag dataSource = 1075;
constexpr Tag columns = 1076;
}  // namespace tag

uint32_t columnsOfOldByte(uint8_t byte) {
    using namespace trackingColumn;
    constexpr uint32_t byBit[] = {status, author, dateTime, formId, templateName};
    uint32_t columns = 0;
    for (size_t bit = 0; bit < std::size(byBit); ++bit) {
        if (byte >> bit & 1) columns |= byBit[bit];
    }
    return columns;
}

}  // namespace

void TRACKINGSCHEMA::newwrite(File& file, uddword) const {
    file.writeNumberAttrib<uint32_t>(tag::columns, columns);
    file.writeAttrib(tag::fieldIds, [&] {
        file.write<uint16_t>(fieldIds.size());
        for (const uint16_t id : fieldIds) file.write<uint16_t>(id);
    });
    file.writeOptionalStringAttrib(tag::dataSource, dataSource);
}

bool TRACKINGSCHEMA::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::oldColumns: columns = columnsOfOldByte(file.read<uint8_t>()); return true;
    case tag::columns: columns = file.read<uint32_t>(); return true;
    case tag::fieldIds:
        fieldIds.resize(file.readCount(sizeof(uint16_t)));
        for (uint16_t& id : fieldIds) id = file.read<uint16_t>();
        return true;
    case tag::dataSource: dataSource = file.readString(); return true;
    default: return false;
    }
}

}  // namespace vireo
