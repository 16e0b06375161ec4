#include "filler/document/graphics/child_controls.h"
#include "filler/document/graphics/graphic.h"
#include "filler/shell/window/cursor_shapes.h"
#include "filler/shell/window/form_state.h"
#include "platform/gui/control.h"

namespace vireo {
namespace {

bool HANDLEEDITNEXTITEM(int controlId, platform::KeyEvent event) {
    if (event.key != platform::Key::tab || event.control) return false;
    FormState* state = activeFormState();
    if (!state) return true;

    const FormState::Busy busy(*state);
    if (!state->endEdit() || _STATE != state || !state->currentPage) return true;
    if (GRAPHIC* owner = FINDGRAPHICFORCONTROL(*state->currentPage, controlId))
        owner->EDITNEXTITEM(event.key, event.shift);
    return true;
}

void leaveOnTab(platform::Control& control) {
    control.keyFilter = [id = control.id()](const platform::KeyEvent& event) { return HANDLEEDITNEXTITEM(id, event); };
    control.setCursor(cursorShape(_ARROWCURSOR));
}

}  // namespace

void SETBUTTONPROC(platform::Control& button) {
    leaveOnTab(button);
    button.setCursor(cursorShape(_SELECTCURSOR));
}

void SETLISTBOXPROC(platform::Control& list) {
    leaveOnTab(list);
}

void SETCOMBOBOXPROC(platform::Control& combo) {
    leaveOnTab(combo);
}

}  // namespace vireo
