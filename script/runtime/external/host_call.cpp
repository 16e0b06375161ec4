/*
 * Sends calls of registered procedures, calls of host methods and the creation of host objects to
 * the host. Arguments are first converted where they lie, and the host gets cells lent from them,
 * so the caller's cells must last until the call is over. Calls then share one path that adds a
 * cell for the result and reads it back, while creation needs only the prepared arguments.
 */
#include "script/runtime/external/host_call.h"

#include <vector>

#include "script/compiler/module/module.h"
#include "script/compiler/session/host_classes.h"
#include "script/compiler/session/session.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/objects/host_values.h"
#include "script/runtime/storage/place.h"

namespace vss {
namespace {

/// Only a container, or a variable of a basic type that the parameter takes as it is, stays a reference.
bool staysReference(Session& session, uint16_t parameterType, const Cell& argument) {
    if (!hasPlace(argument) || (parameterType & declared::byValueBit)) return false;
    const DataType& given = *placeOf(session, argument).type;
    // A typed parameter needs a variable of just its type: an INTEGER variable for a LONG
    // parameter is passed as a converted value. Other parameters accept a reference to whatever is
    // not an object.
    const bool isTyped = parameterType >= declared::integer && parameterType <= declared::string;
    return isTyped ? given.cellType() == session.types[parameterType].cellType() : !given.isObject();
}

/// The arguments in the host's form.
std::vector<Cell> ObjPrepareHostArgs(SymbolRef callee, std::span<Cell> arguments) {
    Module& module = *callee.module;
    // A class without a constructor gives an empty callee, which has no parameters and so accepts
    // no arguments.
    const std::vector<SymbolOffset> parameters =
        callee ? module.parametersOf(callee.symbol) : std::vector<SymbolOffset>();
    requireSound(arguments.size() == parameters.size());

    std::vector<Cell> cells;
    for (Cell& argument : arguments) {
        const SymbolRef parameter{&module, parameters[cells.size()]};
        // The converted value stays in the argument's cell, which owns it while the host uses the
        // lent copy.
        if (!staysReference(module.session, module.at(parameter.symbol).type, argument))
            replace(argument, valueForHost(parameter, argument));
        cells.push_back(lendToHost(argument));
    }
    return cells;
}

/// Sends the cells, with the result before the arguments if the callee has one.
template <class Send>
Cell callWithCells(SymbolRef callee, std::span<Cell> arguments, Error unsupportedResult, Send send) {
    std::vector<Cell> cells = ObjPrepareHostArgs(callee, arguments);
    if (!callee.module->at<ExternalRecord>(callee.symbol).hasResult()) {
        send(cells);
        return {};
    }
    HostResult result(callee);
    // The result goes first, so a function with two arguments sends three cells.
    cells.insert(cells.begin(), result.cell);
    try {
        send(cells);
    } catch (const Exception&) {
        // The host may have filled the result before the failure, so it is handed back to `result`
        // on this way out too.
        result.cell = cells[0];
        throw;
    }
    result.cell = cells[0];
    return result.take(unsupportedResult);
}

}  // namespace

Cell CallRegistered(SymbolRef procedure, std::span<Cell> arguments) {
    Module& registry = *procedure.module;
    // The id is a number in the form of a pointer and points to nothing.
    void* id = reinterpret_cast<void*>(uintptr_t(registry.at<ExternalRecord>(procedure.symbol).id()));
    return callWithCells(procedure, arguments, Error::unsupportedReturnType, [&](std::span<Cell> cells) {
        VSSCALL call{uint16_t(cells.size()), hostCells(cells.data())};
        if (registry.session.SesCallClient(VSS_REQUEST_CALL, id, &call) != 0) raise(Error::illegalFunctionCall);
    });
}

Cell CallHostMethod(ObjInstance& object, SymbolRef method, std::span<Cell> arguments) {
    const auto id = uint16_t(method.module->at<ExternalRecord>(method.symbol).id());
    return callWithCells(method, arguments, Error::illegalFunctionCall,
                         [&](std::span<Cell> cells) { object.ObjMethodCall(id, cells); });
}

Cell createHostObject(AdtIdEntry& hostClass, std::span<Cell> arguments) {
    Module& registry = *hostClass.record.module;
    std::vector<Cell> cells =
        ObjPrepareHostArgs({&registry, registry.at<ClassRecord>(hostClass.record.symbol).constructor}, arguments);
    return objectCell(ObjInstance::ObjInstanceCreate(*registry.session.objects, hostClass, cells));
}

}  // namespace vss
