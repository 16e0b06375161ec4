#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "fcore/object/containers/hash_table.h"

namespace vireo {

class FORMFIELD;

/// Finds a form's fields by id and by name, in any case, in constant time. Of two fields with the same id or name
/// the one added later is found.
class FieldIndex {
public:
    FORMFIELD* find(uint16_t id) const;
    FORMFIELD* find(std::string_view name) const;

    /// Takes the place of what the field was added under before.
    void add(FORMFIELD& field, uint16_t id, std::string_view name);
    void remove(const FORMFIELD& field);
    /// Gives the name to something that is no field.
    void reserveName(std::string_view name);

    /// From 1 up; 1 when all are taken.
    uint16_t lowestFreeId() const;

private:
    struct Keys {
        uint16_t id;
        std::string name;
    };

    IntHashTable fieldIdTable;
    /// The names are in capitals, so that a name in another case replaces the entry.
    StringHashTable fieldNameTable;
    std::unordered_map<const FORMFIELD*, Keys> keys;
    /// Every id below this one is taken.
    mutable uint16_t firstCandidate = 1;
};

}  // namespace vireo
