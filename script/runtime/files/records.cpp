// PUT and GET. Numbers lie in a file as they do in memory.

#include <bit>
#include <string>

#include "script/runtime/files/handlers.h"
#include "script/runtime/storage/place.h"

namespace vss::fileOp {
namespace {

static_assert(std::endian::native == std::endian::little);

using Kind = DataType::Kind;

/// The bytes that follow the type word of a VARIANT, by its type, up to DATE. A date is stored as a whole cell.
constexpr size_t variantValueSizes[] = {0, 0, 2, 4, 4, 8, 8, sizeof(Cell)};

/// Calls a function for each number, string and VARIANT of a variable, in the order of the file.
template <class Visit>
void forEachScalar(const Place& place, const Visit& visit) {
    if (place.type->kind == Kind::record) {
        for (const DataType::Member& member : place.type->members) forEachScalar(place.member(member), visit);
    } else if (place.type->kind == Kind::fixedArray) {
        const ArrayView array = arrayAt(place);
        for (size_t i = 0; i < array.ArrElemCount(); ++i) forEachScalar(array[i], visit);
    } else {
        require(place.type->kind <= Kind::fixedString);
        visit(place);
    }
}

/// What PUT and GET share: the variable, and the file at the right position.
struct Transfer {
    Transfer(Context& context, Arguments arguments) : file(fileOf(context, arguments[0])) {
        require(!file.mode.isSequential(), Error::illegalForFileMode);
        require(hasPlace(arguments[2]));
        variable = placeOf(context.session, arguments[2]);
        require(variable.type->kind <= Kind::record);
        if (!isOmitted(arguments[1])) file.seekRecord(longOf(context, arguments[1]));
        start = file.position();
    }

    /// Only a string variable in a BINARY file has no length before it.
    bool countsStrings() const { return file.isRandom() || variable.type->kind != Kind::string; }
    void checkFits(size_t size) const {
        require(!file.isRandom() || size <= size_t(file.recordLength), Error::badRecordLength);
    }

    void finish(size_t size) {
        file.seek(file.isRandom() ? (start / file.recordLength + 1) * file.recordLength : start + int64_t(size));
    }

    FileRec& file;
    Place variable{};
    int64_t start = 0;
};

class RecordWriter {
public:
    explicit RecordWriter(const Transfer& transfer) : transfer(transfer) {}

    void add(const Place& place) {
        switch (place.type->kind) {
        case Kind::variant: return addVariant(place.variant());
        case Kind::string: return addString(load<Str>(place.data).view());
        default: return FileBufferWrite(place.data, place.type->size);
        }
    }

    std::string bytes;

private:
    void FileBufferWrite(const void* data, size_t size) {
        transfer.checkFits(bytes.size() + size);
        bytes.append(static_cast<const char*>(data), size);
    }

    void addWord(uint16_t word) { FileBufferWrite(&word, sizeof word); }

    void addString(std::string_view text) {
        if (transfer.countsStrings()) addWord(static_cast<uint16_t>(text.size()));
        FileBufferWrite(text.data(), text.size());
    }

    void addVariant(const Cell& value) {
        require(value.type() <= ValType::string);
        addWord(static_cast<uint16_t>(value.type()));
        if (value.type() == ValType::string) return addString(value.text());
        const Cell plain = Cell::with(value.type(), value.currency);
        FileBufferWrite(&plain, variantValueSizes[static_cast<size_t>(value.type())]);
    }

    const Transfer& transfer;
};

class RecordReader {
public:
    RecordReader(Session& session, Transfer& transfer) : session(session), transfer(transfer) {}

    /// False at the end of the file. What a record lacks there reads as zeros.
    bool readRecord() {
        std::string record = transfer.file.read(transfer.file.recordLength);
        if (record.empty()) return false;
        record.resize(transfer.file.recordLength);
        buffer += record;
        return true;
    }

    void fill(const Place& place) {
        switch (place.type->kind) {
        case Kind::variant: return assign(session, place, Value(takeVariant()));
        case Kind::string: {
            const size_t length = transfer.countsStrings() ? takeWord() : load<Str>(place.data).size();
            return assign(session, place, Value(session.newString(FileBufferRead(length))));
        }
        default: FileBufferRead(place.type->size).copy(place.data, place.type->size);
        }
    }

    size_t consumed() const { return next; }

private:
    std::string_view FileBufferRead(size_t size) {
        transfer.checkFits(size);
        while (next + size > buffer.size()) require(readRecord(), Error::inputPastEnd);
        next += size;
        return std::string_view(buffer).substr(next - size, size);
    }

    uint16_t takeWord() { return load<uint16_t>(FileBufferRead(sizeof(uint16_t)).data()); }

    Cell takeVariant() {
        const auto type = static_cast<ValType>(takeWord());
        require(type <= ValType::string);
        if (type == ValType::string) return session.newString(FileBufferRead(takeWord()));
        // Only the value is taken: the rest of a date's cell could make it pass for anything.
        char value[sizeof(Cell::currency)]{};
        FileBufferRead(variantValueSizes[static_cast<size_t>(type)]).copy(value, sizeof value);
        return Cell::with(type, load<int64_t>(value));
    }

    Session& session;
    Transfer& transfer;
    std::string buffer;
    size_t next = 0;
};

}  // namespace

Cell put(Context& context, Arguments arguments) {
    Transfer transfer(context, arguments);
    RecordWriter writer(transfer);
    forEachScalar(transfer.variable, [&](const Place& place) { writer.add(place); });
    transfer.file.write(writer.bytes);
    transfer.finish(writer.bytes.size());
    return {};
}

Cell get(Context& context, Arguments arguments) {
    Transfer transfer(context, arguments);
    RecordReader reader(context.session, transfer);
    if (!reader.readRecord()) return {};
    if (transfer.variable.type->kind == Kind::record) transfer.checkFits(transfer.variable.type->size);
    forEachScalar(transfer.variable, [&](const Place& place) { reader.fill(place); });
    transfer.finish(reader.consumed());
    return {};
}

}  // namespace vss::fileOp
