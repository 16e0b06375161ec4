/*
 * Translates the opcodes that read, address, assign and redimension variables, and those that run
 * loops. layOutLocals must come first, as siteOf and stateOffset look up the slots it assigns.
 * variable() describes the storage in a VariableSite, then either emits a load or pushes an
 * operand that stands for a slot, an address or an element. assignment() and forStart() take such
 * operands and can often store without computing an address at run time. forStart() records its
 * typed loops in typedLoops, where forNext() finds them by the offset of the loop's state.
 */
#include <algorithm>

#include "script/compiler/module/module.h"
#include "script/compiler/session/session.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/executor/variable_steps.h"
#include "script/runtime/translator/translation.h"

namespace vss {
namespace {

using Form = Operand::Form;
using Home = VariableSite::Home;
using Kind = DataType::Kind;

/// The cell type of storage that typed steps can work on; else EMPTY.
ValType typedAs(const DataType& type) {
    return type.isScalarNumber() && hasTypedSteps(type.cellType()) ? type.cellType() : ValType::empty;
}

// The range is half open: a count of 4 covers first to first + 3.
bool isWithin(Opcode opcode, Opcode first, int count) {
    return opcode >= first && int(opcode) < int(first) + count;
}

bool namesAlias(Opcode opcode) {
    return opcode == Opcode::aliasValue || opcode == Opcode::aliasAddress || opcode == Opcode::listTag ||
           opcode == Opcode::forAllStart || opcode == Opcode::forAllNext;
}

}  // namespace

/// The translator places the locals itself, so that no two can overlap whatever their records say. The state of a
/// loop is always a local, as it may refer to others.
void Translation::layOutLocals() {
    // Locals begin where the argument cells end; describeArgument relies on that border.
    routine.stackOffset = routine.localsOffset;
    if (routine.procedure)
        for (const SymbolOffset symbol : module.recordsOf(module.at<ProcedureRecord>(routine.procedure).scope))
            if (module.at(symbol).kind == SymbolKind::variable) addLocal(symbol);
    // The second pass finds symbols that the procedure's scope does not list, such as loop states.
    // It moves the member current, because opcode() and wordOperand() read from there.
    for (current = code.begin(); current != code.end(); ++current)
        if (namesVariable(opcode()) || namesAlias(opcode())) addLocal(wordOperand());
}

void Translation::addLocal(SymbolOffset symbol) {
    const auto& record = module.at<VariableRecord>(symbol);
    TypeTable& types = module.session.types;
    const DataType* type = nullptr;
    if (record.kind == SymbolKind::alias)
        type = &types.intern({Kind::forAllState, forAllStateSize});
    else if (record.type == declared::forState)
        type = &types.intern({Kind::forState, forStateSize});
    else if (record.storage == Storage::local)
        type = &module.runtime().typeOfVariable(symbol);
    // Symbols that are neither locals nor loop states have no type here and get no slot. A symbol
    // met again keeps its first slot, so the two passes may overlap.
    if (!type || !routine.locals.try_emplace(symbol, Routine::Slot{routine.stackOffset, type}).second) return;

    // The state of a FOR is added when its loop turns out not to be a typed one.
    if (!type->plain && type->kind != Kind::forState) routine.countedLocals.push_back(routine.locals[symbol]);
    // Rounds the size up to a multiple of four: 14 bytes take 16, and 12 stay 12.
    routine.stackOffset += (type->size + 3) & ~3u;
}

uint16_t Translation::stateOffset(SymbolOffset symbol, Kind kind) const {
    const auto found = routine.locals.find(symbol);
    // The kind must match too, or a module could pass off an ordinary local as the state of a
    // loop.
    requireSound(found != routine.locals.end() && found->second.type->kind == kind);
    return uint16_t(found->second.offset);
}

void Translation::describeArgument(VariableSite& site, size_t index) const {
    site.offset = uint32_t(index * sizeof(Cell));
    // Checked before the index is used on the parameters. Index 3 gives offset 36, which has to
    // lie below the locals.
    requireSound(site.offset < routine.localsOffset);
    // A routine with a result keeps it in cell 0, which moves the parameters up by one: index 2 is
    // then parameters[1].
    const Routine::Parameter parameter = routine.result && index == 0
                                             ? Routine::Parameter{routine.result, true}
                                             : routine.parameters[index - (routine.result != nullptr)];
    site.home = parameter.byValue ? Home::frame : Home::reference;
    site.type = parameter.type;
}

// Needs site.type to be set already, because offset and type are matched together against the
// owner's layout. A record that points between two members, or gives one the wrong type, is
// refused.
void Translation::describeMember(VariableSite& site) {
    const auto& record = module.at<VariableRecord>(site.symbol);
    site.offset = record.offset;
    site.layout = &module.runtime().layoutOf(record.owner);
    const auto& members = site.layout->members;
    requireSound(std::find(members.begin(), members.end(), DataType::Member{site.offset, site.type}) != members.end());
}

const VariableSite& Translation::siteOf(SymbolOffset symbol, bool ofObject) {
    const auto& record = module.at<VariableRecord>(symbol);
    requireSound(record.kind == SymbolKind::variable && (!ofObject || record.storage == Storage::member));
    VariableSite site{Home::frame, record.dimensions, symbol};
    site.type = &module.runtime().typeOfVariable(symbol);
    if (record.storage == Storage::local) {
        site.offset = routine.locals.at(symbol).offset;
    } else if (record.storage == Storage::argument) {
        describeArgument(site, record.offset);
    } else if (record.storage == Storage::member) {
        // With ofObject the object comes from the stack, and element() counts a cell for it;
        // otherwise the member belongs to the current object.
        site.home = ofObject ? Home::object : Home::me;
        describeMember(site);
    } else if (record.has(symbolFlag::imported)) {
        site.home = Home::imported;
    } else {
        site.home = Home::module;
        // The storage is looked up during translation, so typed loads and stores can carry its
        // address directly.
        site.place = module.runtime().variable(symbol);
    }
    // A list takes one subscript, whatever number of dimensions its record gives.
    if (site.type->kind == Kind::list) site.subscripts = 1;
    if (site.type->kind == Kind::fixedArray && site.type->bounds.size() == 1) site.onlyBounds = site.type->bounds[0];
    // Operands and instructions keep pointers to this site, so variableSites must not move its
    // elements when it grows.
    return routine.variableSites.emplace_back(site);
}

void Translation::variable() {
    const Opcode op = opcode();
    // The state of a FOR emits nothing; it waits as an operand for forStart or forNext.
    if (module.at(wordOperand()).type == declared::forState)
        return stack.push({Form::loopState, ValType::empty, stateOffset(wordOperand(), Kind::forState)});

    const bool ofObject = isWithin(op, Opcode::objectValue, 4) || isWithin(op, Opcode::objectAddress, 4) ||
                          isWithin(op, Opcode::objectElementValue, 2) || isWithin(op, Opcode::objectElementAddress, 2);
    const VariableSite& site = siteOf(wordOperand(), ofObject);
    // The tests run from the highest opcodes down: element addresses, element values, then plain
    // addresses and values. They depend on that numbering.
    if (op >= Opcode::moduleElementValue) return element(site, op >= Opcode::moduleElementAddress);
    if (op < Opcode::moduleAddress) return variableValue(site);
    // No instruction is needed yet, as the consumer can reach the variable through its site. The
    // comparison relies on the order of Home, where object and imported storage come after module.
    if (site.home <= Home::module) return stack.push({Form::address, ValType::empty, 0, {}, &site});
    stack.operate(variableStep(Use::address), ofObject, 1).variable = &site;
}

void Translation::variableValue(const VariableSite& site) {
    const ValType type = typedAs(*site.type);
    // Even when the generic step does the loading, the operand keeps its known type, so the
    // opcodes that follow can be typed.
    if (type == ValType::empty || site.home > Home::module) {
        stack.operate(variableStep(Use::value), site.home == Home::object, 1).variable = &site;
        stack.top().type = type;
    } else if (site.home == Home::frame) {
        // A typed local is not copied; the operand names its place in the frame.
        stack.push({Form::slot, type, uint16_t(site.offset)});
    } else if (site.home == Home::module) {
        stack.produce(loadStep(type, site.home), 0, type).address = site.place.data;
    } else {
        Instruction& load = stack.produce(loadStep(type, site.home), 0, type);
        load.left = uint16_t(site.offset);
        load.variable = &site;
    }
}

void Translation::element(const VariableSite& site, bool asAddress) {
    // The dimensions come from the module's record, so they are checked before they decide how
    // many cells a step takes.
    requireSound(site.type->element && site.subscripts >= 1 && site.subscripts <= mostDimensions);
    const bool isList = site.type->kind == Kind::list;
    // The elements of an array parameter are of whatever type its argument's are.
    const ValType type = site.home == Home::reference ? ValType::empty : typedAs(*site.type->element);
    const bool isTyped = type != ValType::empty && !isList && site.home <= Home::module && site.subscripts == 1;
    // The short forms need one subscript that is known to be an INTEGER; anything else goes to the
    // generic steps below.
    if (isTyped && stack.top().type == ValType::integer) {
        const uint16_t subscript = stack.numberAt(0);
        if (asAddress) {
            stack.pop();
            // The operand replaces the subscript and remembers its offset, from which assignment()
            // can store without an address.
            return stack.push({Form::element, ValType::empty, subscript, {}, &site});
        }
        Instruction& load = stack.produce(loadElementStep(type), 1, type);
        load.left = subscript;
        load.variable = &site;
        return;
    }

    const bool isStrings = site.type->element->kind == Kind::string && !isList && site.subscripts == 1 &&
                           (site.home == Home::frame || site.home == Home::module);
    if (isStrings && !asAddress && stack.top().type == ValType::integer) {
        const uint16_t subscript = stack.numberAt(0);
        stack.pop();
        Instruction& load = stack.operate(loadStringElementStep(), 0, 1);
        // Read after operate has pushed the result, so depth - 1 is the new top cell.
        load.result = stack.cellOffset(stack.depth() - 1);
        load.left = subscript;
        load.variable = &site;
        return;
    }

    Use use = asAddress ? Use::elementAddress : Use::elementValue;
    if (isList && (peek() == Opcode::erase || peek() == Opcode::isElement)) {
        consumeNext();
        // After consumeNext the current opcode is the one that followed, which tells ERASE from
        // the test for an element.
        use = opcode() == Opcode::erase ? Use::eraseElement : Use::testElement;
    }
    // Two subscripts on a member of an object take three cells: the object and both subscripts.
    const size_t cells = site.subscripts + (site.home == Home::object);
    stack.operate(isList ? listStep(use) : variableStep(use), cells, use != Use::eraseElement).variable = &site;
    if (use == Use::elementValue) stack.top().type = type;
}

void Translation::assignment() {
    const Operand target = stack.top(1);
    // The target lies under the value. If it is in neither form, its address was computed by an
    // earlier step and the generic assignment takes both cells.
    if (target.form != Form::address && target.form != Form::element) {
        stack.operate(storageStep(Opcode::assign), 2, 0);
        return;
    }
    const VariableSite& site = *target.variable;
    const bool isElement = target.form == Form::element;
    const ValType type = typedAs(isElement ? *site.type->element : *site.type);
    if (type == ValType::empty || type != stack.top().type) {
        // An element's address has to be in its cell for the generic step. A plain variable is
        // named by the instruction, so only the value is settled.
        stack.settle(isElement ? 2 : 1);
        stack.top(1).form = Form::cell;
        stack.operate(isElement ? storageStep(Opcode::assign) : assignVariableStep(), 2, 0).variable = &site;
        return;
    }
    // The value goes straight to the local's place in the frame, with no site or address in an
    // instruction.
    if (!isElement && site.home == Home::frame) {
        stack.storeTop(uint16_t(site.offset));
        return stack.pop();
    }

    const uint16_t value = stack.numberAt(0);
    stack.pop(2);
    Instruction& store = stack.emit(isElement ? storeElementStep(type) : storeStep(type, site.home));
    // For an element, left is where the subscript lies; otherwise it is the variable's own offset.
    store.left = isElement ? target.offset : uint16_t(site.offset);
    store.right = value;
    if (!isElement && site.home == Home::module)
        store.address = site.place.data;
    else
        store.variable = &site;
}

void Translation::redim() {
    const uint8_t dimensions = module.at<VariableRecord>(wordOperand()).dimensions;
    requireSound(dimensions >= 1 && dimensions <= mostDimensions);
    // Two bounds for each dimension and the array itself: two dimensions take 5 cells.
    stack.operate(storageStep(opcode()), 2 * dimensions + 1, 0).number = dimensions;
}

void Translation::forStart() {
    // From the bottom: the counter's address, the initial value, the limit, the step and the
    // loop's state. The exact depth makes the fixed cell numbers below valid.
    requireSound(stack.depth() == 5 && stack.top().form == Form::loopState);
    const uint16_t state = stack.top().offset;
    stack.pop();

    const Operand counter = stack.top(3);
    const ValType type = stack.top().type;
    // A typed loop needs a local counter, and all three values must be of the counter's type,
    // INTEGER or LONG. One mismatch sends the whole loop to the generic steps.
    const bool isTyped = counter.form == Form::address && counter.variable->home == Home::frame &&
                         (type == ValType::integer || type == ValType::longInteger) &&
                         typedAs(*counter.variable->type) == type && stack.top(1).type == type &&
                         stack.top(2).type == type;
    if (isTyped) {
        const auto offset = uint16_t(counter.variable->offset);
        typedLoops[state] = {offset, type};
        // The values must be in their cells, because the start step reads limit and step there
        // after they are popped. Cell 0 was the counter and cell 1 the initial value, so result
        // points to cell 2.
        stack.settle(3);
        stack.pop(2);
        stack.storeTop(offset);
        stack.pop();
        Instruction& start = stack.emit(forStartStep(type));
        start.left = offset;
        start.result = stack.cellOffset(2);
    } else {
        routine.countedLocals.push_back({state, &module.session.types.intern({Kind::forState, forStateSize})});
        stack.operate(storageStep(Opcode::forStart), 4, 0);
    }
    // Applies to the start instruction of either branch, so nothing may be emitted in between.
    routine.instructions.back().right = state;
    jumpTo(target());
}

void Translation::forNext() {
    requireSound(stack.depth() == 1 && stack.top().form == Form::loopState);
    const uint16_t state = stack.top().offset;
    stack.pop();
    // Finds the loop only if its forStart was translated earlier with the same state; otherwise
    // the generic step is used.
    if (const auto loop = typedLoops.find(state); loop != typedLoops.end())
        stack.emit(forNextStep(loop->second.type)).left = loop->second.counter;
    else
        control(storageStep(Opcode::forNext));
    routine.instructions.back().right = state;
    jumpTo(target());
}

void Translation::forAll() {
    const uint16_t state = stateOffset(wordOperand(), Kind::forAllState);
    const bool starts = opcode() == Opcode::forAllStart;
    // The flag serves as a number: 1 for forAllStart and 0 for forAllNext.
    control(storageStep(opcode()), starts).right = state;
    jumpTo(target());
    // EXIT FORALL leads to the same place, and must let go of the container.
    if (starts) forAllExits.emplace(target(), state);
}

void Translation::alias() {
    const uint16_t state = stateOffset(wordOperand(), Kind::forAllState);
    // An ERASE right after the alias is merged with it into one step that works on the loop's
    // state, so no value or address is pushed first.
    if (opcode() != Opcode::listTag && peek() == Opcode::erase) {
        consumeNext();
        stack.operate(eraseAliasStep(), 0, 0).right = state;
    } else {
        stack.operate(storageStep(opcode()), 0, 1).right = state;
    }
}

}  // namespace vss
