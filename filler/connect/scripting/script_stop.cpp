#include "filler/connect/scripting/script_stop.h"

#include <cstdint>
#include <optional>
#include <string>

#include "filler/connect/scripting/interpreter_client.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/status_line.h"
#include "platform/gui/application.h"
#include "platform/system/clock.h"
#include "script/vsi.h"

namespace vireo {
namespace {

/// How long a script runs before the user is told that it is busy, and how to stop it.
constexpr uint64_t busyAfterMilliseconds = 1000;

struct Run {
    platform::InterruptWatch watch;
    uint64_t since = platform::tickCount();
    bool busy = false;
    /// The procedure that was running when the user stopped the scripts.
    std::optional<std::string> stopped;
};

/// While a script runs.
std::optional<Run> current;

/// The innermost procedure of the context.
std::string procedureOf(VSSTHREAD context) {
    std::string name;
    VSSENUM walk = nullptr;
    if (VSICALLFRAMEENUMBEGIN(_SCRIPTINSTANCE, context, &walk) != VSI_OK) return name;
    VSSCALLFRAME frame{};
    if (VSICALLFRAMEENUMNEXT(_SCRIPTINSTANCE, walk, &frame) == VSI_OK) name = frame.name;
    VSICALLFRAMEENUMEND(_SCRIPTINSTANCE, walk);
    return name;
}

/// Notes the key that stops, when the user has pressed it since the last look.
void lookForStop(VSSTHREAD context) {
    if (!current->stopped && platform::takeInterrupt()) current->stopped = procedureOf(context);
}

void showBusy() {
    current->busy = true;
    BEGINWAITCURSOR();
    showBusyStatus(LOADRCSTRING(Msg::scriptRunning));
}

/// Marks the time that a script runs.
class StoppableRun {
public:
    StoppableRun() {
        current.emplace();
        // A key pressed before the script began stops nothing.
        platform::takeInterrupt();
    }
    ~StoppableRun() {
        if (current->busy) {
            showBusyStatus({});
            ENDWAITCURSOR();
        }
        current.reset();
        platform::takeInterrupt();
    }
    StoppableRun(const StoppableRun&) = delete;
    StoppableRun& operator=(const StoppableRun&) = delete;
};

}  // namespace

void runStoppably(const std::function<void()>& scripts) {
    std::optional<std::string> stopped;
    {
        const StoppableRun run;
        scripts();
        stopped = current->stopped;
    }
    if (stopped) ERRORMESSAGE(Msg::scriptStopped, false, *stopped);
}

bool scriptRuns() {
    return current.has_value();
}

bool scriptsStopped() {
    return current && current->stopped;
}

int answerPoll(VSSTHREAD context) {
    if (platform::isQuitting()) return VSS_REPLY_STOP;
    if (!current) return VSS_REPLY_GO_ON;
    if (!current->stopped) {
        if (!current->busy) {
            if (platform::tickCount() - current->since < busyAfterMilliseconds) return VSS_REPLY_GO_ON;
            showBusy();
        }
        platform::processPaintingOnly();
        lookForStop(context);
    }
    return current->stopped ? VSS_REPLY_STOP : VSS_REPLY_GO_ON;
}

bool stopAfterYield() {
    if (!current) return false;
    lookForStop(VSS_CURRENT_THREAD);
    return current->stopped.has_value();
}

void noteUserAnswered() {
    if (current && !current->busy) current->since = platform::tickCount();
}

}  // namespace vireo
