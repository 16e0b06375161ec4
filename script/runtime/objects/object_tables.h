#pragma once

#include <cstdint>
#include <unordered_map>

#include "script/runtime/objects/object.h"
#include "script/vsi_types.h"

namespace vss {

class ObjInstance;
class Module;
class Session;
struct AdtIdEntry;

/// Every object of a session.
class ObjTables {
public:
    explicit ObjTables(Session& session) : session(session) {}

    bool hasPending() const { return !pending.alone(); }
    /// Deletes the objects that nothing refers to any more, which runs their SUB DELETE or tells the host. A call
    /// from inside such a deletion leaves the work to the outer one.
    void deletePending();
    bool isDeleting() const { return deleting; }
    /// Deletes the objects that are left when the session closes, which refer to each other.
    void ObjTablesFree();

    /// Null when no script holds an object of that handle.
    ObjInstance* ObjInstanceFind(VSSHANDLE handle) const;
    /// The instance for a handle, which is made if need be; null for the handle 0.
    Ref<ObjInstance> instanceFor(VSSHANDLE handle, AdtIdEntry& hostClass);
    /// Marks the event handlers that lie in a module as gone.
    void forgetHandlersIn(const Module& module);

    /// The figures of VSI_INFO 30 to 36.
    uint32_t ObjStatistic(int code) const;

    Session& session;
    /// Set when the host has stopped a SUB DELETE: the other objects of that deletion go without theirs.
    bool skipsDestructors = false;

private:
    friend class ObjBase;
    friend class ObjInstance;

    RingNode referenced;
    RingNode pending;
    std::unordered_map<VSSHANDLE, ObjInstance*> byHandle;
    uint32_t liveCount = 0;
    bool deleting = false;
};

}  // namespace vss
