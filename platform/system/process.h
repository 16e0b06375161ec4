#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/path.h"

namespace platform {

/// This program's own process id.
int processId();
/// Whether no process of that id runs. One of another user's counts as running.
bool hasEnded(int processId);

/// A program started from an argument list, never through a shell. It runs on when this object goes.
class Process {
public:
    enum class Failure { none, notFound, notExecutable, outOfMemory, other };

    /// Starts `arguments[0]`, looking along PATH for a bare name. The arguments are in the system's own bytes.
    explicit Process(const std::vector<std::string>& arguments, const Path& workingFolder = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return whyNot == Failure::none; }
    Failure failure() const { return whyNot; }
    int id() const { return pid; }

    /// The exit status, 128 + the signal for a killed program; nothing while it runs.
    std::optional<int> poll();
    int wait();
    /// Ends the program at once and waits for it.
    void kill();

private:
    void collect(int options);

    int pid = 0;
    Failure whyNot = Failure::none;
    std::optional<int> exitStatus;
};

/// Whether another process of this user's has that name, in any case, and has not ended.
bool userRunsProgram(std::string_view name);

/// Splits a command line at blanks; double quotes keep blanks inside an argument.
std::vector<std::string> splitCommandLine(std::string_view line);

}  // namespace platform
