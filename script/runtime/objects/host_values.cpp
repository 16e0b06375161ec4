#include "script/runtime/objects/host_values.h"

#include "script/compiler/module/module.h"
#include "script/compiler/session/host_classes.h"
#include "script/compiler/session/session.h"
#include "script/runtime/objects/host_object.h"
#include "script/runtime/objects/object_tables.h"
#include "script/runtime/objects/script_object.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

/// The cell type of a declared number or string; EMPTY for every other declared type.
ValType basicCellType(SymbolRef declaration) {
    const uint16_t type = declaration.module->at(declaration.symbol).type & ~declared::byValueBit;
    return type <= declared::string ? declaration.module->session.types[type].cellType() : ValType::empty;
}

}  // namespace

Cell lendToHost(const Cell& cell) {
    if (!cell.isObject()) return cell;
    const bool isAlive = cell.object && !objectOf(cell)->isDead();
    if (cell.type() == ValType::scriptObject)
        return Cell::with(cell.type(), Far<char>::to(isAlive ? ObjCheckAlive<ObjScript>(cell).members() : nullptr));

    Cell lent = Cell::of(ValType::hostHandle);
    if (isAlive) {
        const ObjInstance& object = ObjCheckAlive<ObjInstance>(cell);
        lent.hostHandle = object.handle();
        lent.declaration = object.hostClass().id;
    }
    return lent;
}

Cell valueForHost(SymbolRef declaration, const Cell& value) {
    Session& session = declaration.module->session;
    Value converted(valueOf(session, value));
    if (const ValType type = basicCellType(declaration); type != ValType::empty) ValToType(session, *converted, type);
    // A host that compares the whole type word need not know the flags.
    if (converted->type() <= ValType::string) converted->typeWord = uint16_t(converted->type());
    return converted.take();
}

Cell adoptHostValue(const Cell& cell) {
    if (cell.type() > ValType::string) return {};
    Cell value = cell;
    value.typeWord &= cellFlag::variant | cellFlag::hostHeld | 0xFF;
    if (value.type() == ValType::string && !StrIsHandle(value.string.c_str())) value.string = {};
    return value;
}

HostResult::HostResult(SymbolRef declaration) : declaration(declaration) {
    const bool isObject = declaration.module->at(declaration.symbol).type & declared::hostClassBit;
    cell = Cell::of(isObject ? ValType::hostHandle : basicCellType(declaration));
}

HostResult::~HostResult() {
    const Value unwanted(adoptHostValue(cell));
}

Cell HostResult::take(Error unsupported) {
    const Cell answer = std::exchange(cell, Cell{});
    Module& module = *declaration.module;
    const SymbolRecord& record = module.at(declaration.symbol);
    if (answer.type() <= ValType::string) {
        const bool asDeclared = record.type != declared::variant && answer.type() == basicCellType(declaration);
        return asDeclared ? adoptHostValue(answer) : adoptHostValue(answer).asVariant();
    }
    if (answer.type() != ValType::hostHandle) raise(unsupported);
    // A method that is called on EMPTY goes to the default object, which must not stand in for a missing one.
    if (answer.hostHandle == 0) return record.type & declared::hostClassBit ? Cell::of(ValType::hostObject) : Cell{};

    Session& session = module.session;
    if (ObjInstance* known = session.objects->ObjInstanceFind(answer.hostHandle)) return objectCell(Ref(known));
    AdtIdEntry* hostClass = session.hostClasses->AdtLookup(answer.declaration);
    if (!hostClass && !(record.type & declared::hostClassBit)) raise(Error::unknownHostClass);
    if (!hostClass) hostClass = &session.hostClasses->classOf(record.typeDetail, module);
    return objectCell(session.objects->instanceFor(answer.hostHandle, *hostClass));
}

}  // namespace vss
