/*
 * Turns the symbol records of one module into types, storage, routines, classes and libraries, and
 * keeps each result under its symbol or offset for the next request. Types build on each other: a
 * variable's type starts from its element type, a record's element type needs a layout, and a
 * layout needs the types of its member variables. Finished types are interned in the session's
 * table, so they are passed by reference and compared by address. Values read from records are
 * checked with requireSound before sizes or offsets are built on them.
 */
#include "script/runtime/executor/module_runtime.h"

#include "platform/system/scoped.h"
#include "script/compiler/module/module.h"
#include "script/compiler/session/session.h"
#include "script/runtime/executor/routine.h"
#include "script/runtime/external/library.h"
#include "script/runtime/objects/script_object.h"
#include "script/runtime/storage/variable.h"

namespace vss {
namespace {

using Kind = DataType::Kind;

// The room that a variable takes in its container when it holds an object, a list or a dynamic
// array: one counted pointer, whatever the size of the content.
constexpr uint32_t pointerSize = sizeof(Far<Counted>);

/// What a TYPE cannot have as a member.
bool holdsObjectOrContainer(const DataType& type) {
    // A fixed array is judged by its elements, so an array of numbers passes and an array of
    // objects does not. The comparison below relies on the order of Kind, where objects and
    // containers come after record.
    if (type.kind == Kind::fixedArray) return holdsObjectOrContainer(*type.element);
    return type.kind > Kind::record;
}

}  // namespace

ModuleRuntime::ModuleRuntime(Module& module) : module(module) {}

ModuleRuntime::~ModuleRuntime() {
    // Classes are shared and may outlive this runtime, so their way back to the module is cut
    // here, before it would dangle.
    for (const auto& [symbol, scriptClass] : classes) scriptClass->record.module = nullptr;
}

// What typeDetail means depends on the type: a length for a fixed string, a symbol for a TYPE or
// an object class. Basic types ignore it.
const DataType& ModuleRuntime::typeOf(uint16_t type, uint16_t typeDetail) {
    TypeTable& types = module.session.types;
    switch (type = declared::element(type)) {
    case declared::fixedString: requireSound(typeDetail > 0); return types.intern({Kind::fixedString, typeDetail});
    case declared::record: requireSound(module.at(typeDetail).kind == SymbolKind::type); return layoutOf(typeDetail);
    case declared::scriptObject:
        return types.intern({Kind::scriptObject, pointerSize, std::string(module.nameOf(typeDetail))});
    case declared::hostObject:
        return types.intern({Kind::hostObject, pointerSize, std::string(module.nameOf(typeDetail))});
    // Basic types are converted by number, so the declared codes up to string must match the
    // values of Kind.
    default: requireSound(type <= declared::string); return types.basic(Kind(type));
    }
}

// The list bit is looked at before the array bit, so it wins if both are set. An array without a
// bounds record is dynamic.
const DataType& ModuleRuntime::typeOfVariable(SymbolOffset variable) {
    const auto& record = module.at<VariableRecord>(variable);
    const DataType& element = typeOf(record.type, record.typeDetail);
    TypeTable& types = module.session.types;
    if (record.type & declared::listBit) return types.intern({Kind::list, pointerSize, {}, &element});
    if (!(record.type & declared::arrayBit)) return element;
    if (!record.bounds) return types.intern({Kind::dynamicArray, pointerSize, {}, &element});

    // Must come before the call of first() below, which is undefined for more dimensions than the
    // span holds.
    requireSound(record.dimensions >= 1 && record.dimensions <= mostDimensions);
    DataType array{Kind::fixedArray, element.size, {}, &element};
    for (const Dimension& dimension :
         std::span(module.at<ArrayBounds>(record.bounds).dimensions).first(record.dimensions)) {
        array.bounds.push_back(dimension);
        array.size *= dimension.extent;
        // Checked after every factor, so that an oversized product is never multiplied further.
        // With elements of 2 bytes, extents 10 and 20 give 20 and then 400; extents 300 and 200
        // give 600 and then 120000, which is refused.
        requireSound(array.size > 0 && array.size <= UINT16_MAX);
    }
    return types.intern(std::move(array));
}

const DataType& ModuleRuntime::layoutOf(SymbolOffset classSymbol) {
    if (const auto known = layouts.find(classSymbol); known != layouts.end()) return *known->second;
    // A type that holds itself would never end.
    requireSound(nesting < deepestNesting);
    const platform::Scoped deeper(nesting, nesting + 1);
    // The layout is entered in the map only when complete. A type that contains itself therefore
    // finds no entry, goes deeper each time and is stopped by the nesting limit.
    const DataType& layout = module.session.types.intern(describeLayout(classSymbol));
    return *(layouts[classSymbol] = &layout);
}

// Puts the inherited members first and the class's own after them, in ascending order of offset.
// Member types may lead back into layoutOf for nested records.
DataType ModuleRuntime::describeLayout(SymbolOffset classSymbol) {
    const auto& record = module.at<ClassRecord>(classSymbol);
    const bool isRecord = record.kind == SymbolKind::type;
    requireSound(isRecord ? record.size > 0 : record.kind == SymbolKind::scriptClass);
    DataType layout{isRecord ? Kind::record : Kind::instance, record.size, std::string(module.nameOf(classSymbol))};

    size_t end = 0;
    if (record.parent) {
        layout.parent = &layoutOf(record.parent);
        requireSound(!isRecord && layout.parent->kind == Kind::instance);
        layout.members = layout.parent->members;
        end = layout.parent->size;
    }
    for (const SymbolOffset member : module.recordsOf(record.members)) {
        if (module.at(member).kind != SymbolKind::variable) continue;
        const uint16_t offset = module.at<VariableRecord>(member).offset;
        const DataType& type = typeOfVariable(member);
        // Members may leave gaps but not overlap. After a parent of 8 bytes, a member of 4 bytes
        // at offset 8 moves the end to 12, and a next member at offset 10 is refused.
        requireSound(offset >= end && !(isRecord && holdsObjectOrContainer(type)));
        layout.members.push_back({offset, &type});
        end = offset + type.size;
    }
    requireSound(end <= layout.size);
    return layout;
}

Place ModuleRuntime::variable(SymbolOffset symbol) {
    const auto& record = module.at<VariableRecord>(symbol);
    const DataType& type = typeOfVariable(symbol);
    // The sum is computed in at least the width of int, so offset 65530 with 10 bytes gives 65540
    // and fails, where 16 bits would wrap to 4 and pass.
    requireSound(record.storage == Storage::module && record.offset + type.size <= module.dataSize);
    Ref<Variable>& storage = variables[{record.offset, type.id}];
    if (!storage) storage = Variable::make(type);
    return storage->place();
}

void ModuleRuntime::clearVariables() {
    // An entry can be empty if making its storage failed in variable(), which inserts the entry
    // first.
    for (const auto& [key, variable] : variables)
        if (variable) clearStorage(variable->place().data, *variable->place().type);
}

// The map holds pointers, so a Routine keeps its address when the map grows; frames and
// instructions refer to it by address.
Routine& ModuleRuntime::routine(SymbolOffset procedure) {
    std::unique_ptr<Routine>& known = routines[procedure];
    if (!known) known = std::make_unique<Routine>(module, procedure);
    return *known;
}

const std::shared_ptr<ScriptClass>& ModuleRuntime::scriptClass(SymbolOffset classSymbol) {
    const DataType& layout = layoutOf(classSymbol);
    // layoutOf also accepts a TYPE, which cannot be a script class.
    requireSound(layout.kind == Kind::instance);
    // The parent is looked up each time, since its module may have been replaced.
    std::shared_ptr<ScriptClass> parentClass;
    if (const SymbolOffset parentSymbol = module.at<ClassRecord>(classSymbol).parent) {
        const SymbolRef parent = SymResolveExternal(parentSymbol, module);
        // Interned layouts make this a comparison of addresses. It fails if the parent's present
        // layout is not the one that this module's own record of the parent describes, since
        // inherited offsets would then be wrong.
        if (&parent.module->runtime().layoutOf(parent.symbol) != layout.parent)
            raise(Error::externalMismatch, module.nameOf(parentSymbol));
        parentClass = parent.module->runtime().scriptClass(parent.symbol);
    }
    std::shared_ptr<ScriptClass>& known = classes[classSymbol];
    if (!known) known = std::make_shared<ScriptClass>(ScriptClass{{&module, classSymbol}, &layout, nullptr});
    // The existing ScriptClass is updated in place, so its holders see the new parent too. As the
    // parent was found beforehand, an error there leaves the class unchanged.
    known->parent = std::move(parentClass);
    return known;
}

// Kept by record and not by name: two records with the same library name get an ExternalLibrary
// each.
ExternalLibrary& ModuleRuntime::library(SymbolOffset record) {
    std::unique_ptr<ExternalLibrary>& known = libraries[record];
    if (!known) known = std::make_unique<ExternalLibrary>(module.names.text(module.at<LibraryRecord>(record).name));
    return *known;
}

}  // namespace vss
