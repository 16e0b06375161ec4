#pragma once

// The platform service: the clock, the user's international settings, other programs and the environment.

#include <cstdint>
#include <string>
#include <string_view>

#include "script/services/service.h"

namespace vss {

struct DateRecord {
    int16_t year, month, day;
};

struct TimeRecord {
    int16_t hour, minute, second, hundredths;
};

/// Starting a program gives one of these, or a task number.
namespace shellResult {
constexpr int16_t failed = 1;
constexpr int16_t fileNotFound = 2;
constexpr int16_t pathNotFound = 3;
constexpr int16_t outOfMemory = 4;
constexpr int16_t notAProgram = 5;
constexpr int16_t firstTask = 32;
}  // namespace shellResult

constexpr size_t profileBufferSize = 80;

class PlatformService : public VasService {
public:
    PlatformService() : VasService(VAS_PLATFORM) {}

    /// Splits the command at blanks and starts the program in the scripts' directory, without a shell.
    virtual int16_t shell(std::string_view command);
    /// By name the value, else the whole entry at an index; null when there is none. It lives until the next call.
    const char* environment(int index, const char* name);

private:
    int16_t nextTask = shellResult::firstTask;
    std::string lastEntry;
};

// Those that answer with a flag give 1 for success.
extern "C" {
void _VASPFGETDATE(PlatformService* service, DateRecord* date);
void _VASPFGETTIME(PlatformService* service, TimeRecord* time);
/// The clock belongs to the whole machine, so both always refuse.
int16_t _VASPFSETDATE(PlatformService* service, const DateRecord* date);
int16_t _VASPFSETTIME(PlatformService* service, const TimeRecord* time);
/// The settings 0 to 6 are numbers. For 7 to 15 the value is the address of the buffer, of profileBufferSize bytes.
int16_t _VASPFGETPROFILE(PlatformService* service, int16_t index, intptr_t* value, char* buffer);
/// Where the new window goes is up to the window manager, so the show state is ignored.
int16_t _VASPFSHELL(PlatformService* service, const char* command, int16_t show);
int16_t _VASPFAPPACTIVATE(PlatformService* service, const char* title);
/// A name is tried as it is and then in any case. With a name the answer is always 1.
int16_t _VASPFENVIRON(PlatformService* service, int16_t index, const char* name, const char** entry);
/// 0 in a program without a user interface.
int16_t _VASPFMSGBOX(PlatformService* service, const char* text, uint16_t style, const char* caption);
int16_t _VASPFIMESTATUS(PlatformService* service);
int16_t _VASPFIMESETMODE(PlatformService* service, int16_t mode);
}

}  // namespace vss
