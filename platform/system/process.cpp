/*
 * Starts programs with posix_spawnp, follows them with waitpid, and learns about other processes
 * through signal 0 and /proc. A Process remembers its exit status once it has one and then leaves
 * the process id alone, since the system may give that number to another process. A program still
 * running when its Process goes is put on a shared list, which later constructors sweep.
 */
#include "platform/system/process.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fstream>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/system/code_page.h"
#include "platform/system/files.h"

namespace platform {
namespace {

constexpr int statusOfSignals = 128;
constexpr int statusWhenNotStarted = 127;

/// Programs that outlived their Process. They are collected at later starts, so that none stays a zombie for long.
std::vector<pid_t> abandoned;

Process::Failure failureOf(int error) {
    switch (error) {
    case 0: return Process::Failure::none;
    case ENOENT:
    case ENOTDIR: return Process::Failure::notFound;
    case EACCES:
    case ENOEXEC: return Process::Failure::notExecutable;
    case ENOMEM:
    case EAGAIN: return Process::Failure::outOfMemory;
    default: return Process::Failure::other;
    }
}

int spawn(pid_t& pid, std::vector<std::string> arguments, const Path& workingFolder) {
    if (arguments.empty()) return ENOENT;
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    // The arguments are taken by value because the argument vector needs writable pointers; these
    // point into the strings, which must stay unchanged until the spawn.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    // Descriptors from 3 upwards are closed in the new program, so it inherits only the standard
    // streams and cannot hold this program's files open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The program begins with no signal blocked, whatever the calling thread holds back at the moment.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    // The error comes back as the result, not in errno.
    const int error = posix_spawnp(&pid, pointers[0], &actions, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments, const Path& workingFolder) {
    // waitpid gives 0 only for a child that still runs. One just collected gives its id and an
    // unknown one -1, and both leave the list.
    std::erase_if(abandoned, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    whyNot = failureOf(spawn(pid, arguments, workingFolder));
    // With a status set, poll, wait and kill never use `pid`, which may still be 0; to waitpid and
    // kill, 0 would mean the whole process group.
    if (!started()) exitStatus = statusWhenNotStarted;
}

Process::~Process() {
    if (!poll()) abandoned.push_back(pid);
}

std::optional<int> Process::poll() {
    collect(WNOHANG);
    return exitStatus;
}

int Process::wait() {
    while (!exitStatus) collect(0);
    return *exitStatus;
}

void Process::kill() {
    // Polling first makes sure that the id is still this child's: until it is collected, the
    // system does not reuse the number.
    if (!poll()) ::kill(pid, SIGKILL);
    wait();
}

void Process::collect(int options) {
    if (exitStatus) return;
    int status = 0;
    const pid_t ended = waitpid(pid, &status, options);
    if (ended == pid) {
        // exit(3) gives 3, and death by SIGKILL, signal 9, gives 128 + 9 = 137.
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : statusOfSignals + WTERMSIG(status);
    } else if (ended < 0 && errno != EINTR) {
        // No such child is left to collect, so a status is set or wait would loop for ever. After
        // EINTR nothing is set and wait tries again.
        exitStatus = statusWhenNotStarted;
    }
}

int processId() {
    return getpid();
}

namespace {

/// The machine's name, with only what is safe in a file name.
const std::string& machineName() {
    static const std::string safe = [] {
        constexpr size_t longestName = 255;
        char name[longestName + 1] = {};
        // The array is one zero byte longer than gethostname may fill, so even a name of full
        // length is terminated.
        std::string text = gethostname(name, longestName) == 0 && *name ? name : "localhost";
        for (char& c : text) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') c = '_';
        }
        return text;
    }();
    return safe;
}

}  // namespace

std::string processTag(int processId) {
    return std::to_string(processId) + "@" + machineName();
}

bool hasEnded(std::string_view tag) {
    const size_t at = tag.find('@');
    // A process id means nothing on another machine, so a foreign tag is never reported as ended.
    if (at == std::string_view::npos || tag.substr(at + 1) != machineName()) return false;
    pid_t process = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + at, process);
    // The whole part before '@' must be a positive number: "47x@desk" is refused, and 0 or a
    // negative id would make kill address process groups.
    if (error != std::errc() || end != tag.data() + at || process <= 0) return false;
    // Signal 0 only tests whether the process exists. EPERM means that it lives under another
    // user, so only ESRCH counts as ended.
    return kill(process, 0) != 0 && errno == ESRCH;
}

bool userRunsProgram(std::string_view name) {
    const Path processes("/proc");
    for (const Path& number : listFolder(processes)) {
        struct stat status {};
        const Path folder = processes / number;
        if (!isDigit(number.native().front()) || number.native() == std::to_string(getpid())) continue;
        if (stat(folder.c_str(), &status) != 0 || status.st_uid != getuid()) continue;

        // As in "412 (setup) S 1 ...", where 'Z' in place of 'S' marks one that has ended.
        std::string line;
        std::getline(std::ifstream((folder / "stat").native()), line);
        const size_t open = line.find('(');
        // The name itself may hold ") ", as in "412 (a) b) S 1", so the last one marks its end.
        // The state letter stands two characters on. An empty line, from a process that went
        // meanwhile, is skipped.
        const size_t close = line.rfind(") ");
        if (close == std::string::npos || line[close + 2] == 'Z') continue;
        if (equalsIgnoringCase(line.substr(open + 1, close - open - 1), name)) return true;
    }
    return false;
}

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    bool quoted = false;
    bool inArgument = false;
    for (size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (!quoted && (c == ' ' || c == '\t')) {
            inArgument = false;
            continue;
        }
        // An opening quote begins an argument too, so `""` standing alone gives an empty one.
        if (!inArgument) arguments.emplace_back();
        inArgument = true;
        if (c != '"') {
            arguments.back() += c;
        } else if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
            // Inside quotes a doubled quote yields one and the quoting goes on: `"a""b"` is `a"b`.
            arguments.back() += '"';
            ++at;
        } else {
            quoted = !quoted;
        }
    }
    return arguments;
}

}  // namespace platform
