#include "filler/connect/scripting/script_stop.h"

#include <cstdint>
#include <optional>
#include <string>

#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/key_playback.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/messages.h"
#include "filler/document/host/status_line.h"
#include "fquery/library/messages.h"
#include "platform/gui/application.h"
#include "platform/system/clock.h"
#include "script/vsi.h"

namespace vireo {
namespace {

/// How long a script runs before the user is told that it is busy, and how to stop it.
constexpr uint64_t busyAfterMilliseconds = 1000;
/// How often a script that is not yet busy looks for the key that stops it: soon enough that the key seems to act at
/// once, and seldom enough that the looks cost the script nothing that can be measured.
constexpr uint64_t lookEveryMilliseconds = 50;

struct Run {
    platform::InterruptWatch watch;
    uint64_t since = platform::tickCount();
    uint64_t lookedAt = since;
    bool busy = false;
    /// The context of the script that the user set off, which all others of the run wait for.
    VSSTHREAD started = nullptr;
    /// The procedure that the user set off, when they stopped the scripts.
    std::optional<std::string> stopped;
};

/// While a script runs.
std::optional<Run> current;

/// The outermost procedure of the context, or an empty text.
std::string outermostProcedureOf(VSSTHREAD context) {
    std::string name;
    VSSENUM walk = nullptr;
    if (VSICALLFRAMEENUMBEGIN(_SCRIPTINSTANCE, context, &walk) != VSI_OK) return name;
    for (VSSCALLFRAME frame{}; VSICALLFRAMEENUMNEXT(_SCRIPTINSTANCE, walk, &frame) == VSI_OK;) name = frame.name;
    VSICALLFRAMEENUMEND(_SCRIPTINSTANCE, walk);
    return name;
}

/// Notes the key that stops, when the user has pressed it since the last look. The keys that the scripts have sent
/// and that have not been played go with them.
void lookForStop(VSSTHREAD context) {
    if (current->stopped || !platform::takeInterrupt()) return;
    std::string name = current->started ? outermostProcedureOf(current->started) : std::string();
    current->stopped = name.empty() ? outermostProcedureOf(context) : std::move(name);
    endKeyPlayback();
}

/// Once the script has run long enough, the user is told that it is busy, and how to stop it.
void showBusyOnceDue(uint64_t now) {
    if (current->busy || now - current->since < busyAfterMilliseconds) return;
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
        // What the user did while the script ran follows now; what was meant for the scripts that they stopped has
        // no place any more.
        platform::releaseHeldInput(!current->stopped);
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
        // What an earlier run that the user did not stop left behind.
        takeStatementLeftRunning();
        scripts();
        stopped = current->stopped;
    }
    if (!stopped) return;
    const std::string leftRunning = takeStatementLeftRunning();
    if (leftRunning.empty()) return ERRORMESSAGE(Msg::scriptStopped, false, *stopped);
    ERRORMESSAGESTRING(NEWRCSTRING(Msg::scriptStopped, *stopped) + "\n" + leftRunning);
}

bool scriptRuns() {
    return current.has_value();
}

void noteScriptContext(VSSTHREAD context) {
    if (current && !current->started) current->started = context;
}

bool scriptsStopped() {
    return current && current->stopped;
}

int answerPoll(VSSTHREAD context) {
    if (platform::isQuitting()) return VSS_REPLY_STOP;
    if (!current) return VSS_REPLY_GO_ON;
    if (!current->stopped) {
        const uint64_t now = platform::tickCount();
        showBusyOnceDue(now);
        if (current->busy || now - current->lookedAt >= lookEveryMilliseconds) {
            current->lookedAt = now;
            platform::processHoldingInput();
        }
        // The key may also have come while one of the script's boxes was up.
        lookForStop(context);
    }
    return current->stopped ? VSS_REPLY_STOP : VSS_REPLY_GO_ON;
}

bool stopAfterYield() {
    if (!current) return false;
    lookForStop(VSS_CURRENT_THREAD);
    return current->stopped.has_value();
}

void noteWaitForKeys() {
    if (current) showBusyOnceDue(platform::tickCount());
}

void noteErrorAnswered() {
    // The error has ended the script that the key was meant for.
    platform::takeInterrupt();
    noteUserAnswered();
}

void noteUserAnswered() {
    if (!current) return;
    if (!current->busy) current->since = current->lookedAt = platform::tickCount();
    lookForStop(VSS_CURRENT_THREAD);
}

}  // namespace vireo
