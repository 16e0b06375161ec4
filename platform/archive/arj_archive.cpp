/*
 * Lists the members of an ARJ archive held in memory and unpacks them on demand. A reader walks
 * the bytes strictly from front to back: the archive's own header, then for each member a header
 * with its packed data right behind it. A failed check sets a flag that stays set and makes later
 * reads empty, so the loop ends by itself and the flag is tested once, after it. Members hold
 * views into the caller's bytes; contents are decompressed and checked only in `unpack`.
 */
#include "platform/archive/arj_archive.h"

#include <algorithm>
#include <array>

#include "platform/archive/decompression.h"
#include "platform/system/code_page.h"
#include "platform/system/path.h"
#include "platform/system/strings.h"

namespace platform {
namespace {

constexpr std::string_view headerMark = "\x60\xEA";

/// Offsets in a header.
namespace field {
// Counted from the byte after the block's length, since mark and length are already taken off.
constexpr size_t nameOffset = 0;
constexpr size_t flags = 4;
constexpr size_t method = 5;
constexpr size_t fileType = 6;
constexpr size_t packedSize = 12;
constexpr size_t size = 16;
constexpr size_t checksum = 20;
constexpr size_t end = 30;
}  // namespace field

constexpr uint8_t garbled = 0x01;
constexpr uint8_t continuesInNextVolume = 0x04;
constexpr uint8_t continuedFromLastVolume = 0x08;

enum FileType : uint8_t { binaryFile, textFile };
enum Method : uint8_t { stored, strongest, strong, quick, fastest };

// Worked out at compile time so that `crc32` needs one lookup per byte instead of eight shifts.
// For byte 128, seven shifts leave 1 and the eighth gives the polynomial itself.
constexpr auto crcTable = [] {
    constexpr uint32_t polynomial = 0xEDB88320;
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? polynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

uint32_t littleEndian(std::string_view bytes) {
    return littleEndianAt(bytes, 0, bytes.size());
}

/// Takes headers and data off the front of an archive. After any damage all that it gives is empty.
class ArchiveReader {
public:
    explicit ArchiveReader(std::string_view bytes) : rest(bytes) {}

    bool damaged() const { return failed; }

    std::string_view take(size_t count) {
        failed |= count > rest.size();
        if (failed) return {};
        // The front moves first, so the view starts `count` bytes before it. The length check
        // above must come earlier, because `remove_prefix` may not go past the end.
        rest.remove_prefix(count);
        return {rest.data() - count, count};
    }

    /// Empty at the end of the archive.
    std::string_view takeHeader() {
        failed |= take(headerMark.size()) != headerMark;
        const std::string_view header = takeCheckedBlock();
        // Empty for a length of 0, which ends the archive, but also after damage; only `damaged`
        // tells them apart.
        if (header.empty()) return {};
        while (!takeCheckedBlock().empty()) continue;  // extensions
        // The size is tested first, so that the bytes indexed after it exist. A name offset equal
        // to the size passes and gives an empty name; a larger one would make `substr` throw in
        // `read`.
        failed |= header.size() < field::end || static_cast<uint8_t>(header[field::nameOffset]) > header.size() ||
                  header[field::flags] & (garbled | continuesInNextVolume | continuedFromLastVolume);
        return failed ? std::string_view() : header;
    }

private:
    /// A length and, unless that is 0, the bytes and their checksum.
    std::string_view takeCheckedBlock() {
        // The length bytes 22 00 in hexadecimal mean 34 bytes of block and then 4 of checksum.
        // After a length of 0 no checksum is read.
        const std::string_view block = take(littleEndian(take(sizeof(uint16_t))));
        if (!block.empty()) failed |= littleEndian(take(sizeof(uint32_t))) != crc32(block);
        return failed ? std::string_view() : block;
    }

    std::string_view rest;
    bool failed = false;
};

}  // namespace

uint32_t crc32(std::string_view bytes) {
    uint32_t crc = ~0U;
    // The cast keeps the low eight bits, so a negative `char` cannot index outside the table.
    // Empty input gives 0.
    for (const char byte : bytes) crc = crc >> 8 ^ crcTable[static_cast<uint8_t>(crc ^ byte)];
    return ~crc;
}

std::optional<std::string> ArjArchive::Member::unpack() const {
    std::optional<std::string> contents;
    switch (method) {
    case stored: contents = packed; break;
    case strongest:
    case strong:
    case quick: contents = decompressHuffman(packed, size); break;
    case fastest: contents = decompressFast(packed, size); break;
    default: break;
    }
    // Stored data has had no check of its length until here: 10 packed bytes with a stated size of
    // 12 are rejected.
    if (contents && (contents->size() != size || crc32(*contents) != checksum)) contents.reset();
    return contents;
}

std::optional<ArjArchive> ArjArchive::read(std::string_view bytes) {
    ArchiveReader reader(bytes);
    if (reader.takeHeader().empty()) return std::nullopt;  // the archive's own

    ArjArchive archive;
    for (std::string_view header; !(header = reader.takeHeader()).empty();) {
        const auto byteAt = [&](size_t offset) { return static_cast<uint8_t>(header[offset]); };
        const auto numberAt = [&](size_t offset) { return littleEndian(header.substr(offset, sizeof(uint32_t))); };
        // Taken before the type is looked at, because a skipped entry's data would otherwise be
        // read as the next header.
        const std::string_view packed = reader.take(numberAt(field::packedSize));
        if (byteAt(field::fileType) != binaryFile && byteAt(field::fileType) != textFile) continue;
        const std::string_view name = header.substr(byteAt(field::nameOffset));
        archive.files.push_back({std::string(name.substr(0, name.find('\0'))), byteAt(field::method),
                                 numberAt(field::size), numberAt(field::checksum), packed});
    }
    if (reader.damaged()) return std::nullopt;
    return archive;
}

const ArjArchive::Member* ArjArchive::find(std::string_view name) const {
    const auto comparable = [](std::string_view text) { return toUpper(Path::fromStored(packUtf8(text)).stored()); };
    const std::string wanted = comparable(name);
    const auto found =
        std::find_if(files.begin(), files.end(), [&](const Member& file) { return comparable(file.name) == wanted; });
    // Points into the archive's own list, so it must not outlive the archive. Of several matching
    // names the first wins.
    return found == files.end() ? nullptr : &*found;
}

}  // namespace platform
