#pragma once

// Names across modules. The compiler sees a name of another module only as a copy in its own: a procedure with its
// parameters, a TYPE or class with all its members and parents, and every type that those mention. At run time the
// copy is bound to the provider's record on first use, and must still match it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/compiler/module/symbols.h"

namespace vss {

class Module;

struct SymbolRef {
    Module* module = nullptr;
    SymbolOffset symbol = 0;

    explicit operator bool() const { return symbol != 0; }
    bool operator==(const SymbolRef&) const = default;
};

/// The flags of SymFind.
namespace lookup {
/// TYPE and class names in the place of all others.
constexpr unsigned types = 0x001;
constexpr unsigned usedModules = 0x002;
constexpr unsigned globalModules = 0x400;
constexpr unsigned everywhere = usedModules | globalModules;
}  // namespace lookup

/// Finds a canonical name among the module's own, then among the PUBLIC names that the flags ask for.
SymbolRef SymFind(std::string_view name, unsigned flags, Module& module);

/// The module's copy of a module-level record, made on the first call; a record of its own is given as it is. Gives 0
/// for an empty reference, so that it can take the result of SymFind.
SymbolOffset SymImport(SymbolRef source, Module& module);

/// A member of a TYPE or class, or of one of its parents; 0 when there is none.
SymbolOffset SymFindMember(SymbolOffset classSymbol, std::string_view name, Module& module);
/// Whether a class is the other or has it among its parents.
bool derivesFrom(SymbolOffset classSymbol, SymbolOffset ancestor, Module& module);

/// The record that an imported one stands for; any other record stands for itself. Raises the errors 150 to 152.
SymbolRef SymResolveExternal(SymbolOffset symbol, Module& module);

/// A text that is equal for two records exactly when one may stand for the other.
std::string signatureOf(SymbolOffset symbol, Module& module);
/// The procedure that a method or a half of a property is in a class that declares a member of its name; else 0.
SymbolOffset counterpartIn(SymbolRef classRecord, SymbolRef member);

/// The modules that the module's USE statements name, as far as they are loaded.
std::vector<Module*> modulesUsedBy(Module& module);
/// The USE entry that leads to a module, which is added if need be.
SymbolOffset useEntryFor(Module& provider, Module& module);
/// Binds a USE statement through the host. Raises the errors 150, 174 and 175.
void ModUseResolve(Module& module, std::string_view name);
/// Lets the module see the PUBLIC names of another, without asking the host.
void ModUseBind(Module& module, Module& used);
/// The module that a USE entry names, bound on first use. Raises error 150.
Module& ModUseFind(SymbolOffset entry, Module& module);
/// Unbinds whatever the session's other modules have bound to this one.
void ModReleaseLinks(Module& module);

}  // namespace vss
