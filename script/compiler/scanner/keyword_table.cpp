#include "script/compiler/scanner/keyword_table.h"

#include <algorithm>
#include <array>

#include "script/compiler/scanner/characters.h"

namespace vss {
namespace {

/// The token names in an open-addressed hash table.
class KeywordTable {
public:
    static KeywordTable ParseKeywordBuild() {
        KeywordTable table;
        for (size_t number = 0; number < tokenNames.size(); ++number) {
            table.slots[table.slotOf(tokenNames[number])] = static_cast<Token>(number);
            table.longestName = std::max(table.longestName, tokenNames[number].size());
        }
        return table;
    }

    std::optional<Token> find(std::string_view text) const {
        return text.size() > longestName ? std::nullopt : slots[slotOf(text)];
    }

private:
    static constexpr size_t slotCount = 800;
    static constexpr unsigned probeFactor = 263;
    static constexpr unsigned probeDivisor = 82;  // maps 16 bits onto the slots

    static uint16_t hashOf(std::string_view text) {
        auto hash = static_cast<unsigned>(text.size());
        unsigned shift = 0;
        for (char c : text) {
            hash += unsigned{static_cast<uint8_t>(upperAscii(c))} << shift;
            shift = (shift + 4) % 16;
        }
        return static_cast<uint16_t>(hash);
    }

    /// The slot that holds the name, or the free one where the search for it ends.
    size_t slotOf(std::string_view text) const {
        uint16_t hash = hashOf(text);
        size_t slot = hash % slotCount;
        while (slots[slot] && !sameLetters(nameOf(*slots[slot]), text)) {
            hash = static_cast<uint16_t>(hash * probeFactor + 1);
            slot = hash / probeDivisor;
        }
        return slot;
    }

    std::array<std::optional<Token>, slotCount> slots;
    size_t longestName = 0;
};

}  // namespace

std::optional<Token> ParseKeywordFind(std::string_view text) {
    static const KeywordTable table = KeywordTable::ParseKeywordBuild();
    return table.find(text);
}

int ParseIsKeyword(std::string_view text) {
    const std::optional<Token> token = ParseKeywordFind(text);
    return token ? numberOf(*token) : -1;
}

}  // namespace vss
