/*
 * Keeps the objects of a session on two rings, one for those in use and one for those awaiting
 * deletion. An object joins the first when it is constructed and the second when its last
 * reference goes. deletePending then takes it back to the first ring, runs its last code and frees
 * it, unless that code stored a new reference. Host instances are looked up by handle before one
 * is made.
 */
#include "script/runtime/objects/object_tables.h"

#include <vector>

#include "script/runtime/objects/host_object.h"

namespace vss {
namespace {

enum Statistic { liveObjects = 30, handles = 31, referencedObjects = 33, referencedTwin = 34, pendingObjects = 36 };

uint32_t RingCount(const RingNode& head) {
    uint32_t count = 0;
    for (const RingNode* node = head.next(); node != &head; node = node->next()) ++count;
    return count;
}

}  // namespace

ObjBase::ObjBase(ObjTables& tables) : tables(tables) {
    RingAttach(tables.referenced);
    ++tables.liveCount;
}

ObjBase::~ObjBase() {
    --tables.liveCount;
}

void ObjBase::lastReferenceDropped() {
    RingAttach(tables.pending);
}

void ObjTables::deletePending() {
    if (std::exchange(deleting, true)) return;
    while (hasPending()) {
        auto* object = static_cast<ObjBase*>(pending.next());
        // Leaving the head of the pending ring makes the loop advance even when the object
        // survives. If its new references go later, lastReferenceDropped queues it again.
        object->RingAttach(referenced);
        // The host may have handed the object out again meanwhile, and SUB DELETE may store ME.
        if (object->references() > 0) continue;
        // This reference keeps the count from reaching zero while finalize runs, where taking and
        // dropping ME would otherwise queue the object again. A count of 1 afterwards means that
        // nobody else kept it; at 2 the release leaves it to its new holder.
        object->ObjAddRef();
        object->finalize();
        if (object->references() == 1)
            delete object;
        else
            object->ObjRelease();
    }
    deleting = false;
    skipsDestructors = false;
}

void ObjTables::ObjTablesFree() {
    deletePending();
    std::vector<Ref<ObjBase>> survivors;
    // The references are collected before the first finalize, which can move nodes between the
    // rings and would upset this walk. They also keep objects that refer to each other alive until
    // all have been finalized.
    for (RingNode* node = referenced.next(); node != &referenced; node = node->next())
        survivors.emplace_back(static_cast<ObjBase*>(node));
    for (const Ref<ObjBase>& object : survivors) object->finalize();
    survivors.clear();
    deletePending();
}

ObjInstance* ObjTables::ObjInstanceFind(VSSHANDLE handle) const {
    const auto found = byHandle.find(handle);
    return found == byHandle.end() ? nullptr : found->second;
}

Ref<ObjInstance> ObjTables::instanceFor(VSSHANDLE handle, AdtIdEntry& hostClass) {
    Ref<ObjInstance> object(ObjInstanceFind(handle));
    if (object || handle == 0) return object;
    object = Ref<ObjInstance>::make(*this, hostClass);
    object->ObjInstanceInit(handle);
    return object;
}

void ObjTables::forgetHandlersIn(const Module& module) {
    for (const auto& [handle, object] : byHandle) object->forgetHandlersIn(module);
}

uint32_t ObjTables::ObjStatistic(int code) const {
    switch (code) {
    case liveObjects: return liveCount;
    case handles: return uint32_t(byHandle.size());
    case referencedObjects:
    case referencedTwin: return RingCount(referenced);
    case pendingObjects: return RingCount(pending);
    default: return 0;
    }
}

}  // namespace vss
