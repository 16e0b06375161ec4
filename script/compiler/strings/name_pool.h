#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vss {

constexpr size_t longestName = 40;

/// The offset of a text in a module's name pool. No text has the offset 0.
using NameOffset = uint16_t;

uint16_t NameHash(std::string_view text);
/// A name as symbols hold it: cut to longestName, with the letters a to z in upper case.
std::string canonicalName(std::string_view name);

/// The identifiers and string literals of one module, each stored once. It is saved as it lies in memory.
class NamePool {
public:
    static constexpr uint16_t endOfChain = 0xFFFF;
    using Buckets = std::array<uint16_t, 7>;

    NamePool();
    /// A pool read from a module file. Raises "Invalid module file" when its chains are damaged.
    NamePool(std::vector<char> bytes, const Buckets& buckets);

    /// The offset of exactly this text, which is added if need be. Raises "Out of string space" past 64 KB.
    NameOffset NameIntern(std::string_view text);
    /// Interns the canonical form of a name.
    NameOffset NameInternText(std::string_view name) { return NameIntern(canonicalName(name)); }
    std::optional<NameOffset> NameFind(std::string_view text) const;

    /// NUL-terminated, and valid until the next text is added. Raises "Invalid module file" for a bad offset.
    std::string_view text(NameOffset offset) const;

    const std::vector<char>& bytes() const { return block; }
    const Buckets& buckets() const { return heads; }

private:
    uint16_t word(size_t offset) const;
    void setWord(size_t offset, uint16_t value);
    /// Where the text stands in the index, or the free slot where it would go.
    size_t slotOf(std::string_view text) const;
    void index(NameOffset offset);

    std::vector<char> block;
    Buckets heads;
    /// The saved chains are few and long, so texts are found through this open-addressed table of their offsets,
    /// which holds the first of each chain's texts and 0 in a free slot. It is never saved.
    std::vector<NameOffset> slots;
    size_t indexed = 0;
};

}  // namespace vss
