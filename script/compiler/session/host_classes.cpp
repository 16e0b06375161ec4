/*
 * Keeps the host's registered classes by id, resolves a module's class record to its entry, and
 * finds a class's control procedure on first use.
 */
#include "script/compiler/session/host_classes.h"

#include "script/compiler/module/module.h"

namespace vss {

VSSCLIENTPROC AdtIdEntry::ExtBindClassProc() {
    // A failed search stores a null procedure, which still counts as set, so the library is not
    // tried again.
    if (!controlProcedure)
        controlProcedure =
            reinterpret_cast<VSSCLIENTPROC>(library && library->load() ? library->find(controlEntry) : nullptr);
    return *controlProcedure;
}

AdtIdEntry& AdtIdTable::AdtAdd(uint16_t id) {
    AdtIdEntry& added = classes[id];
    added.id = id;
    return added;
}

AdtIdEntry* AdtIdTable::AdtLookup(uint16_t id) {
    const auto found = classes.find(id);
    return found == classes.end() ? nullptr : &found->second;
}

AdtIdEntry& AdtIdTable::classOf(SymbolOffset record, Module& module) {
    const SymbolRef registered = SymResolveExternal(record, module);
    AdtIdEntry* found = AdtLookup(registered.module->at<ClassRecord>(registered.symbol).classId);
    // A matching id is not enough: the entry must belong to this very record.
    if (!found || found->record != registered) raise(Error::unknownHostClass);
    return *found;
}

}  // namespace vss
