#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "fcore/object/core/object.h"
#include "platform/system/path.h"

namespace platform {
class SafeSave;
}

namespace vireo {

enum class FileDirection { read, write };

/// The version of the file being read. Readers consult it; writers always write the current layout.
struct SavedVersion {
    uint8_t majorNumber = 0;
    uint8_t minorNumber = 0;

    /// Whether the version is 0.`limit` or earlier.
    bool upTo(uint8_t limit) const { return majorNumber == 0 && minorNumber <= limit; }
    /// Up to 0.9 objects have no tags, and lengths are four bytes with the low one first.
    bool oldLayout() const { return upTo(9); }
};

/// It starts at 0.0, so whoever reads back what was just written sets it first.
void setMemoryDLLSavedVersion(uint8_t majorNumber, uint8_t minorNumber);
SavedVersion savedVersion();

/// An object file, read or written in memory as a whole.
///
/// The first failure (a read past the end, damage, a value too big for its field) sets an error flag for good. After
/// it writes do nothing, reads give zeros and empty texts, and closeFile leaves the target as it was. So readers
/// and writers need test only where a loop or an index depends on what was read.
class File : public Object {
public:
    VIREO_OBJECT(type::file);

    /// Asks the user for another name, usually through queryFileName. Nothing gives up.
    using NameQuery = std::function<std::optional<platform::Path>(const platform::Path& name, FileDirection)>;

    /// Opens a file. One to be read that is not there is looked for along `searchPath` (folders between ';'). One to
    /// be written replaces its target only in closeFile. When opening fails, a file to be written says so, and
    /// `askForName` may offer another name. Test ErrorP afterwards.
    File(const platform::Path& name, FileDirection direction, std::string_view searchPath = {},
         const NameQuery& askForName = {});
    /// Writes to memory only; see contents.
    File();
    /// Reads from memory.
    explicit File(std::string contents);
    /// A file to be written that was not closed leaves its target as it was.
    ~File() override;

    /// True when the file is not open.
    bool ErrorP() const { return !open; }
    bool failed() const { return error; }
    void fail() { error = true; }

    /// Ends the work; a written file now replaces its target. False when anything failed, here or before.
    [[nodiscard]] bool closeFile();
    /// Opens a closed file again, for reading.
    void reOpen();

    /// The name as given, or as the user changed it.
    const platform::Path& name() const { return fileName; }
    /// Where the file really is, which differs when it was found along the search path.
    const platform::Path& location() const { return foundAt; }
    const std::string& contents() const { return bytes; }
    size_t getLength() const { return bytes.size(); }

    // Writing. Numbers go low byte first; a long double takes ten bytes.

    /// Writes a number as a T, which must be named: `file.write<int16_t>(count)`. One that does not fit fails.
    template <class T, class Given>
    void write(Given value) {
        if constexpr (std::is_integral_v<T>) {
            const auto wide = static_cast<int64_t>(value);
            if (static_cast<int64_t>(static_cast<T>(wide)) != wide) return fail();
        }
        const T stored = static_cast<T>(value);
        writeBytes({reinterpret_cast<const char*>(&stored), storedSize<T>});
    }
    void write(const uddword& flags);
    /// The low 24 bits, high byte first.
    void writeCoord(int32_t coordinate);
    void writeBytes(std::string_view data);
    /// A 16-bit length and the characters.
    void writeString(std::string_view text);

    /// Writes a 32-bit length and the bytes of another file. False, with nothing written, when it cannot be read.
    [[nodiscard]] bool appendFile(const platform::Path& source);
    void copyData(File& source, size_t count);

    // Attributes: a tag, the length of the data in four bytes or (small) in one, then the data.

    size_t startWritingAttrib(Tag tag);
    void endWritingAttrib(size_t mark);
    size_t startWritingSmallAttrib(Tag tag);
    void endWritingSmallAttrib(size_t mark);

