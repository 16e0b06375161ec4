#include "fcore/object/file/file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "fcore/object/file/file_names.h"
#include "fcore/object/settings/messages.h"
#include "platform/system/files.h"
#include "platform/system/safe_save.h"

namespace vireo {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are stored as they lie in memory");

/// The order in which a file holds the words of the flags.
constexpr std::array<unsigned, 4> flagWordOrder = {2, 3, 0, 1};
constexpr size_t coordSize = 3;
constexpr size_t longLengthSize = 4;
/// Set in the first byte of a length that has only that byte.
constexpr uint8_t shortLengthBit = 0x80;
constexpr size_t longestShortLength = 0x7F;
constexpr size_t longestLongLength = INT32_MAX;
/// Forms nest about 30 levels deep.
constexpr int deepestNesting = 128;

uint8_t _MemoryDLLMajorSavedVersion = 0;
uint8_t _MemoryDLLSavedVersion = 0;

std::string bigEndianBytes(uint32_t value, size_t count) {
    std::string bytes(count, '\0');
    for (; count > 0; --count, value >>= 8) bytes[count - 1] = static_cast<char>(value);
    return bytes;
}

uint32_t bigEndianValue(std::string_view bytes, uint32_t high = 0) {
    for (const char byte : bytes) high = high << 8 | static_cast<uint8_t>(byte);
    return high;
}

}  // namespace

void setMemoryDLLSavedVersion(uint8_t majorNumber, uint8_t minorNumber) {
    _MemoryDLLMajorSavedVersion = majorNumber;
    _MemoryDLLSavedVersion = minorNumber;
}

SavedVersion savedVersion() {
    return {_MemoryDLLMajorSavedVersion, _MemoryDLLSavedVersion};
}

File::File(const platform::Path& name, FileDirection direction, std::string_view searchPath,
           const NameQuery& askForName)
    : fileName(name), direction(direction) {
    while (!tryOpen(searchPath)) {
        if (direction == FileDirection::write) DLLErrorMessage(libraryText::cannotOpenForWrite);
        const auto other = askForName ? askForName(fileName, direction) : std::nullopt;
        if (!other) break;
        fileName = *other;
    }
    error = !open;
}

File::File() : direction(FileDirection::write), open(true) {}

File::File(std::string contents)
    : direction(FileDirection::read), bytes(std::move(contents)), limit(bytes.size()), open(true) {}

File::~File() = default;

bool File::tryOpen(std::string_view searchPath) {
    if (direction == FileDirection::write) {
        foundAt = fileName;
        safeSave = std::make_unique<platform::SafeSave>(fileName, makeTemporaryFileName(fileName).fileName().native());
        open = safeSave->isOpen();
        return open;
    }
    foundAt = checkFileExistance(fileName, searchPath).value_or(fileName);
    auto contents = platform::readFile(foundAt);
    open = contents.has_value();
    bytes = std::move(contents).value_or("");
    cursor = 0;
    limit = bytes.size();
    return open;
}

bool File::closeFile() {
    if (safeSave && !error && !safeSave->commit(bytes)) fail();
    safeSave.reset();
    open = false;
    return !error;
}

void File::reOpen() {
    if (open) return;
    if (direction == FileDirection::write) DLLErrorMessage(libraryText::programmingError);
    direction = FileDirection::read;
    fileName = foundAt;
    if (!tryOpen({})) fail();
}

void File::writeBytes(std::string_view data) {
    if (!open || direction != FileDirection::write) fail();
    if (!error) bytes.append(data);
}

void File::write(const uddword& flags) {
    for (const unsigned word : flagWordOrder) write<uint16_t>(flags.words[word]);
}

void File::writeCoord(int32_t coordinate) {
    writeBytes(bigEndianBytes(coordinate, coordSize));
}

void File::writeString(std::string_view text) {
    write<uint16_t>(text.size());
    writeBytes(text);
}

bool File::appendFile(const platform::Path& source) {
    const auto contents = platform::readFile(platform::matchCase(source));
    if (!contents) return false;
    write<uint32_t>(contents->size());
    writeBytes(*contents);
    return true;
}

void File::copyData(File& source, size_t count) {
    writeBytes(source.readBytes(count));
    if (source.failed()) fail();
}

