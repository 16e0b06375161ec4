/*
 * Stores each name once in a single block of bytes and hands out 16-bit offsets to the texts. Two
 * structures lead into the block: the bucket chains, linked through the entries themselves, and a
 * hash table of slots that is rebuilt on loading and answers the searches. NameIntern has to keep
 * both up to date. Offsets stay valid as the block grows, but views from text() do not.
 */
#include "script/compiler/strings/name_pool.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <utility>

#include "script/compiler/scanner/characters.h"
#include "script/compiler/session/errors.h"

namespace vss {
namespace {

// An entry is the offset of the next entry of its bucket, the length, the text and a NUL, padded to an even size.
constexpr size_t lengthField = 2;
constexpr size_t textField = 4;
constexpr size_t largestPool = 65535;
// A power of two, which doubling preserves; slotOf needs this to use size - 1 as a mask.
constexpr size_t fewestSlots = 64;

constexpr size_t entrySize(size_t length) {
    // Adding 2 and clearing the low bit covers the NUL and rounds up: length 3 takes 8 bytes,
    // length 4 takes 10.
    return (textField + length + 2) & ~size_t(1);
}

}  // namespace

// The constructor indexes just those names whose stored bucket agrees with this hash, so changing
// it would hide names in existing pools.
uint16_t NameHash(std::string_view text) {
    uint16_t hash = 0;
    for (const char c : text) hash = std::rotl(hash, 1) ^ uint8_t(c);
    return hash;
}

std::string canonicalName(std::string_view name) {
    return upperAscii(name.substr(0, longestName));
}

NamePool::NamePool() {
    heads.fill(endOfChain);
}

NamePool::NamePool(std::vector<char> bytes, const Buckets& buckets) : block(std::move(bytes)), heads(buckets) {
    // Entries are only ever appended, so each chain ascends and none overlaps the one before it.
    for (size_t bucket = 0; bucket < heads.size(); ++bucket) {
        // Each entry must start at or past the end of the one before, so a chain that loops back
        // raises an error instead of running forever.
        size_t lowest = 0;
        for (size_t entry = heads[bucket]; entry != endOfChain; entry = word(entry)) {
            if (entry < lowest || entry + textField >= block.size()) raise(Error::invalidModuleFile);
            const auto offset = NameOffset(entry + textField);
            const std::string_view found = text(offset);
            lowest = entry + entrySize(found.size());
            // A search walks only the chain of the text's own bucket, and stops at the first of equal texts.
            if (NameHash(found) % heads.size() == bucket && !NameFind(found)) index(offset);
        }
    }
}

NameOffset NamePool::NameIntern(std::string_view text) {
    if (const auto known = NameFind(text)) return *known;
    const size_t entry = block.size();
    if (entry + entrySize(text.size()) > largestPool) raise(Error::outOfStringSpace);

    // The text may lie in the block itself.
    const std::string copy(text);
    // The new bytes are zero, which supplies the closing NUL that text() checks for.
    block.resize(entry + entrySize(copy.size()));
    setWord(entry, endOfChain);
    setWord(entry + lengthField, uint16_t(copy.size()));
    copy.copy(&block[entry + textField], copy.size());

    uint16_t& head = heads[NameHash(copy) % heads.size()];
    if (head == endOfChain) {
        head = uint16_t(entry);
    } else {
        // The entry goes to the end of its chain, as the constructor accepts ascending chains
        // only.
        size_t last = head;
        while (word(last) != endOfChain) last = word(last);
        setWord(last, uint16_t(entry));
    }
    index(NameOffset(entry + textField));
    return NameOffset(entry + textField);
}

std::optional<NameOffset> NamePool::NameFind(std::string_view wanted) const {
    if (slots.empty()) return std::nullopt;
    const NameOffset found = slots[slotOf(wanted)];
    // Zero marks a free slot; no text can have that offset, since the first lies at textField.
    return found ? std::optional(found) : std::nullopt;
}

size_t NamePool::slotOf(std::string_view wanted) const {
    // Callers make sure that slots is not empty. index() keeps at least half of them free, so the
    // probe comes to an end.
    const size_t mask = slots.size() - 1;
    size_t slot = std::hash<std::string_view>()(wanted) & mask;
    while (slots[slot] && text(slots[slot]) != wanted) slot = (slot + 1) & mask;
    return slot;
}

void NamePool::index(NameOffset offset) {
    // 64 slots hold 32 names; the 33rd doubles them, and all names are placed anew because the
    // mask has changed.
    if (2 * (indexed + 1) > slots.size()) {
        std::vector<NameOffset> kept =
            std::exchange(slots, std::vector<NameOffset>(std::max(fewestSlots, 2 * slots.size())));
        for (const NameOffset each : kept) {
            if (each) slots[slotOf(text(each))] = each;
        }
    }
    slots[slotOf(text(offset))] = offset;
    ++indexed;
}

std::string_view NamePool::text(NameOffset offset) const {
    // Offsets can come from a loaded module, so the length field, the extent and the NUL are
    // checked before a view is made.
    if (offset < textField || offset >= block.size()) raise(Error::invalidModuleFile);
    const size_t length = word(offset - textField + lengthField);
    if (offset + length >= block.size() || block[offset + length] != '\0') raise(Error::invalidModuleFile);
    return {&block[offset], length};
}

uint16_t NamePool::word(size_t offset) const {
    uint16_t value;
    // Copied bytewise, since an offset need not be aligned for a 16-bit read.
    std::memcpy(&value, &block[offset], sizeof value);
    return value;
}

void NamePool::setWord(size_t offset, uint16_t value) {
    std::memcpy(&block[offset], &value, sizeof value);
}

}  // namespace vss
