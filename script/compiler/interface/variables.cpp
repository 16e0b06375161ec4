// Describing variables and arrays to a debugger.

#include <bit>
#include <optional>

#include "script/compiler/interface/enumeration.h"
#include "script/compiler/session/host_classes.h"
#include "script/runtime/executor/dispatch.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/executor/routine.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/objects/host_values.h"
#include "script/runtime/objects/script_object.h"
#include "script/runtime/storage/array.h"
#include "script/runtime/value/conversion.h"

using namespace vss;

namespace {

using Kind = DataType::Kind;

/// The frame of a handle, if it is still on the stack of a context.
const ExecState* liveFrame(const Session& session, VSSFRAME handle) {
    // The handle is compared by address and never read through, because its frame may be gone.
    // Null matches no frame.
    for (const auto& context : session.contexts)
        for (const ExecState& frame : context->frames())
            if (&frame == handle) return &frame;
    return nullptr;
}

// Looks first in the routine's table of locals, then in the cell that the record's offset selects.
// Such a cell may refer to storage elsewhere, hold the declared type itself, or still hold an
// unconverted argument.
std::optional<Place> placeInFrame(SymbolRef variable, const ExecState& frame) {
    const Routine& routine = *frame.routine;
    const auto& record = variable.module->at<VariableRecord>(variable.symbol);
    // Offsets mean something only in a frame of the procedure that owns the record. The module is
    // compared too, since equal symbol offsets in two modules name different procedures.
    if (&routine.module != variable.module || routine.procedure != record.owner) return std::nullopt;
    if (const auto local = routine.locals.find(variable.symbol); local != routine.locals.end())
        return Place{frame.base + local->second.offset, local->second.type};
    // The record counts in cells but localsOffset in bytes, so the offset is scaled before the two
    // are compared. A cell starting at or past localsOffset gives no place.
    if (record.offset * sizeof(Cell) >= routine.localsOffset) return std::nullopt;

    Session& session = routine.module.session;
    Cell& cell = cellAt(frame.base, record.offset * sizeof(Cell));
    // A cell that refers to a place is followed, so that the debugger gets the address of the
    // variable and not of the reference.
    if (hasPlace(cell)) return placeOf(session, cell);
    const DataType& type = routine.module.runtime().typeOfVariable(variable.symbol);
    char* storage = reinterpret_cast<char*>(&cell);
    // The cell can serve as the variable's own storage only if its type agrees with the declared
    // one.
    if (cell.type() == type.cellType() && (type.kind <= Kind::string || type.isObject())) return Place{storage, &type};
    // An argument is converted only when the procedure first uses it.
    if (cell.type() <= ValType::string) return Place{storage, &session.types.basic(Kind::variant)};
    return std::nullopt;
}

// The storage decides what is needed: module storage needs neither frame nor instance, a member
// needs the instance, and the rest need a frame that is still live.
std::optional<Place> placeOfVariable(SymbolRef variable, VSSFRAME frame, void* instance) {
    Module& module = *variable.module;
    const auto& record = module.at<VariableRecord>(variable.symbol);
    // This also covers the static variables of a procedure, which can therefore be described while
    // the procedure is not running.
    if (record.storage == Storage::module) return module.runtime().variable(variable.symbol);
    if (record.storage != Storage::member) {
        const ExecState* running = liveFrame(module.session, frame);
        return running ? placeInFrame(variable, *running) : std::nullopt;
    }
    // A member's offset counts from the start of its instance: offset 8 lies 8 bytes past it.
    // Without an instance there is no address to give.
    if (!instance) return std::nullopt;
    return Place{static_cast<char*>(instance) + record.offset, &module.runtime().typeOfVariable(variable.symbol)};
}

// Fills the description in stages and may leave after any of them. Address and layout come first,
// so they are set even for a variable whose value cannot be shown.
void describeValue(Session& session, const Place& place, VSSVARINFO& info) {
    info.address = place.data;
    info.layout = place.type;
    // The members of a record lie in its own storage, so its address is what their offsets count
    // from.
    if (place.type->kind == Kind::record) info.members = place.data;
    // Kinds past string have no single value to show, objects excepted.
    if (place.type->kind > Kind::string && !place.type->isObject()) return;

    const Value value(VarPushValue(session, place));
    if (!value->isObject()) {
        // The bits are taken over unchanged, which compiles only while the cell and VSSVALUE have
        // the same size.
        info.value = std::bit_cast<VSSVALUE>(*value);
    } else if (!value->object || objectOf(*value)->isDead()) {
        // An empty reference or a dead object leaves the value, class and member fields unset.
        // Testing for it first keeps such a variable away from the ObjCheckAlive calls below.
        return;
    } else if (value->type() == ValType::scriptObject) {
        info.members = ObjCheckAlive<ObjScript>(*value).members();
    } else {
        const ObjInstance& object = ObjCheckAlive<ObjInstance>(*value);
        info.classValue = object.hostClass().value;
        info.classId = object.hostClass().id;
        info.handle = object.handle();
    }
}

// A record that is no variable can only be a host property among the records variablesOf selects,
// and counts as a member. Module storage with an owner is a static of that procedure.
uint16_t storageClassOf(Module& module, SymbolOffset symbol) {
    if (module.at(symbol).kind != SymbolKind::variable) return VSS_STORAGE_MEMBER;
    const auto& record = module.at<VariableRecord>(symbol);
    if (record.storage == Storage::module) return record.owner ? VSS_STORAGE_STATIC : VSS_STORAGE_MODULE;
    return record.storage == Storage::member ? VSS_STORAGE_MEMBER : VSS_STORAGE_LOCAL;
}

// Name, type and storage class come from the symbol record alone, so they are given even if the
// variable has no place at the moment. The address, layout and value then stay empty.
VSSVARINFO describeVariable(SymbolRef variable, VSSFRAME frame, void* instance) {
    Module& module = *variable.module;
    const SymbolRecord& record = module.at(variable.symbol);
    VSSVARINFO info{module.nameOf(variable.symbol).data(),
                    &module,
                    nullptr,
                    frame,
                    instance,
                    storageClassOf(module, variable.symbol),
                    describeType(module, record)};
    // A host property has no VariableRecord, so it must not reach placeOfVariable, which would
    // read its record as one.
    if (record.kind == SymbolKind::variable)
        if (const std::optional<Place> place = placeOfVariable(variable, frame, instance))
            describeValue(module.session, *place, info);
    return info;
}

// The symbol matters only for local and member variables. It may be a procedure or a class, and
// the kind is read differently for each.
std::vector<SymbolRef> variablesOf(Module& module, SymbolOffset symbol, int kind) {
    const auto isVariable = [](const SymbolRecord& record) {
        // The hidden variable of a FOR statement is left out.
        return (record.kind == SymbolKind::variable && record.type != declared::forState) ||
               record.kind == SymbolKind::hostProperty;
    };
    if (kind == VSS_MODULE_VARIABLES) return recordsWhere(module, module.scope(Scope::names), isVariable);
    if (!symbol) raiseResult(VSI_REFUSED);

    const SymbolKind owner = module.at(symbol).kind;
    if (owner == SymbolKind::sub || owner == SymbolKind::function) {
        std::vector<SymbolRef> found = recordsWhere(module, module.at<ProcedureRecord>(symbol).scope, isVariable);
        // For a procedure, VSS_MEMBER_VARIABLES asks for its statics and VSS_LOCAL_VARIABLES for
        // everything of local storage.
        const uint16_t wanted = kind == VSS_LOCAL_VARIABLES ? VSS_STORAGE_LOCAL : VSS_STORAGE_STATIC;
        std::erase_if(found, [&](SymbolRef variable) { return storageClassOf(module, variable.symbol) != wanted; });
        return found;
    }
    // A class has only member variables to offer, and any other sort of symbol has none at all.
    if (!isClassKind(owner) || kind != VSS_MEMBER_VARIABLES) raiseResult(VSI_REFUSED);
    return recordsWhere(module, module.at<ClassRecord>(symbol).members, isVariable);
}

/// Nothing when the variable is no array, or one without bounds.
std::optional<ArrayView> arrayOf(const VSSVARINFO& variable) {
    // The layout is the DataType that describeValue stored. It is null when the variable had no
    // place, so that case ends here before the address is used.
    const auto* type = static_cast<const DataType*>(variable.layout);
    if (!type || !type->isArray()) return std::nullopt;
    const ArrayView array = arrayAt({static_cast<char*>(variable.address), type});
    return array.data ? std::optional(array) : std::nullopt;
}

}  // namespace

