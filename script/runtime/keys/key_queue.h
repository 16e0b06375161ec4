#pragma once

#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "script/compiler/strings/script_string.h"
#include "script/runtime/keys/key_parser.h"
#include "script/vsi.h"

namespace vss {

class Context;

/// The keys that a session's scripts have sent, until the host plays them.
class KeyQueue {
public:
    /// The most keys that wait to be played before a script that sends more waits for them. So a script that sends
    /// faster than the keys are played holds only a few, and its wait is where it can be stopped.
    static constexpr size_t mostQueuedKeys = 1024;

    bool empty() const { return entries.empty(); }
    /// The sender waits until these keys have been played when it asked to, or when the queue is full, unless the
    /// host plays none before it has ended.
    void add(std::vector<KeyStroke> strokes, Context& sender, bool wait, bool mayWait);
    std::optional<VSSKEYEVENT> KeysNextEvent();
    /// Drops all keys and gives their memory back, and lets whoever waits for them go on.
    void KeysUnhook();
    void forget(const Context& context);

private:
    struct KeyQueueEntry {
        std::vector<KeyStroke> strokes;
        Context* waiting;
        size_t played = 0;
    };

    VSSKEYEVENT eventOf(KeyStroke stroke, bool down) const;
    void finishEntry();

    std::deque<KeyQueueEntry> entries;
    /// The keys of the entries that are still to be played.
    size_t queuedKeys = 0;
    std::optional<KeyStroke> pendingRelease;
    std::set<uint8_t> modifiersDown;
};

/// The SENDKEYS statement. A malformed text raises error 5 and queues nothing; a host that cannot play keys, 51.
void KeysSend(Context& context, Str text, bool wait);

}  // namespace vss
