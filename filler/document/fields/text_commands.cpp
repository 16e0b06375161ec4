/*
 * Turns the menu commands for justification and rotation into changes of the active form window,
 * and keeps the checked menu items in step. A justification goes to the open editor, else to the
 * selected graphics, else to the view's own setting, between setting up and finishing a shared
 * undo step. A rotation goes only to selected texts, builds its own undo step and is refused while
 * an editor is open. Angles travel as steps of five degrees, 72 to a turn.
 */
#include "filler/document/fields/text_commands.h"

#include <algorithm>
#include <array>

#include "fcore/text/editor/editor.h"
#include "fcore/text/window/message_box.h"
#include "filler/document/fields/text.h"
#include "filler/document/fields/text_undo.h"
#include "filler/document/host/application.h"
#include "filler/document/host/commands.h"
#include "filler/document/host/form_view.h"
#include "filler/document/host/menus.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

constexpr int degreesPerStep = 5;
constexpr int stepsPerTurn = 360 / degreesPerStep;

/// Each has a command, in this order; the command after them stands for any other angle.
constexpr std::array<uint16_t, 4> rightAngles{0, 18, 36, 54};

void checkOnly(int checked, int first, int last) {
    for (int id = first; id <= last; ++id) CHECKMENU(id, id == checked);
}

}  // namespace

void HANDLETEXTJUSTIFY(int id) {
    FormView* view = activeFormView();
    if (!view) return;
    // An id outside the range counts as left.
    const bool known = id >= command::firstJustification && id <= command::lastJustification;
    const auto justification =
        known ? static_cast<Justification>(id - command::firstJustification) : Justification::left;

    SETUPSETFONTPARAMETERUNDO();
    if (view->activeEditor) {
        view->justifyEdit(justification);
    } else if (view->firstSelected()) {
        for (GRAPHIC* graphic : view->selectedGraphics()) graphic->SETTEXTJUSTIFY(justification);
    } else {
        view->justification = justification;
    }
    SETJUSTIFICATIONMENU(justification);
    FINISHSETFONTPARAMETERUNDO();
}

void SETJUSTIFICATIONMENU(Justification justification) {
    checkOnly(command::firstJustification + static_cast<int>(justification), command::firstJustification,
              command::lastJustification);
}

void HANDLETEXTROTATION(uint16_t rotation) {
    FormView* view = activeFormView();
    if (!view) return;
    if (view->activeEditor) return ERRORMESSAGE(Msg::cannotRotateDuringEdit);

    auto step = makeOwned<UNDOROTATETEXT>();
    for (GRAPHIC* graphic : view->selectedGraphics()) {
        if (!typep(graphic, type::text)) continue;
        auto* text = as<TEXT>(graphic);
        // The old angle has to be noted before `SETROTATION` overwrites it.
        step->items.push_back({text, text->rotation});
        text->SETROTATION(rotation);
    }
    // With no text among the selected graphics, the menu, the form and the undo list stay as they
    // were.
    if (step->items.empty()) return;
    UPDATEROTATIONMENU(rotation, true);
    view->modify();
    ADDUNDO(std::move(step));
}

void HANDLETEXTOTHERROTATION() {
    const auto degrees = queryUserInt(_HMAINWND, {}, LOADRCSTRING(Msg::rotation), {});
    if (!degrees) return;
    // Division and remainder both round toward zero: 92 degrees gives 18 steps, 450 gives 90 and
    // then 18, and -90 gives -18, which the next line lifts to 54.
    const int steps = *degrees / degreesPerStep % stepsPerTurn;
    HANDLETEXTROTATION(steps < 0 ? steps + stepsPerTurn : steps);
}

void UPDATEROTATIONMENU(uint16_t rotation, bool show) {
    const auto position = std::find(rightAngles.begin(), rightAngles.end(), rotation) - rightAngles.begin();
    checkOnly(show ? command::firstRotation + position : 0, command::firstRotation, command::otherRotation);
}

}  // namespace vireo
