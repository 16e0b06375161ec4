#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/path.h"

namespace platform {

/// This program's own process id.
int processId();
/// The process id and the machine's name, as in "4711@desk": a folder that several machines share tells their
/// processes apart by it.
std::string processTag(int processId);
/// Whether the process of such a tag has ended. One of another machine's or another user's counts as running, and so
/// does a tag that is not well-formed.
bool hasEnded(std::string_view processTag);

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

/// Splits a command line at blanks and tabs. Double quotes keep blanks inside an argument, which may also be quoted in
/// part (`a"b c"` is `ab c`), and `""` inside them stands for one quote. A quote left open runs to the end. Backslashes
/// are plain characters, since stored paths may hold them.
std::vector<std::string> splitCommandLine(std::string_view line);

}  // namespace platform
