// Changes form files attribute by attribute, and mends the lengths around the change. Left to itself, libFuzzer would
// hardly ever lengthen a text or drop, repeat or move a record without making the whole file unreadable.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr size_t tagSize = 2;
constexpr size_t longLengthSize = 4;
constexpr size_t countSize = 2;
constexpr size_t flagWordSize = 8;
constexpr size_t prefixSize = 13;
constexpr uint8_t shortLengthBit = 0x80;
constexpr size_t longestShortLength = 0x7F;
constexpr size_t highestTag = 0x1000;
constexpr size_t roomToGrow = 64;

/// An attribute or a record. It has parts when its data look like a body or a list.
struct Node {
    // Two bytes, the low one first, unlike the lengths, which have the high byte first.
    std::string tag;
    /// What stands before the parts: a count, a flag word, or all of the data.
    std::string data;
    std::vector<Node> parts;

    bool isList() const { return data.size() == countSize && !parts.empty(); }
};

size_t bigEndian(std::string_view bytes) {
    size_t number = 0;
    for (const char byte : bytes) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

Node parseNode(std::string_view tag, std::string_view data);

/// Nothing unless all of the bytes are attributes.
std::vector<Node> parseParts(std::string_view bytes) {
    std::vector<Node> parts;
    // More than two bytes must be left, so that the byte after the tag, which tells the form of
    // the length, can be read.
    while (bytes.size() > tagSize) {
        const bool isShort = bytes[tagSize] & shortLengthBit;
        const size_t start = tagSize + (isShort ? 1 : longLengthSize);
        // 0x85 is a short length of 5; the four bytes 00 00 01 00 are a long one of 256. If fewer
        // than four bytes are left, `start` already lies past the end and the next check refuses
        // them.
        const size_t length =
            isShort ? bytes[tagSize] & longestShortLength : bigEndian(bytes.substr(tagSize, longLengthSize));
        const std::string tag(bytes.substr(0, tagSize));
        // The tag is reversed to read it low byte first: 10 02 is 0x0210. The limit on tags keeps
        // many chance byte sequences from passing as attributes.
        if (start + length > bytes.size() || bigEndian(std::string(tag.rbegin(), tag.rend())) > highestTag) return {};
        parts.push_back(parseNode(tag, bytes.substr(start, length)));
        bytes.remove_prefix(start + length);
    }
    return bytes.empty() ? parts : std::vector<Node>();
}

Node parseNode(std::string_view tag, std::string_view data) {
    // The first offset from which all the remaining bytes read as attributes wins, and what was
    // skipped stays in `data`. If none fits, or the data are empty, the node becomes a leaf that
    // holds everything.
    for (const size_t skipped : {size_t{0}, countSize, flagWordSize, prefixSize}) {
        if (skipped >= data.size()) break;
        if (std::vector<Node> parts = parseParts(data.substr(skipped)); !parts.empty()) {
            return {std::string(tag), std::string(data.substr(0, skipped)), std::move(parts)};
        }
    }
    return {std::string(tag), std::string(data), {}};
}

std::string dataOf(const Node& node) {
    std::string bytes = node.data;
    for (const Node& part : node.parts) {
        const std::string data = dataOf(part);
        bytes += part.tag;
        // Lengths are worked out anew from the innermost parts outwards, which is what mends them
        // after a change. The long form is used throughout, so a record that had a short length
        // grows by three bytes even if nothing in it changed.
        for (size_t i = longLengthSize; i-- > 0;) bytes += static_cast<char>(data.size() >> (8 * i));
        bytes += data;
    }
    return bytes;
}

void collect(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (Node& part : node.parts) collect(part, nodes);
}

void mutateBytes(std::string& bytes, size_t room) {
    const size_t size = bytes.size();
    // The buffer is widened first, because LLVMFuzzerMutate works in place and may use all of the
    // size it is given; the maximum of 1 keeps that size above zero for empty data. The second
    // resize cuts the buffer to the size it returns.
    bytes.resize(std::max<size_t>(size + room, 1));
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
}

// Makes one change to a tree. `nodes` points into the vectors of parts, and inserting or erasing a
// part can leave those pointers dangling, so mutate is to be called once for each Mutator.
class Mutator {
public:
    Mutator(Node& root, unsigned seed) : random(seed) { collect(root, nodes); }

    void mutate() {
        Node& node = anyNode();
        if (node.parts.empty() || below(3) == 0) return changeData(node);
        // Asked before the change, since a list that loses its last part would no longer count as
        // one, and its count would stay at 1. The count is stored low byte first: 258 parts give
        // 02 01.
        const bool wasList = node.isList();
        changeParts(node.parts);
        if (wasList) node.data = {static_cast<char>(node.parts.size()), static_cast<char>(node.parts.size() >> 8)};
    }

private:
    size_t below(size_t limit) { return random() % limit; }
    Node& anyNode() { return *nodes[below(nodes.size())]; }

    void changeData(Node& node) {
        const size_t size = node.data.size();
        mutateBytes(node.data, node.parts.empty() && below(4) == 0 ? roomToGrow : 0);
        // Data that shrank are filled up to their old size, so a record of fixed size stays
        // readable.
        if (node.data.size() < size) node.data.resize(size, below(2) ? '\0' : '\xFF');
    }

    void changeParts(std::vector<Node>& parts) {
        const auto place = parts.begin() + static_cast<std::ptrdiff_t>(below(parts.size()));
        switch (below(5)) {
        case 0: parts.erase(place); break;
        case 1: parts.insert(place, Node(*place)); break;
        // The copy is made before the insertion, so the node picked may even be one that contains
        // this place.
        case 2: parts.insert(place, Node(anyNode())); break;
        case 3: place->tag = anyNode().tag; break;
        default: std::swap(*place, parts[below(parts.size())]); break;
        }
    }

    std::minstd_rand random;
    std::vector<Node*> nodes;
};

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    Node file = parseNode({}, {reinterpret_cast<const char*>(data), size});
    // Input that does not read as attributes, and one seed in eight, gets libFuzzer's plain
    // mutation.
    if (file.parts.empty() || seed % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    Mutator(file, seed).mutate();
    // Longer lengths or a copied part can push the result past maxSize, the room that `data` has,
    // so it is cut off there.
    const std::string bytes = dataOf(file).substr(0, maxSize);
    std::copy(bytes.begin(), bytes.end(), data);
    return bytes.size();
}
