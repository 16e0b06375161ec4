// The script class DDE. Its objects are the cached conversations.

#include "filler/connect/dde/dde_service.h"
#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/script_call.h"

namespace vireo {
namespace {

const OPENDDEMLCONNECTION& conversationOf(const ScriptCall& call) {
    return call.self<OPENDDEMLCONNECTION>();
}

void EVALVSNEWDDE(ScriptCall& call) {
    const auto service = call.text(0);
    const auto topic = call.text(1);
    if (service && topic) call.answerObject(CONNECTTODDEMLSERVER(*service, *topic, true));
}

void execute(ScriptCall& call) {
    if (const auto command = call.text(0)) EXECUTEDDEMLDATA(conversationOf(call), *command);
}

void poke(ScriptCall& call) {
    const auto item = call.text(0);
    const auto data = call.text(1);
    if (item && data) SENDDDEMLDATA(conversationOf(call), *item, *data);
}

void request(ScriptCall& call) {
    if (const auto item = call.text(0)) call.answerText(GETDDEMLDATA(conversationOf(call), *item).value_or(""));
}

void terminate(ScriptCall& call) {
    DISCONNECTFROMDDEMLSERVER(conversationOf(call));
}

}  // namespace

const ScriptClass& ddeClass() {
    using scriptType::none;
    using scriptType::string;
    static const ScriptClass members{
        .name = "DDE",
        .id = ScriptClassId::dde,
        .accepts = isA<OPENDDEMLCONNECTION>,
        .methods = {
            {"New", 602, scriptType::object(ScriptClassId::dde), {string, string}, EVALVSNEWDDE},
            {"Execute", 603, none, {string}, execute},
            {"Poke", 604, none, {string, string}, poke},
            {"Request", 605, string, {string}, request},
            {"Terminate", 606, none, {}, terminate},
        }};
    return members;
}

}  // namespace vireo