size_t File::startWritingAttrib(Tag tag) {
    write<Tag>(tag);
    const size_t mark = position();
    write<uint32_t>(0);
    return mark;
}

void File::endWritingAttrib(size_t mark) {
    if (error) return;
    if (position() < mark + longLengthSize || position() - mark - longLengthSize > longestLongLength) {
        DLLErrorMessage(libraryText::objectTooBig);
        return fail();
    }
    const std::string length = bigEndianBytes(position() - mark - longLengthSize, longLengthSize);
    std::copy(length.begin(), length.end(), &bytes[mark]);
}

size_t File::startWritingSmallAttrib(Tag tag) {
    write<Tag>(tag);
    const size_t mark = position();
    write<uint8_t>(0);
    return mark;
}

void File::endWritingSmallAttrib(size_t mark) {
    const size_t length = position() - mark - 1;
    if (length > longestShortLength) fail();
    if (!error) bytes[mark] = static_cast<char>(shortLengthBit | length);
}

void File::writeCoordAttrib(Tag tag, std::initializer_list<int32_t> coordinates) {
    writeSmallAttrib(tag, [&] {
        for (const int32_t coordinate : coordinates) writeCoord(coordinate);
    });
}

void File::writeStringAttrib(Tag tag, std::string_view text) {
    writeAttrib(tag, [&] { writeString(text); });
}

void File::writeOptionalStringAttrib(Tag tag, const std::optional<std::string>& text) {
    if (text) writeStringAttrib(tag, *text);
}

void File::writeStringCollection(Tag tag, const std::vector<std::string>& strings) {
    writeAttrib(tag, [&] {
        write<uint16_t>(strings.size());
        for (const std::string& text : strings) writeString(text);
    });
}

std::string_view File::readBytes(size_t count) {
    if (count > bytesLeft()) fail();
    if (error) return {};
    cursor += count;
    return {bytes.data() + cursor - count, count};
}

void File::readInto(void* destination, size_t count) {
    const std::string_view data = readBytes(count);
    if (!error) std::memcpy(destination, data.data(), count);
}

uddword File::readFlags() {
    uddword flags;
    for (const unsigned word : flagWordOrder) flags.words[word] = read<uint16_t>();
    return flags;
}

int32_t File::readCoord() {
    return static_cast<int32_t>(bigEndianValue(readBytes(coordSize)));
}

std::string File::readString() {
    return std::string(readBytes(read<uint16_t>()));
}

std::optional<std::string> File::readOptionalString() {
    if (!read<uint8_t>()) return std::nullopt;
    return readString();
}

std::vector<std::string> File::readStringCollection() {
    std::vector<std::string> strings(readCount(sizeof(uint16_t)));
    for (std::string& text : strings) text = readString();
    return strings;
}

size_t File::readCount(size_t leastItemSize) {
    const size_t count = read<uint16_t>();
    if (count * leastItemSize > bytesLeft()) fail();
    return error ? 0 : count;
}

std::string_view File::readEmbeddedFile() {
    return readBytes(read<uint32_t>());
}

bool File::extractFile(const platform::Path& target) {
    const std::string_view contents = readEmbeddedFile();
    return !error && platform::writeFile(target, contents);
}

uint32_t File::getAttribLength() {
    if (savedVersion().oldLayout()) return read<uint32_t>();
    const uint8_t first = read<uint8_t>();
    if (first & shortLengthBit) return first & longestShortLength;
    return bigEndianValue(readBytes(longLengthSize - 1), first);
}

void File::seek(size_t newPosition) {
    if (newPosition > limit) fail();
    if (!error) cursor = newPosition;
}

void File::enterLevel() {
    if (++depth > deepestNesting) fail();
}

File::Extent::Extent(File& file, size_t length) : file(file), outerLimit(file.limit) {
    file.enterLevel();
    if (length > file.bytesLeft()) file.fail();
    file.limit = file.cursor + (file.error ? 0 : length);
}

File::Extent::~Extent() {
    file.cursor = std::exchange(file.limit, outerLimit);
    --file.depth;
}

File::Nesting::Nesting(File& file) : file(file) {
    file.enterLevel();
}

}  // namespace vireo
