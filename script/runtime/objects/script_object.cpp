/*
 * Carries a script object from construction through its destructor to the emptying of its members,
 * and finds the method that a call on it must run. The members lie in one zeroed block, laid out
 * by the class. DELETE and the loss of the last reference both pass through terminate, whose state
 * check lets the destructor run at most once.
 */
#include "script/runtime/objects/script_object.h"

#include "script/compiler/module/module.h"
#include "script/compiler/session/calls.h"
#include "script/runtime/objects/object_tables.h"
#include "script/vsi_types.h"

namespace vss {

ObjScript::ObjScript(ObjTables& tables, std::shared_ptr<ScriptClass> scriptClass)
    : ObjBase(tables), ownClass(std::move(scriptClass)), storage(zeroedBlock(defaultHeap(), ownClass->layout->size)) {}

ObjScript::~ObjScript() {
    clearStorage(members(), *ownClass->layout);
}

bool ObjScript::isA(const DataType& type) const {
    if (type.kind != DataType::Kind::scriptObject) return false;
    for (const DataType* level = ownClass->layout; level; level = level->parent)
        if (level->name == type.name) return true;
    return false;
}

void ObjScript::terminate() {
    if (state != State::alive) return;
    // Set before the destructor runs, so that a DELETE of ME inside it returns at once. The object
    // does not count as dead yet, so the destructor can still use it.
    state = State::terminating;
    if (!tables.skipsDestructors) runDestructor();
    state = State::dead;
    clearStorage(members(), *ownClass->layout);
}

void ObjScript::finalize() {
    terminate();
    // A method that was still running may have filled the members of a DELETEd object again.
    clearStorage(members(), *ownClass->layout);
}

void ObjScript::runDestructor() {
    Module* module = ownClass->record.module;
    const SymbolOffset destructor = module ? module->at<ClassRecord>(ownClass->record.symbol).destructor : 0;
    // A stop spreads to other objects only while the tables are deleting. After a plain DELETE
    // statement the flag is left alone.
    if (destructor && runAside({module, destructor}, this) == VSI_STOPPED && tables.isDeleting())
        tables.skipsDestructors = true;
}

SymbolRef ObjScript::ExecMethodResolve(SymbolRef method) const {
    const std::string_view name = method.module->nameOf(method.symbol);
    // The walk starts at the object's own class, so the most derived counterpart wins. It ends at
    // the first class whose module is gone, and a counterpart with another signature raises
    // instead of being passed over.
    for (const ScriptClass* level = ownClass.get(); level && level->record.module; level = level->parent.get()) {
        const SymbolRef found{level->record.module, counterpartIn(level->record, method)};
        if (!found) continue;
        if (signatureOf(found.symbol, *found.module) != signatureOf(method.symbol, *method.module))
            raise(Error::externalMismatch, name);
        return found;
    }
    raise(Error::procedureNotDefined);
}

}  // namespace vss
