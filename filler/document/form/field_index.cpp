/*
 * Keeps two hash tables, by id and by name, in step with a record of the keys each field was added
 * under. Adding a field first removes its old keys, so a renamed field leaves no stale entry.
 */
#include "filler/document/form/field_index.h"

#include "filler/document/fields/form_field.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

constexpr uint16_t fieldIdLimit = 32766;

}  // namespace

FORMFIELD* FieldIndex::find(uint16_t id) const {
    return static_cast<FORMFIELD*>(fieldIdTable.getHash(id));
}

FORMFIELD* FieldIndex::find(std::string_view name) const {
    return static_cast<FORMFIELD*>(fieldNameTable.getHash(name));
}

void FieldIndex::add(FORMFIELD& field, uint16_t id, std::string_view name) {
    remove(field);
    const Keys& added = keys[&field] = {id, platform::toUpper(name)};
    fieldIdTable.putHash(id, &field);
    if (!name.empty()) fieldNameTable.putHash(added.name, &field);
}

void FieldIndex::remove(const FORMFIELD& field) {
    const auto entry = keys.extract(&field);
    if (!entry) return;
    const Keys& old = entry.mapped();
    // An entry is cleared only if it still leads to this field, since a later field may have taken
    // the same key.
    if (find(old.name) == &field) fieldNameTable.putHash(old.name, nullptr);
    if (find(old.id) != &field) return;
    fieldIdTable.putHash(old.id, nullptr);
    if (old.id > 0 && old.id < firstCandidate) firstCandidate = old.id;
}

void FieldIndex::reserveName(std::string_view name) {
    fieldNameTable.putHash(platform::toUpper(name), nullptr);
}

// With ids 1 to 3 taken the search stops at 4; removing the field with id 2 moves the start back
// to 2.
uint16_t FieldIndex::lowestFreeId() const {
    while (firstCandidate < fieldIdLimit && find(firstCandidate)) ++firstCandidate;
    return firstCandidate < fieldIdLimit ? firstCandidate : 1;
}

}  // namespace vireo
