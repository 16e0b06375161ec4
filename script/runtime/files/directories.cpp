#include <initializer_list>
#include <string>

#include "platform/system/files.h"
#include "script/compiler/scanner/characters.h"
#include "script/runtime/dates/calendar.h"
#include "script/runtime/files/handlers.h"
#include "script/runtime/format/date_format.h"
#include "script/services/file_service.h"

namespace vss::fileOp {
namespace {

constexpr size_t copyBlockSize = 65536;
constexpr int32_t allAttributes = 63;

struct Failure {
    int16_t result;
    Error error;
};

/// Raises the error that stands for a failure of the file service.
int16_t checked(int16_t result, std::initializer_list<Failure> failures, Error otherwise) {
    if (result >= 0) return result;
    for (const Failure& failure : failures) require(result != failure.result, failure.error);
    raise(otherwise);
}

int16_t checkedOpen(int16_t result) {
    return checked(result, {{fileResult::notFound, Error::fileNotFound}, {fileResult::denied, Error::permissionDenied}},
                   Error::illegalFunctionCall);
}

const char* nameOf(Context& context, Cell& cell) {
    return textOf(context, cell).data();
}

int16_t driveOf(char letter) {
    return static_cast<int16_t>(upperAscii(letter) - 'A' + 1);
}

uint16_t attributesOf(const char* name) {
    uint16_t attributes = 0;
    checked(_VASFMGETATTR(nullptr, name, &attributes), {}, Error::fileNotFound);
    return attributes;
}

FileRec openForCopy(const char* name, uint8_t flags) {
    return {checkedOpen(_VASFMOPEN(nullptr, name, flags)), {}, 1};
}

}  // namespace

Cell copy(Context& context, Arguments arguments) {
    const char* sourceName = nameOf(context, arguments[0]);
    const char* targetName = nameOf(context, arguments[1]);
    FileRec source = openForCopy(sourceName, openFlag::read | openFlag::denyWrite);
    const std::optional<platform::Path> sourcePath = fileService().locate(sourceName);
    const std::optional<platform::Path> targetPath = fileService().locate(targetName);
    require(sourcePath && targetPath && !platform::sameFile(*sourcePath, *targetPath), Error::permissionDenied);

    FileRec target = openForCopy(targetName, openFlag::create);
    for (std::string block; !(block = source.read(copyBlockSize)).empty();) target.write(block);
    return {};
}

Cell rename(Context& context, Arguments arguments) {
    checked(_VASFMRENAME(nullptr, nameOf(context, arguments[0]), nameOf(context, arguments[1])),
            {{fileResult::otherDrive, Error::renameAcrossDrives},
             {fileResult::notFound, Error::fileNotFound},
             {fileResult::denied, Error::permissionDenied},
             {fileResult::exists, Error::fileAlreadyExists}},
            Error::pathAccess);
    return {};
}

Cell kill(Context& context, Arguments arguments) {
    checked(_VASFMKILL(nullptr, nameOf(context, arguments[0])), {}, Error::pathAccess);
    return {};
}

Cell makeDirectory(Context& context, Arguments arguments) {
    checked(_VASFMMKDIR(nullptr, nameOf(context, arguments[0])), {{fileResult::notFound, Error::pathNotFound}},
            Error::pathAccess);
    return {};
}

Cell removeDirectory(Context& context, Arguments arguments) {
    checked(_VASFMRMDIR(nullptr, nameOf(context, arguments[0])), {{fileResult::notFound, Error::pathNotFound}},
            Error::pathAccess);
    return {};
}

Cell changeDirectory(Context& context, Arguments arguments) {
    checked(_VASFMCHDIR(nullptr, nameOf(context, arguments[0])), {}, Error::pathNotFound);
    return {};
}

Cell changeDrive(Context& context, Arguments arguments) {
    const std::string_view drive = textOf(context, arguments[0]);
    if (!drive.empty()) checked(_VASFMCHDRIVE(nullptr, driveOf(drive.front())), {}, Error::deviceUnavailable);
    return {};
}

Cell currentDirectory(Context& context, Arguments arguments) {
    const std::string_view drive = textOf(context, arguments[0]);
    require(drive.empty() || isLetter(drive.front()));
    char directory[directoryBufferSize];
    checked(_VASFMCURDIR(nullptr, drive.empty() ? int16_t{0} : driveOf(drive.front()), directory), {},
            Error::deviceUnavailable);
    return context.session.newString(directory);
}

Cell dir(Context& context, Arguments arguments) {
    bool& listing = context.session.files.listing;
    const char* found = nullptr;
    int16_t result = fileResult::ok;
    if (isOmitted(arguments[0])) {
        require(listing && isOmitted(arguments[1]));
        result = _VASFMDIRNEXT(nullptr, &found);
    } else {
        const auto mask = static_cast<uint16_t>(longBetween(context, arguments[1], 0, allAttributes));
        result = _VASFMDIRFIRST(nullptr, nameOf(context, arguments[0]), mask, &found);
    }
    listing = found != nullptr;
    if (result != fileResult::notFound) {
        checked(result, {{fileResult::badName, Error::pathNotFound}, {fileResult::denied, Error::pathAccess}},
                Error::illegalFunctionCall);
    }
    return context.session.newString(found ? found : "");
}

Cell setAttributes(Context& context, Arguments arguments) {
    checked(_VASFMSETATTR(nullptr, nameOf(context, arguments[0]), integerOf(context, arguments[1])),
            {{fileResult::badName, Error::fileNotFound}, {fileResult::denied, Error::permissionDenied}},
            Error::cannotSetAttribute);
    return {};
}

Cell getAttributes(Context& context, Arguments arguments) {
    return Cell::ofInteger(static_cast<int16_t>(attributesOf(nameOf(context, arguments[0]))));
}

Cell dateTime(Context& context, Arguments arguments) {
    FileDate stamp{};
    checkedOpen(_VASFMDATETIME(nullptr, &stamp, nameOf(context, arguments[0])));
    const std::optional<double> date = DateSerial({stamp.year, stamp.month, stamp.day});
    require(date.has_value());
    const double serial = joinDateAndTime(*date, DateTimeSerial({stamp.hour, stamp.minute, stamp.second}));
    return context.session.newString(FmtDateText(context.session.locale, serial));
}

Cell length(Context& context, Arguments arguments) {
    const char* name = nameOf(context, arguments[0]);
    const int32_t size = _VASFMFILESIZE(nullptr, name);
    require(!(attributesOf(name) & fileAttribute::directory) && size >= 0, Error::fileNotFound);
    return Cell::ofLong(size);
}

}  // namespace vss::fileOp
