#include "script/compiler/strings/name_pool.h"

#include <bit>
#include <cstring>

#include "script/compiler/scanner/characters.h"
#include "script/compiler/session/errors.h"

namespace vss {
namespace {

// An entry is the offset of the next entry of its bucket, the length, the text and a NUL, padded to an even size.
constexpr size_t lengthField = 2;
constexpr size_t textField = 4;
constexpr size_t largestPool = 65535;

constexpr size_t entrySize(size_t length) {
    return (textField + length + 2) & ~size_t(1);
}

}  // namespace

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
    for (const uint16_t head : heads) {
        size_t lowest = 0;
        for (size_t entry = head; entry != endOfChain; entry = word(entry)) {
            if (entry < lowest || entry + textField >= block.size()) raise(Error::invalidModuleFile);
            lowest = entry + entrySize(text(NameOffset(entry + textField)).size());
        }
    }
}

NameOffset NamePool::NameIntern(std::string_view text) {
    if (const auto known = NameFind(text)) return *known;
    const size_t entry = block.size();
    if (entry + entrySize(text.size()) > largestPool) raise(Error::outOfStringSpace);

    // The text may lie in the block itself.
    const std::string copy(text);
    block.resize(entry + entrySize(copy.size()));
    setWord(entry, endOfChain);
    setWord(entry + lengthField, uint16_t(copy.size()));
    copy.copy(&block[entry + textField], copy.size());

    uint16_t& head = heads[NameHash(copy) % heads.size()];
    if (head == endOfChain) {
        head = uint16_t(entry);
    } else {
        size_t last = head;
        while (word(last) != endOfChain) last = word(last);
        setWord(last, uint16_t(entry));
    }
    return NameOffset(entry + textField);
}

std::optional<NameOffset> NamePool::NameFind(std::string_view wanted) const {
    size_t entry = heads[NameHash(wanted) % heads.size()];
    while (entry != endOfChain) {
        const auto offset = NameOffset(entry + textField);
        if (text(offset) == wanted) return offset;
        const size_t next = word(entry);
        if (next <= entry) raise(Error::invalidModuleFile);
        entry = next;
    }
    return std::nullopt;
}

std::string_view NamePool::text(NameOffset offset) const {
    if (offset < textField || offset >= block.size()) raise(Error::invalidModuleFile);
    const size_t length = word(offset - textField + lengthField);
    if (offset + length >= block.size() || block[offset + length] != '\0') raise(Error::invalidModuleFile);
    return {&block[offset], length};
}

uint16_t NamePool::word(size_t offset) const {
    uint16_t value;
    std::memcpy(&value, &block[offset], sizeof value);
    return value;
}

void NamePool::setWord(size_t offset, uint16_t value) {
    std::memcpy(&block[offset], &value, sizeof value);
}

}  // namespace vss
