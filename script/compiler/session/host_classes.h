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

/// A class that the host has registered.
struct AdtIdEntry {
    uint16_t id = 0;
    AdtIdEntry* parent = nullptr;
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
    bool derivesFrom(const AdtIdEntry& ancestor) const {
        return this == &ancestor || (parent && parent->derivesFrom(ancestor));
    }

private:
    std::optional<VSSCLIENTPROC> controlProcedure;
};

class AdtIdTable {
public:
    bool isFull() const { return classes.size() >= mostClasses; }
    AdtIdEntry& AdtAdd(uint16_t id);
    /// Null for an id that is not registered.
    AdtIdEntry* AdtLookup(uint16_t id);
    /// The class that a record of any module stands for. Raises "Unknown class of product object returned".
    AdtIdEntry& classOf(SymbolOffset record, Module& module);

private:
    static constexpr size_t mostClasses = 499;

    std::map<uint16_t, AdtIdEntry> classes;
};

}  // namespace vss
