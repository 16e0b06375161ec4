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
    bool empty() const { return entries.empty(); }
    /// A context that is given waits until these keys have been played.
    void add(std::vector<KeyStroke> strokes, Context* waiting);
    std::optional<VSSKEYEVENT> KeysNextEvent();
    /// Drops all keys, and lets whoever waits for them go on.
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
    std::optional<KeyStroke> pendingRelease;
    std::set<uint8_t> modifiersDown;
};

/// The SENDKEYS statement. A malformed text raises error 5 and queues nothing; a host that cannot play keys, 51.
void KeysSend(Context& context, Str text, bool wait);

}  // namespace vss