    template <class WriteData>
    void writeAttrib(Tag tag, WriteData writeData) {
        const size_t mark = startWritingAttrib(tag);
        writeData();
        endWritingAttrib(mark);
    }
    template <class WriteData>
    void writeSmallAttrib(Tag tag, WriteData writeData) {
        const size_t mark = startWritingSmallAttrib(tag);
        writeData();
        endWritingSmallAttrib(mark);
    }
    /// A small attribute that holds one T.
    template <class T, class Given>
    void writeNumberAttrib(Tag tag, Given value) {
        writeSmallAttrib(tag, [&] { write<T>(value); });
    }
    /// A small attribute that holds coordinates.
    void writeCoordAttrib(Tag tag, std::initializer_list<int32_t> coordinates);
    void writeStringAttrib(Tag tag, std::string_view text);
    /// Writes nothing when there is no text.
    void writeOptionalStringAttrib(Tag tag, const std::optional<std::string>& text);
    void writeStringCollection(Tag tag, const std::vector<std::string>& strings);

    // Reading. Inside a record or an attribute, its end counts as the end of the file.

    template <class T>
    T read() {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
        T value{};
        // Inline, since a form's records are read a few bytes at a time.
        if (storedSize<T> <= bytesLeft()) {
            std::memcpy(&value, bytes.data() + cursor, storedSize<T>);
            cursor += storedSize<T>;
        } else {
            readInto(&value, storedSize<T>);
        }
        return value;
    }
    uddword readFlags();
    /// 0 to 16,777,215.
    int32_t readCoord();
    /// The next bytes, valid as long as the file; empty when there are not so many.
    std::string_view readBytes(size_t count);
    std::string readString();
    /// Old layout: a presence byte, then the string.
    std::optional<std::string> readOptionalString();
    std::vector<std::string> readStringCollection();
    /// A 16-bit count of items that take at least `leastItemSize` bytes each. 0, and an error, when they cannot fit.
    size_t readCount(size_t leastItemSize = 1);

    /// Reads what appendFile wrote.
    std::string_view readEmbeddedFile();
    /// Copies what appendFile wrote into a file of its own. On failure there is no such file.
    [[nodiscard]] bool extractFile(const platform::Path& target);

    /// Reads a length in whichever form it has.
    uint32_t getAttribLength();
    void skipLength() { getAttribLength(); }

    size_t position() const { return direction == FileDirection::read ? cursor : bytes.size(); }
    size_t bytesLeft() const { return error ? 0 : limit - cursor; }
    void seek(size_t newPosition);
    void skip(size_t count) { readBytes(count); }

    /// While it lives, reading is confined to the next `length` bytes; afterwards the file stands behind them.
    /// Extents that nest too deeply are damage.
    class Extent {
    public:
        Extent(File& file, size_t length);
        ~Extent();
        Extent(const Extent&) = delete;
        Extent& operator=(const Extent&) = delete;

    private:
        File& file;
        size_t outerLimit;
    };

    /// Counts one level of nesting in a layout without lengths.
    class Nesting {
    public:
        explicit Nesting(File& file);
        ~Nesting() { --file.depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        File& file;
    };

    /// Calls `readAttribute(tag)` for each attribute in the next `length` bytes, and skips what it leaves unread.
    template <class ReadAttribute>
    void walkAttribs(size_t length, ReadAttribute readAttribute) {
        const Extent body(*this, length);
        while (bytesLeft() > 0) {
            const Tag tag = read<Tag>();
            const Extent data(*this, getAttribLength());
            if (!error) readAttribute(tag);
        }
    }

private:
    template <class T>
    static constexpr size_t storedSize = std::is_same_v<T, long double> ? 10 : sizeof(T);

    bool tryOpen(std::string_view searchPath);
    void readInto(void* destination, size_t count);
    void enterLevel();

    platform::Path fileName;
    platform::Path foundAt;
    FileDirection direction;
    std::unique_ptr<platform::SafeSave> safeSave;
    std::string bytes;
    size_t cursor = 0;
    size_t limit = 0;
    int depth = 0;
    bool open = false;
    bool error = false;
};

}  // namespace vireo