// Exactly one kind is accepted here, unlike in VSIDEBUGVARINFO, whose flags may combine several.
int VSIMODULEVARENUMBEGIN(VSSINSTANCE session, VSSMODULE handle, VSSSYMBOL symbol, VSSFRAME frame, void* instance,
                          int kind, VSSENUM* enumeration) {
    Module* module = moduleOf(session, handle);
    if (!module || (kind != VSS_MODULE_VARIABLES && kind != VSS_LOCAL_VARIABLES && kind != VSS_MEMBER_VARIABLES))
        return VSI_BAD_ARGUMENT;
    // The list of variables is collected once, now. Their values are read later, as each one is
    // reached.
    return beginEnumeration(enumeration, [&] {
        return TAG_VSSENUM{module->session, variablesOf(*module, symbol, kind), {}, frame, instance};
    });
}

int VSIMODULEVARENUMNEXT(VSSINSTANCE, VSSENUM enumeration, VSSVARINFO* info) {
    // The stored frame is looked up again for each local variable. If the procedure has returned
    // meanwhile, the variable is still listed, but without a value.
    return nextItem(enumeration, info, [&](SymbolRef variable) {
        return describeVariable(variable, enumeration->frame, enumeration->instance);
    });
}

int VSIMODULEVARENUMEND(VSSINSTANCE, VSSENUM enumeration) {
    return endEnumeration(enumeration);
}

