#include "script/compiler/session/host_classes.h"

#include "script/compiler/module/module.h"

namespace vss {

VSSCLIENTPROC HostClass::ExtBindClassProc() {
    if (!controlProcedure)
        controlProcedure =
            reinterpret_cast<VSSCLIENTPROC>(library && library->load() ? library->find(controlEntry) : nullptr);
    return *controlProcedure;
}

HostClass& HostClassTable::AdtAdd(uint16_t id) {
    HostClass& added = classes[id];
    added.id = id;
    return added;
}

HostClass* HostClassTable::AdtLookup(uint16_t id) {
    const auto found = classes.find(id);
    return found == classes.end() ? nullptr : &found->second;
}

HostClass& HostClassTable::classOf(SymbolOffset record, Module& module) {
    const SymbolRef registered = SymResolveExternal(record, module);
    HostClass* found = AdtLookup(registered.module->at<ClassRecord>(registered.symbol).classId);
    if (!found || found->record != registered) raise(Error::unknownHostClass);
    return *found;
}

}  // namespace vss
