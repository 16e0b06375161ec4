#include "platform/system/threads.h"

#include <csignal>
#include <future>
#include <vector>

#include <pthread.h>

namespace platform {
namespace {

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
    for (pthread_t thread; started.size() < plentyOfThreads; started.push_back(thread)) {
        if (pthread_create(&thread, &small, waitUntilAllTried, &tried) != 0) break;
    }
    allTried.set_value();
    for (const pthread_t thread : started) pthread_join(thread, nullptr);
    pthread_attr_destroy(&small);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return static_cast<int>(started.size());
}

}  // namespace

int threadsToSpare() {
    static const int spare = countStartableThreads();
    return spare;
}

bool helpersMayStartThreads() {
    return threadsToSpare() >= plentyOfThreads;
}

}  // namespace platform
