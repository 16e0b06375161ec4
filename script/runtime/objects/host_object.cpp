#include "script/runtime/objects/host_object.h"

#include <algorithm>

#include "script/compiler/module/module.h"
#include "script/compiler/session/host_classes.h"
#include "script/compiler/session/session.h"
#include "script/runtime/objects/host_values.h"
#include "script/runtime/objects/object_tables.h"

namespace vss {
namespace {

VSSCLIENTPROC controlProcedureOf(Session& session, AdtIdEntry& hostClass) {
    const VSSCLIENTPROC own = hostClass.ExtBindClassProc();
    return own ? own : session.clientProc;
}

ADTINSTDESC describe(Session& session, AdtIdEntry& hostClass, VSSHANDLE handle) {
    void* library = hostClass.ExtBindClassProc() ? hostClass.library->handle() : nullptr;
    return {handle, &session, hostClass.id, hostClass.value, library};
}

/// Sends a request and gives the handle that the host left in the description.
VSSHANDLE ask(Session& session, AdtIdEntry& hostClass, VSSHANDLE handle, int request, void* data) {
    ADTINSTDESC description = describe(session, hostClass, handle);
    session.callHost(controlProcedureOf(session, hostClass), request, &description, data);
    return description.handle;
}

ObjInstance& objectOfMember(const Cell& reference) {
    auto& object = *static_cast<ObjInstance*>(heldBy(reference));
    if (object.isDead()) raise(Error::objectNotSet);
    return object;
}

/// A member reference holds the id of the class that declares the property in the place of a storage address.
SymbolRef propertyOfMember(const Cell& reference, Session& session) {
    const auto classId = uint16_t(reference.location.storage.offset);
    return {session.hostClasses->AdtLookup(classId)->record.module, reference.declaration};
}

}  // namespace

Ref<ObjInstance> ObjInstance::ObjInstanceCreate(ObjTables& tables, AdtIdEntry& hostClass, std::span<Cell> arguments) {
    VSSCREATE creation{uint16_t(arguments.size()), hostCells(arguments.data()), hostClass.value};
    return tables.instanceFor(ask(tables.session, hostClass, 0, VSS_REQUEST_CREATE, &creation), hostClass);
}

Ref<ObjInstance> ObjInstance::ObjInstanceFromValue(ObjTables& tables, AdtIdEntry& hostClass, const Cell& name) {
    Cell lent = name;
    return tables.instanceFor(ask(tables.session, hostClass, 0, VSS_REQUEST_BIND, &lent), hostClass);
}

Session& ObjInstance::session() const {
    return tables.session;
}

bool ObjInstance::isA(const DataType& type) const {
    for (const AdtIdEntry* level = &ownClass; level; level = level->parent)
        if (level->type == &type) return true;
    return false;
}

void ObjInstance::rekey(VSSHANDLE handle) {
    if (ownHandle) tables.byHandle.erase(ownHandle);
    // A handle belongs to one instance only.
    ownHandle = handle && tables.byHandle.emplace(handle, this).second ? handle : 0;
    if (!ownHandle) handlers.clear();
}

void ObjInstance::ObjInstanceInit(VSSHANDLE handle) {
    rekey(handle);
    notify(VSS_REQUEST_ATTACHED);
}

void ObjInstance::terminate() {
    if (isDead() || std::exchange(deleting, true)) return;
    notify(VSS_REQUEST_DELETE);
    deleting = false;
    rekey(0);
}

void ObjInstance::finalize() {
    if (isDead()) return;
    // The handle is free before the host hears of it, in case the host uses it again at once.
    ADTINSTDESC description = describe(session(), ownClass, ownHandle);
    rekey(0);
    session().notifyHost(controlProcedureOf(session(), ownClass), VSS_REQUEST_RELEASED, &description, nullptr);
}

void ObjInstance::notify(int request, uintptr_t data) {
    ADTINSTDESC description = describe(session(), ownClass, ownHandle);
    session().notifyHost(controlProcedureOf(session(), ownClass), request, &description, reinterpret_cast<void*>(data));
}

void ObjInstance::request(int request, void* data) {
    const VSSHANDLE sent = ownHandle;
    const VSSHANDLE returned = ask(session(), ownClass, sent, request, data);
    if (returned != sent) rejectChangedHandle(returned);
}

void ObjInstance::rejectChangedHandle(VSSHANDLE changed) {
    rekey(changed);
    raise(Error::handleChanged);
}

void ObjInstance::ObjPropertyGet(uint16_t id, Cell& result) {
    VSSPROPERTYACCESS access{hostCells(&result), id};
    request(VSS_REQUEST_GET_PROPERTY, &access);
}

void ObjInstance::ObjPropertySet(uint16_t id, Cell value) {
    VSSPROPERTYACCESS access{hostCells(&value), id};
    request(VSS_REQUEST_SET_PROPERTY, &access);
}

void ObjInstance::ObjMethodCall(uint16_t id, std::span<Cell> cells) {
    VSSMETHODCALL call{hostCells(cells.data()), uint16_t(cells.size()), id};
    request(VSS_REQUEST_METHOD, &call);
}

Cell ObjInstance::ObjMemberGet(SymbolRef property) {
    HostResult result(property);
    ObjPropertyGet(property.module->at<HostPropertyRecord>(property.symbol).id, result.cell);
    return result.take(Error::unknownHostClass);
}

Cell ObjInstance::ObjMakeMemberRef(SymbolRef property) {
    Module& registry = *property.module;
    Cell reference = Cell::of(ValType::memberReference);
    reference.location = {{registry.at<ClassRecord>(registry.at(property.symbol).owner).classId},
                          Far<Counted>::to(this)};
    reference.declaration = property.symbol;
    return retained(reference);
}

Cell ObjMemberResolve(const Cell& reference) {
    ObjInstance& object = objectOfMember(reference);
    return object.ObjMemberGet(propertyOfMember(reference, object.session()));
}

void ObjMemberSet(const Cell& reference, const Cell& value) {
    ObjInstance& object = objectOfMember(reference);
    const SymbolRef property = propertyOfMember(reference, object.session());
    const Value converted(valueForHost(property, value));
    object.ObjPropertySet(property.module->at<HostPropertyRecord>(property.symbol).id, lendToHost(*converted));
}

bool ObjInstance::handles(uint16_t event) const {
    return std::any_of(handlers.begin(), handlers.end(), [&](const EvtHandler& h) { return h.event == event; });
}

template <class Predicate>
bool ObjInstance::removeHandlers(uint16_t event, Predicate isUnwanted) {
    const size_t removed =
        std::erase_if(handlers, [&](const EvtHandler& h) { return h.event == event && isUnwanted(h); });
    if (removed > 0 && !handles(event)) notify(VSS_REQUEST_EVENT_OFF, event);
    return removed > 0;
}

void ObjInstance::EvtAttach(uint16_t event, SymbolRef procedure) {
    const bool isFirst = !handles(event);
    handlers.push_back({event, ++handlersAttached, procedure});
    if (isFirst) notify(VSS_REQUEST_EVENT_ON, event);
}

void ObjInstance::EvtDetach(uint16_t event, SymbolRef procedure) {
    const bool removed =
        removeHandlers(event, [&](const EvtHandler& h) { return !procedure || h.procedure == procedure; });
    if (procedure && !removed) raise(Error::handlerNotAttached);
}

std::optional<EvtHandler> ObjInstance::EvtHandlerResolve(uint16_t event, uint64_t olderThan) {
    removeHandlers(event, [](const EvtHandler& h) { return !h.procedure.module; });
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler)
        if (handler->event == event && handler->serial < olderThan && handler->procedure.module) return *handler;
    return std::nullopt;
}

void ObjInstance::forgetHandlersIn(const Module& module) {
    for (EvtHandler& handler : handlers)
        if (handler.procedure.module == &module) handler.procedure.module = nullptr;
}

}  // namespace vss
