/*
 * Carries out the instructions that create, find and delete objects, and those that reach a host
 * object's properties and events. objectStep picks the function for an opcode, and general turns
 * it into a Step. The functions take their operands from the context's stack and leave any result
 * there, while symbols come from the instruction. Symbols are resolved against the module of the
 * running code, and host members also pass through hostMemberOf, which checks them against the
 * object at hand.
 */
#include "script/runtime/executor/object_steps.h"

#include "script/compiler/module/module.h"
#include "script/compiler/session/host_classes.h"
#include "script/runtime/executor/dispatch.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/external/host_call.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/objects/script_object.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

// The top cell may designate a variable and not hold the object itself, so it is dereferenced
// before the check.
ObjInstance& hostObjectOnTop(Context& context) {
    return ObjCheckAlive<ObjInstance>(dereference(context.session, context.top()));
}

void pushMe(Context& context, const Instruction&) {
    context.push(objectCell(Ref(context.frame->object)));
}

void ObjNewScript(Context& context, const Instruction& at) {
    const SymbolRef record = SymResolveExternal(at.number, context.module());
    // The class comes from the runtime of the module that defines it, which need not be the
    // running one. The lookup also renews the link to the parent class.
    const auto& scriptClass = record.module->runtime().scriptClass(record.symbol);
    context.push(objectCell(Ref<ObjScript>::make(*context.session.objects, scriptClass)));
}

void ObjNewHost(Context& context, const Instruction& at) {
    AdtIdEntry& hostClass = context.session.hostClasses->classOf(at.number, context.module());
    // The arguments reach from `left` up to the stack top, so their number follows from the two
    // ends and may be 0. They stay on the stack during creation; with three arguments, three cells
    // are then popped and the object is pushed.
    const std::span<Cell> arguments(&cellAt(context.frame->base, at.left), context.stackTop);
    const Cell object = createHostObject(hostClass, arguments);
    context.ExecPopN(arguments.size());
    context.push(object);
}

void ObjNamed(Context& context, const Instruction& at) {
    Session& session = context.session;
    // Converts the cell in place, so that its string can be read below.
    ValToString(session, context.top());
    AdtIdEntry& hostClass = session.hostClasses->classOf(at.number, context.module());
    Ref<ObjInstance> object =
        ObjInstance::ObjInstanceFromValue(*session.objects, hostClass, Cell::ofString(context.top().string));
    if (!object) raise(Error::noSuchHostObject);
    replace(context.top(), objectCell(std::move(object)));
}

void ObjDelete(Context& context, const Instruction&) {
    // Fetched before anything changes, because the cell may designate the very variable that is
    // emptied below. A dead object is refused just like an unset one.
    const Value object(valueOf(context.session, context.top()));
    if (!object->isObject() || !object->object || objectOf(*object)->isDead()) raise(Error::objectNotSet);
    objectOf(*object)->terminate();
    // Only the variable named in the statement is emptied. Others that refer to the object keep
    // their reference to it.
    if (hasPlace(context.top())) assign(context.session, placeOf(context.session, context.top()), Value());
    context.ExecPop();
}

template <bool asReference>
void hostMember(Context& context, const Instruction& at) {
    ObjInstance& object = hostObjectOnTop(context);
    const SymbolRef property = hostMemberOf(object, at.number, context.module());
    // hostMemberOf also lets methods through, so the kind is checked here.
    requireSound(property.module->at(property.symbol).kind == SymbolKind::hostProperty);
    replace(context.top(), asReference ? object.ObjMakeMemberRef(property) : object.ObjMemberGet(property));
}

template <bool attaches>
void changeHandler(Context& context, const Instruction& at) {
    ObjInstance& object = hostObjectOnTop(context);
    // A detach may name no handler: number 0 then gives an empty SymbolRef and is not resolved. An
    // attach resolves its number in every case.
    const SymbolRef handler = attaches || at.number ? SymResolveExternal(at.number, context.module()) : SymbolRef{};
    if (attaches)
        object.EvtAttach(uint16_t(at.immediate), handler);
    else
        object.EvtDetach(uint16_t(at.immediate), handler);
    context.ExecPop();
}

}  // namespace

// An opcode outside this group is an internal error, since the script itself cannot cause the
// wrong choice of step.
Step objectStep(Opcode opcode) {
    switch (opcode) {
    case Opcode::pushMe: return general<pushMe>;
    case Opcode::newScriptObject: return general<ObjNewScript>;
    case Opcode::newHostObject: return general<ObjNewHost>;
    case Opcode::namedObject: return general<ObjNamed>;
    case Opcode::deleteObject: return general<ObjDelete>;
    case Opcode::hostMemberValue: return general<hostMember<false>>;
    case Opcode::hostMemberAddress: return general<hostMember<true>>;
    case Opcode::attachEvent: return general<changeHandler<true>>;
    case Opcode::detachEvent: return general<changeHandler<false>>;
    default: raise(Error::internal);
    }
}

// Finds the class that declares the member and requires the object's class to derive from it, so
// inherited members are accepted. Returns the registry's record, not the module's own.
SymbolRef hostMemberOf(const ObjInstance& object, SymbolOffset member, Module& module) {
    const SymbolRef registered = SymResolveExternal(member, module);
    Module& registry = *registered.module;
    // The owner is looked up as a host class below, which makes sense only for a record of a
    // registry module.
    requireSound(registry.isRegistry);
    const AdtIdEntry& declaring = module.session.hostClasses->classOf(registry.at(registered.symbol).owner, registry);
    if (!object.hostClass().derivesFrom(declaring)) raise(Error::typeMismatch);
    return registered;
}

}  // namespace vss
