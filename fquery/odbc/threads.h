#pragma once

// The threads that serve the program's calls into drivers: the watchdog (watchdog.h), and the one that runs a call
// while the program's thread waits for it. Neither touches the program's data, only what it is handed.

#include <functional>

namespace vireo::odbc {

/// Starts a thread that runs `work`, with every signal blocked: signals to the process are the program's own thread's
/// to handle. False when the system gives no thread, or leaves too few for helpers (platform/system/threads.h). The
/// calling thread's signals are as before either way.
bool startQuietThread(std::function<void()> work);

/// What the program does while a call into a driver waits for its server. The program's thread sees nothing of its
/// windows while it is inside a driver, so a call that the user may want to give up runs apart, and the program's
/// thread waits for it in short steps.
struct Waiting {
    /// Whether calls are to run apart now. While it says no, or there is no `Waiting`, they run on the calling thread.
    std::function<bool()> runApart;
    /// Called at each step while a call runs apart, on the program's thread: lets the windows repaint. True means that
    /// the user has given up on the call.
    std::function<bool()> meanwhile;
};
void setWaiting(Waiting waiting);

/// A call into a driver that runs on whichever thread `runWaiting` chooses, and lives as long as it waits for it.
class DriverCall {
public:
    template <class Call>
    explicit DriverCall(const Call& call)
        : object(&call),
          invoke([](const void* object) { return static_cast<int>((*static_cast<const Call*>(object))()); }) {}
    int operator()() const { return invoke(object); }

private:
    const void* object;
    int (*invoke)(const void*);
};

/// How a call that the user gives up on is made to return, on the calling thread. `ask` must not wait for the server,
/// and says whether it has asked it to stop; when the call has not returned a moment after that, or nothing was asked,
/// `force` runs, which must make the driver return.
struct Ending {
    std::function<bool()> ask;
    std::function<void()> force;
};

/// Runs the call, apart when `Waiting` wants it and a thread can be had. When the user gives up on it, it is ended as
/// `ending` says, and the wait goes on until the call has returned. A call made while another runs apart, as a repaint
/// may make, runs on the calling thread. Sets `givenUp` to whether the user gave up.
int runWaiting(DriverCall call, const Ending& ending, bool& givenUp);

}  // namespace vireo::odbc
