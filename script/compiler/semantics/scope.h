#pragma once

// Declaring and finding names: what the semantic actions share.

#include <cstddef>
#include <string_view>

#include "script/compiler/compile_context.h"

namespace vss {

inline constexpr std::string_view constructorName = "NEW";
inline constexpr std::string_view destructorName = "DELETE";
/// The storage of a dynamic array or a list.
inline constexpr size_t containerSlotSize = 4;

/// Splits an identifier into its name and its suffix.
void SemNameText(CompileContext& c, TreeNode& identifier);

/// Where a variable, constant or procedure that is declared here goes.
ScopeTable& currentScope(CompileContext& c);
/// Reports a name that the scope already has, and a PUBLIC one that another module has.
void SemCheckName(CompileContext& c, const TreeNode& name, bool isType, bool isPublic);
/// Reports a PUBLIC name whose type is private to the module.
void checkExposedType(CompileContext& c, const TreeNode& name, Type type, bool isPublic);
/// Whether the declaration being read is PUBLIC. Members of a class have the given default.
bool declaredPublic(CompileContext& c, const TreeNode& name, bool memberDefault = false);
/// Reports a statement that may not stand in a procedure; true when it does not.
bool checkModuleLevel(CompileContext& c);

/// Makes a record and links it into a scope.
SymbolOffset declareRecord(CompileContext& c, size_t size, std::string_view name, SymbolKind kind, uint8_t flags,
                           Type type, ScopeTable& scope);
template <class Record>
SymbolOffset declare(CompileContext& c, std::string_view name, SymbolKind kind, uint8_t flags, Type type,
                     ScopeTable& scope) {
    return declareRecord(c, sizeof(Record), name, kind, flags, type, scope);
}

/// The type that an AS clause, a suffix or the first letter gives to a name.
Type SemDeclType(CompileContext& c, const TreeNode& name, const TreeNode* clause);
/// The same for a declarator, which may make it an array or a list.
Type declaratorType(CompileContext& c, const TreeNode& declarator, const TreeNode* clause);

/// Gives a variable its place in the module's data, the locals or the instance.
void SemAllocData(CompileContext& c, VariableRecord& variable, size_t size);
/// Declares a variable that the source uses without declaring it.
SymbolOffset declareImplicitly(CompileContext& c, const TreeNode& name, Type type);
/// Storage of the procedure, or of the module, for the state of a statement.
SymbolOffset declareHidden(CompileContext& c, size_t size);

/// Searches the procedure, the class, the module and the modules it sees; 0 when none has the name. Inside a FUNCTION
/// its own name is its result, unless it is called.
SymbolOffset findName(CompileContext& c, std::string_view name, bool called = false);
/// The member of that name in the parents of the class being declared, or 0.
SymbolOffset findInherited(CompileContext& c, std::string_view name);

bool isCallable(const SymbolRecord& record);
/// Whether two callables have parameters of the same types.
bool sameParameters(Module& module, SymbolOffset first, SymbolOffset second);

/// With VSS_COMPILE_REFERENCES, tells the host when a reference begins with a variable of a host class.
void reportHostReference(CompileContext& c, const TreeNode& reference, uint16_t flags, uint16_t memberId = 0);
/// Fixes the number of an array's dimensions at its first use, and checks it afterwards.
void checkDimensions(CompileContext& c, const TreeNode& array, size_t count);
/// Gives the class being declared the SUB NEW and SUB DELETE that it lacks.
void SemClassFinish(CompileContext& c);

}  // namespace vss
