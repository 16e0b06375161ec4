/*
 * Checks a module by following the offsets it holds, from its lists and scopes down to members and
 * procedures, and at last its code. Many calls here drop their result: the accessors raise an
 * error on an offset that holds no fitting record, and that is the check. validateModule drives
 * the walk and also sets moduleCodeRan.
 */
#include "script/compiler/module/validation.h"

#include "script/compiler/module/linker.h"
#include "script/compiler/module/module.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/executor/opcodes.h"
#include "script/runtime/executor/routine.h"
#include "script/runtime/translator/translator.h"

namespace vss {
namespace {

void validateProcedure(SymbolOffset procedure, Module& module) {
    if (!procedure) return;
    Routine& routine = module.runtime().routine(procedure);
    module.nameOf(procedure);
    // An entry of 0 marks a procedure whose body has not been generated, so there is no code to
    // prepare.
    if (module.at<ProcedureRecord>(procedure).entry != 0) routine.prepare();
}

/// A procedure that the interpreter calls by itself, with no arguments.
void validatePlainSub(SymbolOffset procedure, Module& module) {
    validateProcedure(procedure, module);
    // Such a call passes no arguments and expects no result, so a function or a sub with
    // parameters is refused. 0 stands for no procedure and passes.
    if (procedure) requireSound(module.at(procedure).kind == SymbolKind::sub && module.parametersOf(procedure).empty());
}

void validateMember(SymbolOffset symbol, Module& module) {
    module.nameOf(symbol);
    signatureOf(symbol, module);
    switch (module.at(symbol).kind) {
    case SymbolKind::function:
    case SymbolKind::sub: return validateProcedure(symbol, module);
    case SymbolKind::property:
        validateProcedure(module.at<PropertyRecord>(symbol).getter, module);
        return validateProcedure(module.at<PropertyRecord>(symbol).setter, module);
    // Reading the kind proved just that the 16 bytes of a SymbolRecord fit. A ConstantRecord takes
    // 30: at offset 100 in an area of 120 bytes the first test passes and this one raises.
    case SymbolKind::constant: module.at<ConstantRecord>(symbol); return;
    case SymbolKind::external:
    case SymbolKind::hostMethod: module.at<ExternalRecord>(symbol); return;
    case SymbolKind::variable:
    case SymbolKind::alias:
    case SymbolKind::hostProperty: return;
    // Classes, events and unknown kind values have no place among names or members.
    default: raise(Error::invalidModuleFile);
    }
}

void validateClass(SymbolOffset symbol, Module& module) {
    const auto& record = module.at<ClassRecord>(symbol);
    module.nameOf(symbol);
    if (record.kind != SymbolKind::hostClass) module.runtime().layoutOf(symbol);
    for (const SymbolOffset member : module.recordsOf(record.members)) validateMember(member, module);
    if (record.kind != SymbolKind::scriptClass) return;
    // A constructor may have parameters, so it gets the general check, while the destructor must
    // be a plain sub.
    validateProcedure(record.constructor, module);
    validatePlainSub(record.destructor, module);
}

}  // namespace

void validateModule(Module& module) {
    for (const SymbolOffset entry : module.entries<UseEntry>(module.useList))
        module.names.text(module.at<UseEntry>(entry).name);
    for (const SymbolOffset entry : module.entries<LibraryRecord>(module.libraries))
        module.names.text(module.at<LibraryRecord>(entry).name);
    for (const Scope scope : {Scope::types, Scope::importedTypes})
        for (const SymbolOffset symbol : module.recordsOf(module.scope(scope))) validateClass(symbol, module);
    for (const Scope scope : {Scope::names, Scope::importedNames})
        for (const SymbolOffset symbol : module.recordsOf(module.scope(scope))) validateMember(symbol, module);
    validatePlainSub(module.initialize, module);
    validatePlainSub(module.terminate, module);

    // The debugger walks the code from its start to its end.
    for (size_t position = 0; position < module.code.size();) position += instructionLength(module.code, position);
    // A module that nothing was ever compiled into has no code at all.
    module.moduleCodeRan = module.code.empty();
    // Module-level code has no procedure record, so 0 stands in for its offset. It starts at
    // position 0, which does not exist when the code is empty.
    Routine moduleCode(module, 0);
    if (!module.code.empty()) translate(moduleCode, 0);
}

}  // namespace vss
