#include "platform/archive/decompression.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/archive/bit_reader.h"

namespace platform {
namespace {

constexpr unsigned literalCount = 256;
constexpr unsigned shortestMatch = 3;
constexpr unsigned longestCode = 16;

/// The symbols of one Huffman code, and the width of the numbers that describe it.
struct Alphabet {
    unsigned size;
    unsigned countBits;
};
constexpr Alphabet codeLengths = {19, 5};
constexpr Alphabet literalsAndLengths = {510, 9};
constexpr Alphabet distanceWidths = {17, 5};

struct Damaged {};

/// A canonical Huffman code: shorter codes come first, and those of one length in the order of their symbols.
class HuffmanCode {
public:
    /// Reads a count and that many code lengths, one or more with each call of `readLengths`.
    template <class ReadLengths>
    HuffmanCode(BitReader& in, Alphabet alphabet, ReadLengths readLengths) {
        const unsigned count = in.bits(alphabet.countBits);
        if (count == 0) onlySymbol = in.bits(alphabet.countBits);
        if (count > alphabet.size || onlySymbol >= alphabet.size) throw Damaged();

        std::vector<unsigned> lengths;
        while (lengths.size() < count) readLengths(lengths);
        for (unsigned symbol = 0; symbol < count; ++symbol) {
            if (lengths[symbol] > longestCode) throw Damaged();
            symbolsByLength[lengths[symbol]].push_back(symbol);
        }
    }

    unsigned decode(BitReader& in) const {
        if (onlySymbol) return *onlySymbol;
        size_t place = 0;
        for (unsigned length = 1; length <= longestCode; ++length) {
            const std::vector<unsigned>& symbols = symbolsByLength[length];
            place = place * 2 + in.bit();
            if (place < symbols.size()) return symbols[place];
            place -= symbols.size();
        }
        throw Damaged();
    }

private:
    /// A code of one symbol takes no bits.
    std::optional<unsigned> onlySymbol;
    std::array<std::vector<unsigned>, longestCode + 1> symbolsByLength;
};

/// Three bits; from 7 on, one more for each set bit that follows.
unsigned readShortLength(BitReader& in) {
    constexpr unsigned continued = 7;
    unsigned length = in.bits(3);
    if (length == continued) {
        while (length <= longestCode && in.bit()) ++length;
    }
    return length;
}

HuffmanCode readLiteralCode(BitReader& in) {
    // The literal code's lengths have a code of their own, whose first three symbols stand for runs of zeros.
    constexpr struct { unsigned shortest, extraBits; } zeroRuns[] = {{1, 0}, {3, 4}, {20, 9}};

    const HuffmanCode lengthCode(in, codeLengths, [&](std::vector<unsigned>& lengths) {
        lengths.push_back(readShortLength(in));
        if (lengths.size() == std::size(zeroRuns)) lengths.resize(lengths.size() + in.bits(2));
    });
    return {in, literalsAndLengths, [&](std::vector<unsigned>& lengths) {
                const unsigned symbol = lengthCode.decode(in);
                if (symbol < std::size(zeroRuns)) {
                    lengths.resize(lengths.size() + zeroRuns[symbol].shortest + in.bits(zeroRuns[symbol].extraBits));
                } else {
                    lengths.push_back(symbol - std::size(zeroRuns) + 1);
                }
            }};
}

/// Repeats earlier output; a `distance` of 0 starts at the last byte.
void copyMatch(std::string& out, size_t length, size_t distance) {
    if (distance >= out.size()) throw Damaged();
    while (length-- > 0) out += out[out.size() - 1 - distance];
}

void readHuffmanBlock(BitReader& in, std::string& out, size_t size) {
    unsigned count = in.bits(16);
    const HuffmanCode literalCode = readLiteralCode(in);
    const HuffmanCode distanceCode(in, distanceWidths,
                                   [&](std::vector<unsigned>& lengths) { lengths.push_back(readShortLength(in)); });
    for (; count > 0 && out.size() < size && !in.overran(); --count) {
        const unsigned symbol = literalCode.decode(in);
        if (symbol < literalCount) {
            out += static_cast<char>(symbol);
            continue;
        }
        const unsigned width = distanceCode.decode(in);
        const unsigned distance = width == 0 ? 0 : 1U << (width - 1) | in.bits(width - 1);
        copyMatch(out, symbol - literalCount + shortestMatch, distance);
    }
}

/// A number whose width, from `narrowest` to `widest` bits, is told by the set bits in front of it.
unsigned readGrowingNumber(BitReader& in, unsigned narrowest, unsigned widest) {
    unsigned base = 0;
    unsigned width = narrowest;
    while (width < widest && in.bit()) base += 1U << width++;
    return base + in.bits(width);
}

void readFastItem(BitReader& in, std::string& out, size_t) {
    const unsigned length = readGrowingNumber(in, 0, 7);
    if (length == 0) {
        out += static_cast<char>(in.bits(8));
    } else {
        copyMatch(out, length - 1 + shortestMatch, readGrowingNumber(in, 9, 13));
    }
}

std::optional<std::string> decompress(std::string_view packed, size_t size,
                                      void (*readSome)(BitReader&, std::string&, size_t)) {
    BitReader in(packed);
    std::string out;
    try {
        while (out.size() < size && !in.overran()) readSome(in, out, size);
    } catch (const Damaged&) {
        return std::nullopt;
    }
    if (out.size() != size || in.overran()) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> decompressHuffman(std::string_view packed, size_t size) {
    return decompress(packed, size, readHuffmanBlock);
}

std::optional<std::string> decompressFast(std::string_view packed, size_t size) {
    return decompress(packed, size, readFastItem);
}

}  // namespace platform
