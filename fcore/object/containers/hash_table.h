#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fcore/object/core/object.h"

namespace vireo {

template <class Key>
struct BaseHashEntry {
    Key key;
    Object* value;
};
using StringHashEntry = BaseHashEntry<std::string>;
using IntHashEntry = BaseHashEntry<uint16_t>;

/// Maps keys to objects that it does not own, by open addressing. It grows without limit, and single entries are
/// never removed: put null to drop one.
template <class Entry, class KeyView>
class BaseHashTable : public Object {
public:
    /// A growth or a load of 0 takes the default.
    explicit BaseHashTable(size_t slotCount = 16, float growth = 0, float maxLoad = 0);

    /// Enters the key, or replaces the value of exactly that key.
    void putHash(KeyView key, Object* value);
    /// Null when the key is absent. Of text keys that differ only in case, the one put first answers for all.
    Object* getHash(KeyView key) const;

    size_t count() const { return entries.size(); }
    void clearHash();
    /// Deletes the values and empties the table.
    void deleteObjects();

private:
    /// The first slot of the key's probe chain that is empty or whose entry `matches`.
    template <class Matches>
    size_t probe(KeyView key, Matches matches) const;
    void grow();

    float growth;
    float maxLoad;
    /// In the order of their arrival, which growing therefore keeps in every probe chain.
    std::vector<Entry> entries;
    /// Indexes into `entries`.
    std::vector<std::optional<uint32_t>> slots;
};

extern template class BaseHashTable<StringHashEntry, std::string_view>;
extern template class BaseHashTable<IntHashEntry, uint16_t>;

class StringHashTable : public BaseHashTable<StringHashEntry, std::string_view> {
public:
    VIREO_OBJECT(type::stringHashTable);
    using BaseHashTable::BaseHashTable;
};

class IntHashTable : public BaseHashTable<IntHashEntry, uint16_t> {
public:
    VIREO_OBJECT(type::intHashTable);
    using BaseHashTable::BaseHashTable;
};

}  // namespace vireo
