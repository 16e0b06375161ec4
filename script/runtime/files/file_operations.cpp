#include <iterator>
#include <limits>
#include <utility>

#include "script/runtime/builtins/builtin_info.h"
#include "script/runtime/files/handlers.h"
#include "script/services/file_service.h"

namespace vss {
namespace fileOp {
namespace {

/// LOC counts a text file in blocks of this size.
constexpr int textBlockSize = 128;

Cell open(Context& context, Arguments arguments) {
    const std::optional<int> length =
        isOmitted(arguments[3]) ? std::nullopt : std::optional<int>(integerOf(context, arguments[3]));
    context.session.files.open(integerOf(context, arguments[2]), textOf(context, arguments[0]).data(),
                               OpenMode::fromWord(integerOf(context, arguments[1])), length);
    return {};
}

Cell reset(Context& context, Arguments) {
    FileCloseAll(context.session);
    return {};
}

Cell close(Context& context, Arguments arguments) {
    if (isOmitted(arguments[0])) return reset(context, arguments);
    context.session.files.close(integerOf(context, arguments[0]));
    return {};
}

Cell setWidth(Context& context, Arguments arguments) {
    FileRec& file = fileOf(context, arguments[0]);
    file.width = longBetween(context, arguments[1], 0, std::numeric_limits<uint8_t>::max());
    return {};
}

Cell seekTo(Context& context, Arguments arguments) {
    fileOf(context, arguments[0]).seekRecord(longOf(context, arguments[1]));
    return {};
}

Cell changeLock(Context& context, Arguments arguments, LockMode mode) {
    FileRec& file = fileOf(context, arguments[0]);
    int64_t first = longOf(context, arguments[1]);
    int64_t last = longOf(context, arguments[2]);
    int64_t unit = file.isRandom() ? file.recordLength : 1;
    if (file.mode.isSequential() || (first == 0 && last == 0)) {
        first = unit = 1;
        last = file.size();
    }
    require(first >= 1 && last >= first && std::in_range<uint32_t>(last * unit), Error::badRecordNumber);
    const int16_t result =
        _VASFMFILELOCK(nullptr, mode, file.handle, uint32_t((first - 1) * unit), uint32_t((last - first + 1) * unit));
    require(result == fileResult::ok, Error::internal);
    return {};
}

Cell lock(Context& context, Arguments arguments) {
    return changeLock(context, arguments, LockMode::lock);
}

Cell unlock(Context& context, Arguments arguments) {
    return changeLock(context, arguments, LockMode::unlock);
}

Cell endOfFile(Context& context, Arguments arguments) {
    FileRec& file = fileOf(context, arguments[0]);
    if (file.atEnd()) return Cell::ofBoolean(true);
    if (!file.mode.isSequential() || file.mode.access == FileAccess::write) return Cell::ofBoolean(false);
    const int32_t position = file.position();
    const bool marked = file.read(1).starts_with(endOfFileMark);
    file.seek(position);
    return Cell::ofBoolean(marked);
}

Cell attribute(Context& context, Arguments arguments) {
    /// By FileMode.
    constexpr int16_t modeNumbers[] = {0, 4, 32, 1, 2, 8};
    enum Which { mode = 1, handle = 2 };
    const FileRec& file = fileOf(context, arguments[0]);
    const int which = integerOf(context, arguments[1]);
    require(which == mode || which == handle, Error::badAttribute);
    return Cell::ofInteger(which == mode ? modeNumbers[static_cast<size_t>(file.mode.mode)] : file.handle);
}

Cell freeFile(Context& context, Arguments) {
    return Cell::ofInteger(context.session.files.freeNumber());
}

Cell location(Context& context, Arguments arguments) {
    const FileRec& file = fileOf(context, arguments[0]);
    return Cell::ofLong(file.position() / (file.isRandom()            ? file.recordLength
                                           : file.mode.isSequential() ? textBlockSize
                                                                      : 1));
}

Cell openLength(Context& context, Arguments arguments) {
    return Cell::ofLong(fileOf(context, arguments[0]).size());
}

Cell nextPosition(Context& context, Arguments arguments) {
    const FileRec& file = fileOf(context, arguments[0]);
    // NOLINTNEXTLINE(bugprone-integer-division): whole records are counted
    return Cell::ofLong(roundToLong(file.position() / (file.isRandom() ? file.recordLength : 1) + 1.0));
}

using declared::integer;
using declared::longInteger;
using declared::string;
using signature::asIs;
using signature::optional;

constexpr auto statement = BiInfo::statement;
constexpr auto function = BiInfo::function;

/// By sub-code.
constexpr BiInfo operations[] = {
    statement(open, 4),
    statement(close, 1),
    statement(reset, 0),
    statement(printLine, 1),
    statement(printOpen, 1),
    statement(write, 1),
    statement(put, 3),
    statement(setWidth, 2),
    statement(copy, 2),
    statement(seekTo, 2),
    statement(changeDirectory, 1),
    statement(changeDrive, 1),
    statement(makeDirectory, 1),
    statement(removeDirectory, 1),
    statement(kill, 1),
    statement(lock, 3),
    statement(unlock, 3),
    statement(rename, 2),
    statement(get, 3),
    statement(FileInputItems, 1),
    statement(lineInput, 2),
    statement(setAttributes, 2),
    function(endOfFile, integer, {integer}),
    function(attribute, integer, {integer, integer}),
    function(dateTime, string, {string}),
    function(length, longInteger, {string}),
    function(freeFile, integer, {}),
    function(getAttributes, integer, {string}),
    function(location, longInteger, {integer}),
    function(openLength, longInteger, {integer}),
    function(nextPosition, longInteger, {integer}),
    function(inputBytes, string | asIs, {longInteger, integer}),
    function(inputBytes, string | asIs, {longInteger, integer}),
    function(currentDirectory, string | asIs, {string | optional}),
    function(dir, string | asIs, {string | optional, integer | optional}),
};
static_assert(std::size(operations) == 35);

}  // namespace
}  // namespace fileOp

const BiInfo& fileInfo(uint8_t subCode) {
    return fileOp::operations[subCode];
}

const Operation* fileOperation(uint8_t subCode) {
    return subCode < std::size(fileOp::operations) ? &fileInfo(subCode).operation : nullptr;
}

}  // namespace vss
