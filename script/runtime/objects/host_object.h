#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "script/compiler/module/linker.h"
#include "script/runtime/objects/object.h"
#include "script/vsi_requests.h"

namespace vss {

class Session;
struct AdtIdEntry;

/// A procedure that ON EVENT has attached. Later handlers have higher serial numbers.
struct EvtHandler {
    uint16_t event;
    uint64_t serial;
    /// The module is null once it has been unloaded.
    SymbolRef procedure;
};

/// What scripts hold of one of the host's objects.
class ObjInstance final : public ObjBase {
public:
    static constexpr ValType cellType = ValType::hostObject;

    /// An object without a handle.
    ObjInstance(ObjTables& tables, AdtIdEntry& hostClass) : ObjBase(tables), ownClass(hostClass) {}

    /// NEW: asks the host to make an object from cells in the host's form. Null when it makes none.
    static Ref<ObjInstance> ObjInstanceCreate(ObjTables& tables, AdtIdEntry& hostClass, std::span<Cell> arguments);
    /// BIND and `[name]`: asks the host for the object of a name. Null when it knows none.
    static Ref<ObjInstance> ObjInstanceFromValue(ObjTables& tables, AdtIdEntry& hostClass, const Cell& name);

    bool isDead() const override { return ownHandle == 0; }
    bool isA(const DataType& type) const override;
    void terminate() override;

    VSSHANDLE handle() const { return ownHandle; }
    AdtIdEntry& hostClass() const { return ownClass; }
    Session& session() const;
    /// Gives the object its handle, and tells the host that scripts hold it.
    void ObjInstanceInit(VSSHANDLE handle);
    /// Takes the handle away, which leaves the object dead.
    void ObjInstanceUnregister() { rekey(0); }
    /// Takes on a handle that the host has put in the place of the right one, and raises error 161.
    [[noreturn]] void rejectChangedHandle(VSSHANDLE changed);

    // The cells of these are in the host's form.

    void ObjPropertyGet(uint16_t id, Cell& result);
    void ObjPropertySet(uint16_t id, Cell value);
    void ObjMethodCall(uint16_t id, std::span<Cell> cells);

    /// The value of a property, whose record is a registry module's.
    Cell ObjMemberGet(SymbolRef property);
    /// A member reference to such a property.
    Cell ObjMakeMemberRef(SymbolRef property);

    void EvtAttach(uint16_t event, SymbolRef procedure);
    /// With an empty reference, detaches every handler of the event. Raises "Event handler not attached".
    void EvtDetach(uint16_t event, SymbolRef procedure);
    /// The newest handler of the event among those older than a serial number. Drops handlers that are gone.
    std::optional<EvtHandler> EvtHandlerResolve(uint16_t event, uint64_t olderThan = UINT64_MAX);
    void forgetHandlersIn(const Module& module);

private:
    ~ObjInstance() override { rekey(0); }
    void finalize() override;

    void rekey(VSSHANDLE handle);
    /// Sends a request that may raise an error.
    void request(int request, void* data);
    void notify(int request, uintptr_t data = 0);
    bool handles(uint16_t event) const;
    /// Gives whether any handler of the event was removed.
    template <class Predicate>
    bool removeHandlers(uint16_t event, Predicate isUnwanted);

    AdtIdEntry& ownClass;
    VSSHANDLE ownHandle = 0;
    bool deleting = false;
    std::vector<EvtHandler> handlers;
    uint64_t handlersAttached = 0;
};

/// Reading and writing through a member reference.
Cell ObjMemberResolve(const Cell& reference);
void ObjMemberSet(const Cell& reference, const Cell& value);

}  // namespace vss
