#include "platform/system/threads.h"

#include <charconv>
#include <csignal>
#include <future>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {
namespace {

/// Qt's threads besides its pool: one reads what the desktop sends, one serves the bus, one reads folders.
constexpr int qtThreadsBesidesPool = 3;
/// The program's own: the drawing of icons, the reading of the font configuration, the four that write a window's
/// first image, a database driver's call and the watchdog over it.
constexpr int helperThreads = 8;

/// The threads that count do nothing but wait.
constexpr size_t stackBytes = 64 * 1024;

void* waitUntilAllTried(void* tried) {
    static_cast<const std::shared_future<void>*>(tried)->wait();
    return nullptr;
}

/// Threads are counted while they run, so each one that starts waits until all have been tried. Signals stay with the
/// program's thread meanwhile.
int countStartableThreads() {
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    pthread_attr_t small;
    pthread_attr_init(&small);
    pthread_attr_setstacksize(&small, stackBytes);
    std::promise<void> allTried;
    std::shared_future<void> tried = allTried.get_future().share();
    std::vector<pthread_t> started;
    for (pthread_t thread; std::ssize(started) < plentyOfThreads(); started.push_back(thread)) {
        if (pthread_create(&thread, &small, waitUntilAllTried, &tried) != 0) break;
    }
    allTried.set_value();
    for (const pthread_t thread : started) pthread_join(thread, nullptr);
    pthread_attr_destroy(&small);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return static_cast<int>(started.size());
}

/// How many threads the whole system runs, of every user's: 345 in the kernel's load line "0.20 0.31 0.40 2/345 678".
std::optional<long> threadsOnTheSystem() {
    char line[128];
    const int file = open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    const ssize_t size = read(file, line, sizeof line);
    close(file);
    const std::string_view text(line, size > 0 ? static_cast<size_t>(size) : 0);
    const size_t slash = text.find('/');
    long all = 0;
    if (slash == std::string_view::npos ||
        std::from_chars(text.data() + slash + 1, text.data() + text.size(), all).ec != std::errc())
        return std::nullopt;
    return all;
}

/// Whether the user's limit leaves room for plenty, whatever else the user runs: all that counts against it runs on
/// the system.
bool limitOutOfReach() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NPROC, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return true;
    const std::optional<long> running = threadsOnTheSystem();
    return running && limit.rlim_cur >= static_cast<rlim_t>(*running + plentyOfThreads());
}

}  // namespace

int plentyOfThreads() {
    static const int plenty =
        static_cast<int>(std::thread::hardware_concurrency()) + qtThreadsBesidesPool + helperThreads;
    return plenty;
}

int threadsToSpare() {
    static const int spare = limitOutOfReach() ? plentyOfThreads() : countStartableThreads();
    return spare;
}

bool helpersMayStartThreads() {
    return threadsToSpare() >= plentyOfThreads();
}

}  // namespace platform
