#include "filler/connect/scripting/key_playback.h"

#include <memory>

#include "filler/connect/scripting/interpreter_client.h"
#include "filler/connect/scripting/script_stop.h"
#include "platform/gui/application.h"
#include "platform/gui/window.h"
#include "script/vsi.h"

namespace vireo {
namespace {

using platform::Key;

int barriers = 0;
/// The handlings under way that keep the keys for their end.
int handlings = 0;

/// It never shows; being a window gives it a timer and a place in the queue of posted messages.
class KeyPlayer : public platform::Window {
public:
    KeyPlayer() : Window(nullptr) { startTimer(0, 0); }

    /// A key may open a dialog, and a timer does not fire again before its handler has returned. So the key is posted.
    void onTimer(int) override {
        // The key that stops is heeded however long other messages keep the next key waiting.
        if (!scriptRuns() && platform::takeInterrupt()) return post(dropForUser);
        if (handlings == 0 && !platform::hasPostedMessages()) post([this] { KeysPlaybackHook(); });
    }

private:
    void KeysPlaybackHook();
    static void dropForUser();

    bool* modifierOf(Key key) {
        switch (key) {
        case Key::shift: return &held.shift;
        case Key::control: return &held.control;
        case Key::alt: return &held.alt;
        default: return nullptr;
        }
    }

    platform::KeyEvent held;
    const platform::InputHold userWaits;
    /// While a script runs, the key that stops is the script's.
    const platform::InterruptWatch watch;
};

std::unique_ptr<KeyPlayer> player;

/// Ends the playback; what the user did meanwhile is left held.
void dropQueuedKeys() {
    VSIKEYSCANCEL(_SCRIPTINSTANCE);
    player.reset();
}

/// The user has stopped the keys: what they did meanwhile was meant for a form that the keys would have changed.
void KeyPlayer::dropForUser() {
    dropQueuedKeys();
    platform::releaseHeldInput(false);
}

void KeyPlayer::KeysPlaybackHook() {
    // A handling that has begun since the hook was posted keeps the keys for its end.
    if (handlings > 0) return;
    for (VSSKEYEVENT event{}; barriers == 0 && VSIKEYSNEXTEVENT(_SCRIPTINSTANCE, &event) == VSI_OK;) {
        held.key = Key{event.key};
        if (bool* modifier = modifierOf(held.key)) {
            *modifier = event.down;
        } else if (event.down) {
            // The player may be gone before a dialog that this key opens has been closed.
            return platform::sendKeystroke(platform::KeyEvent(held), event.character);
        }
    }
    endKeyPlayback();
}

}  // namespace

void startKeyPlayback(VSSINSTANCE) {
    if (!player) player = std::make_unique<KeyPlayer>();
}

bool keysArePlaying() {
    return player != nullptr;
}

void endKeyPlayback() {
    dropQueuedKeys();
    if (!scriptRuns()) platform::releaseHeldInput(true);
}

bool mayWaitForKeys() {
    return handlings == 0;
}

KeysAfterHandling::KeysAfterHandling() {
    ++handlings;
}

KeysAfterHandling::~KeysAfterHandling() {
    --handlings;
}

ScriptKeysBarred::ScriptKeysBarred() {
    ++barriers;
    // What the user typed while they were played is no answer to what comes now.
    dropQueuedKeys();
}

ScriptKeysBarred::~ScriptKeysBarred() {
    if (--barriers == 0 && !scriptRuns()) platform::releaseHeldInput(true);
}

}  // namespace vireo