// Searches by name from the inside out: the locals of the frame, its procedure's statics, then the
// module's variables. The first match wins, so a local hides a module variable of the same name.
int VSIDEBUGVARINFO(VSSINSTANCE session, VSSMODULE handle, const char* name, uint16_t flags, uint16_t frameIndex,
                    VSSVARINFO* info) {
    Module* module = moduleOf(session, handle);
    if (!module || !name || !info) return VSI_BAD_ARGUMENT;
    return guarded([&] {
        const Context& context = *module->session.currentContext;
        // Index 0 is the running frame and 1 the one below it. With a depth of 3, indexes 0 to 2
        // give a frame; a higher one leaves only module variables to search.
        const ExecState* frame = frameIndex < context.depth() ? context.frame - frameIndex : nullptr;
        for (const int kind : {VSS_LOCAL_VARIABLES, VSS_MEMBER_VARIABLES, VSS_MODULE_VARIABLES}) {
            const bool inFrame = kind != VSS_MODULE_VARIABLES;
            // A frame without a procedure has symbol 0, which variablesOf would refuse with an
            // error instead of letting the search go on to the module.
            if (!(flags & kind) || (inFrame && (!frame || !frame->routine->procedure))) continue;
            // The frame may be running code of a module other than the one passed in, and its
            // symbols belong to that module.
            Module& owner = inFrame ? frame->routine->module : *module;
            for (const SymbolRef variable : variablesOf(owner, inFrame ? frame->routine->procedure : 0, kind)) {
                if (owner.nameOf(variable.symbol) != canonicalName(name)) continue;
                *info = describeVariable(variable, inFrame ? frame : nullptr, nullptr);
                // The caller gets back its own pointer, and so its own spelling in place of the
                // canonical name.
                info->name = name;
                return VSI_OK;
            }
        }
        return VSI_NOT_AVAILABLE;
    });
}

VSSSTRING VSIDEBUGVALUEFORMAT(VSSINSTANCE handle, const VSSVALUE* value, uint16_t type) {
    if (!handle || !value || type > VSS_TYPE_STRING) return nullptr;
    Session& session = sessionOf(handle);
    return guarded(nullptr, [&] {
        // Retyping works on a copy, so the caller's value keeps its type.
        Cell cell = *cellsOf(value);
        if (type != VSS_TYPE_VARIANT) cell.retype(session.types[type].cellType());
        // Tested after the retyping, so it also refuses a VARIANT that carries something beyond a
        // string, such as an object.
        if (cell.type() > ValType::string) raise(Error::typeMismatch);
        Value text(retained(adoptHostValue(cell)));
        ValToString(session, *text);
        return session.hostString(text.take().string);
    });
}

int VSIARRAYINFO(const VSSVARINFO* variable, VSSARRAYINFO* info) {
    if (!variable || !info || !(variable->type.type & VSS_TYPE_ARRAY)) return VSI_BAD_ARGUMENT;
    // An array without bounds is reported as having no dimensions and null data, with VSI_OK. The
    // two functions below answer VSI_NOT_AVAILABLE for it.
    const ArrayView array = arrayOf(*variable).value_or(ArrayView{});
    *info = {declared::element(variable->type.type), uint16_t(array.bounds.size()), uint16_t(array.ArrElemCount()),
             array.data};
    return VSI_OK;
}

int VSIARRAYBOUNDS(const VSSVARINFO* variable, VSSBOUNDS* bounds, uint16_t count) {
    if (!variable || !bounds) return VSI_BAD_ARGUMENT;
    const std::optional<ArrayView> array = arrayOf(*variable);
    if (!array) return VSI_NOT_AVAILABLE;
    // Writes no more than count entries, even if the array has more dimensions. The upper bound is
    // inclusive: lower 1 with extent 10 gives 1 and 10.
    for (const Dimension& dimension : array->bounds.first(std::min<size_t>(count, array->bounds.size())))
        *bounds++ = {dimension.lower, int16_t(dimension.lower + dimension.extent - 1)};
    return VSI_OK;
}

int VSIARRAYELEMENTGET(const VSSVARINFO* variable, const int16_t* subscripts, uint16_t count, void** element) {
    if (!variable || !subscripts || !element) return VSI_BAD_ARGUMENT;
    const std::optional<ArrayView> array = arrayOf(*variable);
    if (!array) return VSI_NOT_AVAILABLE;
    // A subscript that is left out is its dimension's lowest.
    std::array<int32_t, mostDimensions> all;
    // For an array of 0 to 4 by 1 to 3, the single subscript 2 selects element (2, 1). Subscripts
    // beyond the number of dimensions are ignored.
    for (size_t i = 0; i < array->bounds.size(); ++i) all[i] = i < count ? subscripts[i] : array->bounds[i].lower;
    const std::optional<size_t> index = elementIndex(*array, std::span(all).first(array->bounds.size()));
    // Subscripts that select no element leave the caller's pointer untouched.
    if (!index) return VSI_NOT_AVAILABLE;
    *element = (*array)[*index].data;
    return VSI_OK;
}
