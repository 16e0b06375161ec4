#include "filler/connect/scripting/key_playback.h"

#include <memory>

#include "filler/connect/scripting/interpreter_client.h"
#include "platform/gui/application.h"
#include "platform/gui/window.h"
#include "script/vsi.h"

namespace vireo {
namespace {

using platform::Key;

int barriers = 0;

/// It never shows; being a window gives it a timer and a place in the queue of posted messages.
class KeyPlayer : public platform::Window {
public:
    KeyPlayer() : Window(nullptr) { startTimer(0, 0); }

    /// A key may open a dialog, and a timer does not fire again before its handler has returned. So the key is posted.
    void onTimer(int) override {
        if (!platform::hasPostedMessages()) post([this] { KeysPlaybackHook(); });
    }

private:
    void KeysPlaybackHook() {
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

    bool* modifierOf(Key key) {
        switch (key) {
        case Key::shift: return &held.shift;
        case Key::control: return &held.control;
        case Key::alt: return &held.alt;
        default: return nullptr;
        }
    }

    platform::KeyEvent held;
};

std::unique_ptr<KeyPlayer> player;

}  // namespace

void startKeyPlayback(VSSINSTANCE) {
    if (!player) player = std::make_unique<KeyPlayer>();
}

void endKeyPlayback() {
    VSIKEYSCANCEL(_SCRIPTINSTANCE);
    player.reset();
}

ScriptKeysBarred::ScriptKeysBarred() {
    ++barriers;
    endKeyPlayback();
}

ScriptKeysBarred::~ScriptKeysBarred() {
    --barriers;
}

}  // namespace vireo
