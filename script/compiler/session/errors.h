#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "script/services/exception.h"

namespace vss {

/// The run-time errors, by the numbers that scripts see in ERR.
enum class Error : uint16_t {
    userDefined = 1,
    returnWithoutGosub = 3,
    illegalFunctionCall = 5,
    overflow = 6,
    outOfMemory = 7,
    subscriptOutOfRange = 9,
    divisionByZero = 11,
    typeMismatch = 13,
    outOfStringSpace = 14,
    noResume = 19,
    resumeWithoutError = 20,
    outOfStackSpace = 28,
    procedureNotDefined = 35,
    errorLoadingDll = 48,
    badCallingConvention = 49,
    internal = 51,
    badFileNameOrNumber = 52,
    fileNotFound = 53,
    badFileMode = 54,
    fileAlreadyOpen = 55,
    deviceIo = 57,
    fileAlreadyExists = 58,
    badRecordLength = 59,
    diskFull = 61,
    inputPastEnd = 62,
    badRecordNumber = 63,
    badFileName = 64,
    tooManyFiles = 67,
    deviceUnavailable = 68,
    permissionDenied = 70,
    diskNotReady = 71,
    renameAcrossDrives = 74,
    pathAccess = 75,
    pathNotFound = 76,
    objectNotSet = 91,
    forNotInitialized = 92,
    invalidPattern = 93,
    invalidUseOfNull = 94,
    activeInstance = 95,
    fileNotWritable = 96,
    fileNotReadable = 97,
    illegalFileNumber = 98,
    fileNotOpen = 99,
    conflictingModes = 100,
    unableToOpenFile = 101,
    illegalForFileMode = 102,
    dataTooBigForRecord = 103,
    badAttribute = 104,
    cannotSetAttribute = 105,
    noSuchListItem = 120,
    cannotFindModule = 150,
    cannotFindExternal = 151,
    externalMismatch = 152,
    moduleAlreadyLoaded = 153,
    moduleNotFound = 154,
    invalidModuleFile = 155,
    compilerError = 156,
    opcodeNotImplemented = 157,
    controlProcedureMissing = 158,
    noSuchHostObject = 159,
    unknownHostClass = 160,
    handleChanged = 161,
    badExternalArgument = 162,
    unsupportedArgumentType = 163,
    unsupportedReturnType = 164,
    externalFunctionNotFound = 165,
    handlerNotAttached = 166,
    moduleInUse = 167,
    tooManyCalls = 168,
    listTagNotElement = 169,
    redimOfFixedArray = 170,
    arrayTooLarge = 171,
    illegalLikePattern = 172,
    argumentOutOfRange = 173,
    circularUse = 174,
    duplicatePublicName = 175,
    expressionOutOfRange = 176,
    invalidPowerOperands = 177,
};

/// Numbers from here on are the host's or the script's own.
constexpr uint16_t firstUserError = 178;

/// An error whose insert is its whole message, as a script or the host worded it.
struct WordedError : Exception {};
/// An error that no ON ERROR statement can take.
struct FatalError : Exception {};

/// Each throws an Exception of its class.
[[noreturn]] void raise(Error error);
[[noreturn]] void raise(Error error, std::string_view insert);
[[noreturn]] void raiseResult(uint16_t result);
[[noreturn]] void raiseCompileError(uint16_t messageId);

/// Raises "Invalid module file" unless a module's records or code meet a condition.
inline void requireSound(bool condition) {
    if (!condition) raise(Error::invalidModuleFile);
}

// Where the groups of the library's string table begin. Compile errors have the ids below the first.
constexpr uint16_t resultTextBase = 200;
constexpr uint16_t errorTextBase = 300;
constexpr uint16_t nullTextId = 500;
constexpr uint16_t reportFormatId = 501;

/// The text of a result code, a run-time error, nullTextId or reportFormatId; empty when the id has none.
std::string_view SesLoadMessage(uint16_t id);

/// The message of a run-time error with its insert filled in. An error without a text gets that of the fallback.
std::string ErrLoadMessage(uint16_t error, std::string_view insert = {}, Error fallback = Error::internal);

/// "NAME+line: message", the form in which errors are reported to the host.
std::string formatReport(std::string_view name, long line, std::string_view message);

}  // namespace vss
