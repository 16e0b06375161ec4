#include "script/runtime/keys/key_queue.h"

#include <utility>

#include "script/compiler/session/session.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/executor/context.h"

namespace vss {

void KeyQueue::add(std::vector<KeyStroke> strokes, Context& sender, bool wait, bool mayWait) {
    queuedKeys += strokes.size();
    Context* waiting = mayWait && (wait || queuedKeys > mostQueuedKeys) ? &sender : nullptr;
    entries.push_back({std::move(strokes), waiting});
    if (waiting) waiting->waitingForKeys = true;
}

std::optional<VSSKEYEVENT> KeyQueue::KeysNextEvent() {
    if (pendingRelease) return eventOf(*std::exchange(pendingRelease, std::nullopt), false);
    while (!entries.empty() && entries.front().played == entries.front().strokes.size()) finishEntry();
    if (entries.empty()) return {};

    const KeyStroke stroke = entries.front().strokes[entries.front().played++];
    --queuedKeys;
    if (stroke.key < key::shift || stroke.key > key::alt) {
        pendingRelease = stroke;
        return eventOf(stroke, true);
    }
    const bool down = modifiersDown.erase(stroke.key) == 0;
    if (down) modifiersDown.insert(stroke.key);
    return eventOf(stroke, down);
}

VSSKEYEVENT KeyQueue::eventOf(KeyStroke stroke, bool down) const {
    return {stroke.key, stroke.character, down,
            modifiersDown.contains(key::alt) && !modifiersDown.contains(key::control)};
}

void KeyQueue::finishEntry() {
    if (Context* waiting = entries.front().waiting) waiting->waitingForKeys = false;
    entries.pop_front();
}

void KeyQueue::KeysUnhook() {
    while (!entries.empty()) finishEntry();
    // A deque that is emptied keeps its blocks.
    entries = {};
    queuedKeys = 0;
    pendingRelease.reset();
    modifiersDown.clear();
}

void KeyQueue::forget(const Context& context) {
    for (KeyQueueEntry& entry : entries) {
        if (entry.waiting == &context) entry.waiting = nullptr;
    }
}

void KeysForgetContext(Context& context) {
    context.session.keys.forget(context);
    context.waitingForKeys = false;
}

void KeysSend(Context& context, Str text, bool wait) {
    if (text.size() == 0) return;
    Session& session = context.session;
    VSSSENDKEYS request{session.hostString(text), wait, nullptr, 1};
    if (session.SesCallClient(VSS_REQUEST_SEND_KEYS, nullptr, &request) != 0) return;

    std::optional<std::vector<KeyStroke>> strokes = parseKeys(text.view());
    if (!strokes) raise(Error::illegalFunctionCall);
    if (!request.startPlayback) raise(Error::internal);

    const bool playing = !session.keys.empty();
    session.keys.add(std::move(*strokes), context, wait, request.mayWait != 0);
    if (!playing) request.startPlayback(&session);
}

}  // namespace vss

int VSIKEYSNEXTEVENT(VSSINSTANCE session, VSSKEYEVENT* event) {
    if (!session || !event) return VSI_BAD_ARGUMENT;
    const std::optional<VSSKEYEVENT> next = vss::sessionOf(session).keys.KeysNextEvent();
    if (next) *event = *next;
    return next ? VSI_OK : VSI_END;
}

void VSIKEYSCANCEL(VSSINSTANCE session) {
    if (session) vss::sessionOf(session).keys.KeysUnhook();
}
