#include "fcore/object/containers/hash_table.h"

#include <algorithm>

#include "platform/system/code_page.h"

namespace vireo {
namespace {

constexpr float defaultGrowth = 2.0F;
constexpr float defaultMaxLoad = 0.8F;

size_t hashOf(uint16_t key) {
    return key;
}

// Not String::getHashIndex: that crowds names such as "Field1" to "Field8000" into a few hundred slots.
size_t hashOf(std::string_view key) {
    return std::hash<std::string>()(platform::toUpper(key));
}

bool answersFor(uint16_t stored, uint16_t wanted) {
    return stored == wanted;
}

bool answersFor(std::string_view stored, std::string_view wanted) {
    return platform::equalsIgnoringCase(stored, wanted);
}

}  // namespace

template <class Entry, class KeyView>
BaseHashTable<Entry, KeyView>::BaseHashTable(size_t slotCount, float growth, float maxLoad)
    : growth(growth > 0 ? growth : defaultGrowth),
      maxLoad(maxLoad > 0 ? maxLoad : defaultMaxLoad),
      slots(std::max<size_t>(slotCount, 1)) {}

template <class Entry, class KeyView>
template <class Matches>
size_t BaseHashTable<Entry, KeyView>::probe(KeyView key, Matches matches) const {
    size_t slot = hashOf(key) % slots.size();
    while (slots[slot] && !matches(entries[*slots[slot]].key)) slot = (slot + 1) % slots.size();
    return slot;
}

/// Also keeps one slot empty, which ends every probe.
template <class Entry, class KeyView>
void BaseHashTable<Entry, KeyView>::grow() {
    const auto size = static_cast<float>(slots.size());
    const size_t least = entries.size() + 2;
    if (static_cast<float>(entries.size()) <= maxLoad * size && slots.size() >= least) return;
    slots.assign(std::max(static_cast<size_t>(size * growth), least), std::nullopt);
    for (uint32_t index = 0; index < entries.size(); ++index) {
        slots[probe(entries[index].key, [](KeyView) { return false; })] = index;
    }
}

template <class Entry, class KeyView>
void BaseHashTable<Entry, KeyView>::putHash(KeyView key, Object* value) {
    grow();
    auto& slot = slots[probe(key, [&](KeyView stored) { return stored == key; })];
    if (slot) {
        entries[*slot].value = value;
    } else {
        slot = entries.size();
        entries.push_back({decltype(Entry::key)(key), value});
    }
}

template <class Entry, class KeyView>
Object* BaseHashTable<Entry, KeyView>::getHash(KeyView key) const {
    const auto& slot = slots[probe(key, [&](KeyView stored) { return answersFor(stored, key); })];
    return slot ? entries[*slot].value : nullptr;
}

template <class Entry, class KeyView>
void BaseHashTable<Entry, KeyView>::clearHash() {
    entries.clear();
    std::fill(slots.begin(), slots.end(), std::nullopt);
}

template <class Entry, class KeyView>
void BaseHashTable<Entry, KeyView>::deleteObjects() {
    for (const Entry& entry : entries) {
        if (entry.value) entry.value->deleteObject();
    }
    clearHash();
}

template class BaseHashTable<StringHashEntry, std::string_view>;
template class BaseHashTable<IntHashEntry, uint16_t>;

}  // namespace vireo
