/*
 * Gives scripts the clock, the environment and the international settings, and lets them start
 * programs and show message boxes. Only starting programs and reading the environment keep state
 * in the service: the next task number and the last text given out. The other entry points work
 * without it. Programs are located and started through the file service, so they see the scripts'
 * current directory and not that of the process.
 */
#include "script/services/platform_service.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/system/clock.h"
#include "platform/system/code_page.h"
#include "platform/system/desktop.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/system/settings.h"
#include "script/services/file_service.h"

namespace vss {
namespace {

/// The interpreter has its own US settings for those that have none here.
struct InternationalKey {
    // The first letter decides the form of the answer: 'i' gives a number, anything else the
    // address of the text.
    std::string_view name;
    std::string_view usSetting;
};

// The index in a script's call is a position in this table, so the order must not change. Index 3,
// for example, is iCurrDigits.
constexpr std::array<InternationalKey, 16> internationalKeys = {{
    {"iTLZero", "0"},
    {"iTime", "0"},
    {"iCurrency", "0"},
    {"iCurrDigits", "2"},
    {"iNegCurr", "0"},
    {"iDigits", "2"},
    {"iLZero", "1"},
    {"sDecimal", ""},
    {"sThousand", ""},
    {"sDate", ""},
    {"sTime", ""},
    {"s1159", "AM"},
    {"s2359", "PM"},
    {"sCurrency", ""},
    {"sShortDate", ""},
    {"sLongDate", ""},
}};

constexpr uint16_t buttonsAndIcon = 0x00FF;
constexpr uint16_t systemModal = 0x1000;
constexpr uint16_t taskModal = 0x2000;
constexpr int16_t inputMethodOff = 2;

PlatformService& platformService(PlatformService* handle) {
    return resolveService(handle, VAS_PLATFORM);
}

}  // namespace

int16_t PlatformService::shell(std::string_view command) {
    std::vector<std::string> arguments = platform::splitCommandLine(platform::unpackUtf8(command));
    if (arguments.empty()) return shellResult::fileNotFound;
    // Only a name with a separator is located here. A bare name goes to Process as it is.
    if (arguments.front().find_first_of("\\/") != std::string::npos) {
        const std::optional<platform::Path> program = fileService().locate(platform::packUtf8(arguments.front()));
        // Only the folder is checked, so that a missing folder and a missing program give
        // different results; the second comes from Process below.
        if (!program || !platform::isFolder(program->folder())) return shellResult::pathNotFound;
        arguments.front() = program->native();
    }

    using Failure = platform::Process::Failure;
    switch (platform::Process(arguments, fileService().directory()).failure()) {
    case Failure::notFound: return shellResult::fileNotFound;
    case Failure::notExecutable: return shellResult::notAProgram;
    case Failure::outOfMemory: return shellResult::outOfMemory;
    case Failure::other: return shellResult::failed;
    case Failure::none: break;
    }
    // Results below 32 mean failure, so the count starts again at 32, not at 0 or a negative
    // number. The largest value, 32767, is never given out. The number is only a counter, and does
    // not identify a process.
    if (nextTask == std::numeric_limits<int16_t>::max()) nextTask = shellResult::firstTask;
    return nextTask++;
}

const char* PlatformService::environment(int index, const char* name) {
    const std::vector<std::string> entries = platform::environmentEntries();
    // The index counts only when there is no name. The list is a local copy, so the text is kept
    // in lastEntry to outlive this call.
    if (!name) return index >= 0 && index < std::ssize(entries) ? (lastEntry = entries[index]).c_str() : nullptr;

    // With the '=' included, PATH does not match PATHEXT.
    const std::string start = std::string(name) + '=';
    const std::string* found = nullptr;
    for (const std::string& entry : entries) {
        const bool similar = platform::equalsIgnoringCase(entry.substr(0, start.size()), start);
        // An exact match replaces a similar one, and among similar ones the first stays. With
        // Path=a before PATH=b, asking for PATH gives b and asking for path gives a.
        if (entry.starts_with(start) || (similar && !found)) found = &entry;
    }
    return found ? (lastEntry = found->substr(start.size())).c_str() : nullptr;
}

VasService* createPlatformService(VasService*) {
    return new PlatformService;
}

void _VASPFGETDATE(PlatformService*, DateRecord* date) {
    const platform::LocalTime now = platform::localTime();
    *date = {int16_t(now.year), int16_t(now.month), int16_t(now.day)};
}

void _VASPFGETTIME(PlatformService*, TimeRecord* time) {
    // Taken in one reading, so the fields belong to the same moment. 987 milliseconds become 98
    // hundredths.
    const platform::LocalTime now = platform::localTime();
    *time = {int16_t(now.hour), int16_t(now.minute), int16_t(now.second), int16_t(now.millisecond / 10)};
}

int16_t _VASPFSETDATE(PlatformService*, const DateRecord*) {
    return 0;
}

int16_t _VASPFSETTIME(PlatformService*, const TimeRecord*) {
    return 0;
}

int16_t _VASPFGETPROFILE(PlatformService*, int16_t index, intptr_t* value, char* buffer) {
    *value = 0;
    if (index < 0 || index >= std::ssize(internationalKeys)) return 0;
    const InternationalKey& key = internationalKeys[index];
    // The user's own setting comes first, and the table's only when that key is absent. A key that
    // is present but empty does not fall back.
    const std::string text = platform::Settings::system("intl").find(key.name).value_or(std::string(key.usSetting));
    if (text.empty()) return 0;

    // Numbers go through the buffer too, because atoi reads them there, so a buffer is needed
    // whatever the index.
    buffer[text.copy(buffer, profileBufferSize - 1)] = '\0';
    *value = key.name.starts_with('i') ? std::atoi(buffer) : reinterpret_cast<intptr_t>(buffer);
    return 1;
}

int16_t _VASPFSHELL(PlatformService* service, const char* command, int16_t) {
    return platformService(service).shell(command);
}

int16_t _VASPFAPPACTIVATE(PlatformService*, const char* title) {
    // A desktop without this function gives 0, as does a failed activation.
    return platform::desktop().activateWindow && platform::desktop().activateWindow(title);
}

int16_t _VASPFENVIRON(PlatformService* service, int16_t index, const char* name, const char** entry) {
    *entry = platformService(service).environment(index, name);
    // With a name, the caller must look at the entry to learn whether it was found. With an index,
    // 0 marks the end of the list.
    return name || *entry;
}

int16_t _VASPFMSGBOX(PlatformService*, const char* text, uint16_t style, const char* caption) {
    if (!platform::desktop().messageBox) return 0;
    // Keeps the low byte and exactly one modal bit, and drops the rest: 0x1124 becomes 0x1024, and
    // 0x0124 becomes 0x2024.
    const unsigned modalStyle = (style & buttonsAndIcon) | (style & systemModal ? systemModal : taskModal);
    return static_cast<int16_t>(platform::desktop().messageBox(text, modalStyle, caption ? caption : ""));
}

int16_t _VASPFIMESTATUS(PlatformService*) {
    return inputMethodOff;
}

int16_t _VASPFIMESETMODE(PlatformService*, int16_t) {
    return 0;
}

}  // namespace vss
