#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "script/compiler/module/linker.h"
#include "script/runtime/external/library.h"
#include "script/vsi_requests.h"

namespace vss {

struct DataType;

struct HostClass {
    uint16_t id = 0;
    HostClass* parent = nullptr;
    uintptr_t value = 0;
    /// In a registry module.
    SymbolRef record;
    /// Of a variable that holds such an object.
    const DataType* type = nullptr;
    /// Null when the registration named none.
    std::unique_ptr<ExternalLibrary> library;
    EntryPoint controlEntry;

    /// The class's own control procedure, or null when it has none that can be found. It is looked for once.
    VSSCLIENTPROC ExtBindClassProc();
    bool derivesFrom(const HostClass& ancestor) const {
        return this == &ancestor || (parent && parent->derivesFrom(ancestor));
    }

private:
    std::optional<VSSCLIENTPROC> controlProcedure;
};

class HostClassTable {
public:
    bool isFull() const { return classes.size() >= mostClasses; }
    HostClass& AdtAdd(uint16_t id);
    /// Null for an id that is not registered.
    HostClass* AdtLookup(uint16_t id);
    /// The class that a record of any module stands for. Raises "Unknown class of product object returned".
    HostClass& classOf(SymbolOffset record, Module& module);

private:
    static constexpr size_t mostClasses = 499;

    std::map<uint16_t, HostClass> classes;
};

}  // namespace vss
