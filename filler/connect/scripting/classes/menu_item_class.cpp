#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/classes/graphic_members.h"
#include "filler/connect/scripting/script_call.h"
#include "filler/document/form/menu_item.h"
#include "filler/document/host/application.h"
#include "platform/gui/window.h"

namespace vireo {
namespace {

void execute(ScriptCall& call) {
    const int command = call.self<MENUITEM>().commandId;
    if (command != 0 && _HMAINWND) _HMAINWND->onCommand({command});
}

}  // namespace

const ScriptClass& menuItemClass() {
    static const ScriptClass members{.name = "MENUITEM",
                                     .id = ScriptClassId::menuItem,
                                     .accepts = isA<MENUITEM>,
                                     .properties = {enabledProperty(nullptr, nullptr)},
                                     .methods = {{"Execute", 901, scriptType::none, {}, execute}}};
    return members;
}

}  // namespace vireo
