/*
 * Turns a module into a run of typed records and back. writeModule sends a header, then the name
 * pool, symbols and code cut into pieces, then an end record, through a callback that hides where
 * they go. readModule takes the header first, because its sizes fix how large the areas are. It
 * then copies each piece to the offset that the piece itself carries, until the end record comes.
 * The header's remaining fields are then moved into the module, and validateModule checks the
 * result. recordsInto and recordsFrom supply the callbacks for a module held as one string of
 * bytes.
 */
#include "script/compiler/module/module_file.h"

#include <algorithm>
#include <bit>

#include "script/compiler/module/module.h"
#include "script/compiler/module/validation.h"
#include "script/compiler/session/breakpoints.h"
#include "script/compiler/session/session.h"

namespace vss {
namespace {

namespace recordType {
constexpr uint16_t header = 1;
constexpr uint16_t end = 2;
constexpr uint16_t names = 3;
constexpr uint16_t code = 4;
constexpr uint16_t symbols = 5;
constexpr uint16_t firstInvalid = 32;
}  // namespace recordType

constexpr size_t longestRecord = 4092;
// Two bytes of a piece go to its offset, which leaves 4090 for the area. An area of 10000 bytes
// thus becomes pieces at 0, 4090 and 8180, the last with 1820 bytes of content.
constexpr size_t longestPiece = longestRecord - sizeof(uint16_t);

constexpr std::array<char, 4> fileMagic = {'V', 'S', 'O', 'B'};
constexpr uint8_t fileVersion = 2;
constexpr uint8_t fileSubVersion = 34;
constexpr uint8_t alwaysSetFlag = 1;
constexpr uint8_t globalFlag = 2;

/// Like the symbols, this is stored as it lies in memory, on a little-endian machine.
struct Header {
    std::array<char, 4> magic;
    uint8_t version;
    uint8_t subVersion;
    uint8_t reserved;
    uint8_t flags;
    NameOffset name;
    uint16_t recordCount;
    uint16_t codeSize;
    uint16_t dataSize;
    uint16_t symbolsSize;
    uint16_t namesSize;
    SymbolOffset initialize;
    SymbolOffset terminate;
    SymbolOffset useList;
    SymbolOffset libraries;
    uint16_t unused;
    NamePool::Buckets buckets;
    std::array<ScopeTable, 4> scopes;
    uint8_t options;
    // As a named member that writeModule leaves out of its initializer, this goes out as zeros.
    std::array<uint8_t, 3> padding;
};
// The header is copied to and from the stream as raw bytes, so a change in its size or in the byte
// order would change the format. It stops the build instead.
static_assert(sizeof(Header) == 280 && std::endian::native == std::endian::little);

// Low byte first, whatever the machine: 4090 (0x0FFA) becomes FA 0F. Bits above the lowest 16 are
// dropped.
void appendWord(std::string& bytes, size_t value) {
    bytes += {char(value), char(value >> 8)};
}

// The caller must have made sure that two bytes are left. The casts to uint8_t keep a byte of 0x80
// or more from being sign-extended over the other half.
uint16_t takeWord(std::string_view& bytes) {
    const auto value = uint16_t(uint8_t(bytes[0]) | uint8_t(bytes[1]) << 8);
    bytes.remove_prefix(2);
    return value;
}

// An empty area gives no record. The record's view points into a string that lives for one round
// of the loop, so the writer must use or copy the data before it returns.
template <class Area>
void writeArea(uint16_t type, const Area& area, const RecordWriter& write) {
    for (size_t offset = 0; offset < area.size(); offset += longestPiece) {
        std::string data;
        appendWord(data, offset);
        data.append(area.begin() + offset, area.begin() + std::min(offset + longestPiece, area.size()));
        write({type, data});
    }
}

template <class Area>
void readPiece(std::string_view data, Area& area) {
    requireSound(data.size() >= sizeof(uint16_t));
    const size_t offset = takeWord(data);
    // The sum is a size_t and cannot wrap at 16 bits. In an area of 100 bytes, 10 bytes at offset
    // 90 pass and 11 do not.
    requireSound(offset + data.size() <= area.size());
    std::copy(data.begin(), data.end(), area.begin() + offset);
}

Header readHeader(const ModuleRecord& record) {
    Header header{};
    // The copy stops at the end of a short record and leaves the rest zero. Type, magic and
    // version can so be judged before the length, and a header of another revision is reported as
    // such even when its size differs.
    record.data.copy(reinterpret_cast<char*>(&header), sizeof header);
    requireSound(record.type == recordType::header && header.magic == fileMagic);
    if (header.version > fileVersion || (header.version == fileVersion && header.subVersion != fileSubVersion))
        raiseResult(VSI_FILE_REVISION);
    // Offset 0 means none, so the symbol area has at least the two bytes in front of the first
    // usable offset.
    requireSound(record.data.size() >= sizeof header && header.symbolsSize >= sizeof(SymbolOffset));
    requireSound(std::max({header.codeSize, header.dataSize, header.symbolsSize}) <= largestArea);
    return header;
}

}  // namespace

void writeModule(Module& module, const RecordWriter& write) {
    const Session& session = module.session;
    // This comes before the header is filled, because adding the name can change the pool's bytes
    // and buckets, which the header describes.
    const NameOffset name = module.names.NameIntern(module.name());
    const bool isGlobal = std::count(session.globalModules.begin(), session.globalModules.end(), &module) > 0;
    const Header header{
        .magic = fileMagic,
        .version = fileVersion,
        .subVersion = fileSubVersion,
        .flags = uint8_t(alwaysSetFlag | (isGlobal ? globalFlag : 0)),
        .name = name,
        .recordCount = module.recordCount,
        .codeSize = uint16_t(module.code.size()),
        .dataSize = module.dataSize,
        .symbolsSize = uint16_t(module.symbols.size()),
        .namesSize = uint16_t(module.names.bytes().size()),
        .initialize = module.initialize,
        .terminate = module.terminate,
        .useList = module.useList,
        .libraries = module.libraries,
        .buckets = module.names.buckets(),
        .scopes = module.scopes,
        .options = module.options,
    };
    write({recordType::header, {reinterpret_cast<const char*>(&header), sizeof header}});
    writeArea(recordType::names, module.names.bytes(), write);
    writeArea(recordType::symbols, module.symbols, write);
    // The header's codeSize comes from module.code, so plainCode must give exactly as many bytes.
    // More would fail the bounds check on reading, and fewer would leave zeros at the end.
    writeArea(recordType::code, session.breakpoints->plainCode(module), write);
    write({recordType::end, {}});
}

bool readModule(Module& module, const RecordReader& read) try {
    const Header header = readHeader(read());
    std::vector<char> names(header.namesSize);
    module.code.resize(header.codeSize);
    module.symbols.resize(header.symbolsSize);
    // Pieces may come in any order, and records of other types are skipped. Each piece is copied
    // before the next read, which may end the life of its data.
    for (ModuleRecord record = read(); record.type != recordType::end; record = read()) {
        if (record.type == recordType::names) readPiece(record.data, names);
        if (record.type == recordType::code) readPiece(record.data, module.code);
        if (record.type == recordType::symbols) readPiece(record.data, module.symbols);
    }

    // The pool must be in place before the next line, which looks up the module's name in it.
    module.names = NamePool(std::move(names), header.buckets);
    module.ModSetName(module.names.text(header.name));
    module.recordCount = header.recordCount;
    module.dataSize = header.dataSize;
    module.initialize = header.initialize;
    module.terminate = header.terminate;
    module.useList = header.useList;
    module.libraries = header.libraries;
    module.scopes = header.scopes;
    module.options = header.options;
    // Validation walks the lists and scopes assigned above, so it comes last. If it raises, the
    // module stays filled in, and the caller has to discard it.
    validateModule(module);
    return header.flags & globalFlag;
} catch (const Exception& failure) {
    // Module code reports a bad offset as a compile error. Callers here expect a result code, so
    // that one error is translated and others pass unchanged.
    if (failure.code == uint32_t(Error::invalidModuleFile)) raiseResult(VSI_FILE_FORMAT);
    throw;
}

// The writer keeps a reference, so the string must outlive it. An end record is appended as 02 00
// 00 00: its type, then a length of 0.
RecordWriter recordsInto(std::string& file) {
    return [&file](const ModuleRecord& record) {
        appendWord(file, record.type);
        appendWord(file, record.data.size());
        file += record.data;
    };
}

// The lambda's own copy of the view is its reading position, and the bytes behind it must outlive
// the reader. Data that ends too early gives VSI_CLIENT_IO, while an impossible type or length
// gives VSI_FILE_FORMAT.
RecordReader recordsFrom(std::string_view file) {
    return [file]() mutable {
        if (file.size() < 2 * sizeof(uint16_t)) raiseResult(VSI_CLIENT_IO);
        const uint16_t type = takeWord(file);
        const uint16_t length = takeWord(file);
        if (type >= recordType::firstInvalid || length > longestRecord) raiseResult(VSI_FILE_FORMAT);
        if (file.size() < length) raiseResult(VSI_CLIENT_IO);
        const ModuleRecord record{type, file.substr(0, length)};
        file.remove_prefix(length);
        return record;
    };
}

}  // namespace vss
