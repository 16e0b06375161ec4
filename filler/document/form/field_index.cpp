#include "filler/document/form/field_index.h"

#include "platform/system/code_page.h"

namespace vireo {
namespace {

constexpr uint16_t fieldIdLimit = 32766;

template <class Table, class Key>
FORMFIELD* lookUp(const Table& table, const Key& key) {
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : entry->second;
}

}  // namespace

FORMFIELD* FieldIndex::find(uint16_t id) const {
    return lookUp(fieldIdTable, id);
}

FORMFIELD* FieldIndex::find(std::string_view name) const {
    return lookUp(fieldNameTable, platform::toUpper(name));
}

void FieldIndex::add(FORMFIELD& field, uint16_t id, std::string_view name) {
    remove(field);
    const Keys& added = keys[&field] = {id, platform::toUpper(name)};
    fieldIdTable[id] = &field;
    if (!name.empty()) fieldNameTable[added.name] = &field;
}

void FieldIndex::remove(const FORMFIELD& field) {
    const auto entry = keys.extract(&field);
    if (!entry) return;
    const Keys& old = entry.mapped();
    if (lookUp(fieldNameTable, old.name) == &field) fieldNameTable.erase(old.name);
    if (find(old.id) != &field) return;
    fieldIdTable.erase(old.id);
    if (old.id > 0 && old.id < firstCandidate) firstCandidate = old.id;
}

void FieldIndex::reserveName(std::string_view name) {
    fieldNameTable.erase(platform::toUpper(name));
}

uint16_t FieldIndex::lowestFreeId() const {
    while (firstCandidate < fieldIdLimit && fieldIdTable.contains(firstCandidate)) ++firstCandidate;
    return firstCandidate < fieldIdLimit ? firstCandidate : 1;
}

}  // namespace vireo
