#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "script/compiler/module/linker.h"
#include "script/runtime/storage/data_type.h"
#include "script/runtime/storage/place.h"

namespace vss {

class ExternalLibrary;
class Routine;
class Variable;
struct ScriptClass;

/// What running a module has made of its records: types, variables, translated procedures and bound names. Each is
/// made on first use. Nothing in the records is trusted; a faulty one raises "Invalid module file".
class ModuleRuntime {
public:
    explicit ModuleRuntime(Module& module);
    ~ModuleRuntime();

    /// The type of one value of a declared type, whatever its array and list bits say.
    const DataType& typeOf(uint16_t type, uint16_t typeDetail);
    const DataType& typeOfVariable(SymbolOffset variable);
    /// The members of a TYPE or a script class.
    const DataType& layoutOf(SymbolOffset classSymbol);

    /// The storage of a variable of this module.
    Place variable(SymbolOffset symbol);
    /// Empties every variable. Their storage stays, for SUB DELETE may still use it.
    void clearVariables();

    /// A procedure of this module. It is translated when it is first called.
    Routine& routine(SymbolOffset procedure);
    /// A class of this module.
    const std::shared_ptr<ScriptClass>& scriptClass(SymbolOffset classSymbol);
    /// The library of a LibraryRecord.
    ExternalLibrary& library(SymbolOffset record);

    /// By USE entry.
    std::map<SymbolOffset, Module*> usedModules;
    /// The entries that a USE statement has bound.
    std::set<SymbolOffset> directUses;
    /// By imported record.
    std::unordered_map<SymbolOffset, SymbolRef> bindings;

private:
    DataType describeLayout(SymbolOffset classSymbol);

    Module& module;
    int nesting = 0;
    std::unordered_map<SymbolOffset, const DataType*> layouts;
    /// By data offset and type, so that no two types ever share storage.
    std::map<std::pair<uint16_t, uint16_t>, Ref<Variable>> variables;
    std::unordered_map<SymbolOffset, std::unique_ptr<Routine>> routines;
    std::unordered_map<SymbolOffset, std::shared_ptr<ScriptClass>> classes;
    std::unordered_map<SymbolOffset, std::unique_ptr<ExternalLibrary>> libraries;
};

}  // namespace vss
