/*
 * Carries out the instructions that read, address, assign, erase, redimension and loop over
 * variables of every home. A site is first turned into a Place, which is storage with its type,
 * and the value, reference or assignment then works on that place. Operands stay on the stack
 * until the outcome exists, because the object and the subscripts in them lead to the place. LIST
 * elements and plain assignment also have a short step, which hands over to the general one before
 * it has changed anything. Loop state lies in the frame, so a loop's start step must run before
 * the others that use it.
 */
#include "script/runtime/executor/variable_steps.h"

#include <array>

#include "platform/system/code_page.h"
#include "script/compiler/module/module.h"
#include "script/runtime/executor/dispatch.h"
#include "script/runtime/executor/executor.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/executor/routine.h"
#include "script/runtime/objects/script_object.h"
#include "script/runtime/operators/for_loop.h"
#include "script/runtime/storage/array.h"
#include "script/runtime/storage/for_all.h"
#include "script/runtime/storage/list.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

using Home = VariableSite::Home;
using Kind = DataType::Kind;

// The layout check has to come before the offset is added, since the offset means something only
// in an object that has the site's layout.
Place memberOf(ObjScript* object, const VariableSite& site) {
    if (!object) raise(Error::objectNotSet);
    if (!object->hasLayout(*site.layout)) raise(Error::typeMismatch);
    return {object->members() + site.offset, site.type, object};
}

// The holder can be three things: an object itself, a reference to a record of the site's layout,
// or a reference to a variable that holds an object. A record's member lies inside the record's
// own storage, while for an object variable the object is read first and the member is taken from
// it.
Place memberOfCell(Session& session, const Cell& holder, const VariableSite& site) {
    if (!hasPlace(holder)) return memberOf(&ObjCheckAlive<ObjScript>(holder), site);
    const Place place = placeOf(session, holder);
    if (place.type == site.layout) return place.member({site.offset, site.type});
    if (!place.type->isObject()) raise(Error::typeMismatch);
    return memberOf(&ObjCheckAlive<ObjScript>(*Value(VarPushValue(session, place))), site);
}

// The place is kept in the site and holds as long as the session's linkEpoch is the one it was
// found under. A changed epoch makes the next use look the symbol up again.
Place importedPlace(Context& context, const VariableSite& site) {
    if (site.epoch != context.session.linkEpoch) {
        const SymbolRef provided = SymResolveExternal(site.symbol, context.module());
        site.place = provided.module->runtime().variable(provided.symbol);
        // This is set last, so that a lookup that throws leaves the site out of date and the next
        // use tries again.
        site.epoch = context.session.linkEpoch;
    }
    return site.place;
}

Cell& argumentCell(Context& context, const VariableSite& site) {
    return cellAt(context.frame->base, site.offset);
}

// Such an argument is read through valueOf and passed on as a cell, so addressOf and
// VarPushArgument ask this before they turn to VarAddress.
bool isProperty(Context& context, const VariableSite& site) {
    return site.home == Home::reference && argumentCell(context, site).type() == ValType::memberReference;
}

/// The object of a member lies under the given number of cells.
Place VarAddress(Context& context, const VariableSite& site, size_t cellsAboveObject = 0) {
    switch (site.home) {
    case Home::frame: return {context.frame->base + site.offset, site.type};
    case Home::module: return site.place;
    case Home::imported: return importedPlace(context, site);
    case Home::me: return memberOf(context.frame->object, site);
    // With two subscripts above the object, cellsAboveObject is 2 and top(2) is the object; with
    // none it is the top cell.
    case Home::object: return memberOfCell(context.session, context.top(cellsAboveObject), site);
    default:
        // An argument that refers to a variable makes the parameter that variable. A plain value
        // is converted in its own cell, and the cell then serves as the parameter's storage, so
        // that a write to the parameter changes only the cell.
        Cell& cell = argumentCell(context, site);
        if (hasPlace(cell)) return placeOf(context.session, cell);
        coerceArgument(context.session, cell, *site.type);
        return {reinterpret_cast<char*>(&cell), site.type};
    }
}

// The copy of a property reference is retained, because the argument's cell keeps its own and both
// are let go separately.
Cell addressOf(Context& context, const VariableSite& site) {
    return isProperty(context, site) ? retained(argumentCell(context, site))
                                     : VarPushReference(VarAddress(context, site));
}

/// A parameter reads as its declared type, whatever its argument is.
Cell VarPushArgument(Context& context, const VariableSite& site) {
    Session& session = context.session;
    Value value(isProperty(context, site) ? valueOf(session, argumentCell(context, site))
                                          : VarPushValue(session, VarAddress(context, site)));
    // A VARIANT parameter marks basic values as variant; values of the types after STRING go out
    // as they are.
    if (site.type->kind == Kind::variant && value->type() <= ValType::string) return value.take().asVariant();
    // For a basic declared type the variant flag must go after the conversion, as readArgument
    // stores this type word as the tag of the result.
    if (site.type->kind != Kind::variant && site.type->kind <= Kind::string) {
        ValToType(session, *value, site.type->cellType());
        value->typeWord &= ~cellFlag::variant;
    }
    return value.take();
}

/// Puts the outcome in the place of the site's object and of the given number of subscripts.
void deliver(Context& context, const VariableSite& site, size_t subscripts, const Cell& outcome) {
    // The outcome must be complete and hold its own references by now, since popping may let go of
    // the object it came from. An element with two subscripts in an object's member pops three
    // cells.
    context.ExecPopN(subscripts + (site.home == Home::object));
    context.push(outcome);
}

// A parameter is read apart from the other homes because its argument may be a property or have
// another type than the declared one.
void pushValue(Context& context, const Instruction& at) {
    const VariableSite& site = *at.variable;
    deliver(context, site, 0,
            site.home == Home::reference ? VarPushArgument(context, site)
                                         : VarPushValue(context.session, VarAddress(context, site)));
}

void pushAddress(Context& context, const Instruction& at) {
    deliver(context, *at.variable, 0, addressOf(context, *at.variable));
}

Place ArrElement(const Place& variable, std::span<const int32_t> subscripts) {
    const ArrayView array = arrayAt(variable);
    const std::optional<size_t> index = elementIndex(array, subscripts);
    if (!index) raise(Error::subscriptOutOfRange);
    return array[*index];
}

// The first subscript was pushed first and lies deepest: with three, they are read from top(2),
// top(1) and top(0). The site must not have more than mostDimensions.
Place arrayElement(Context& context, const VariableSite& site) {
    std::array<int32_t, mostDimensions> subscripts;
    for (size_t i = 0; i < site.subscripts; ++i) {
        Cell& subscript = context.top(site.subscripts - 1 - i);
        // The conversion is done in the cell itself, so the number of cells to pop stays the same.
        if (subscript.type() != ValType::integer) ValToType(context.session, subscript, ValType::longInteger);
        subscripts[i] = subscript.type() == ValType::integer ? subscript.integer : subscript.longInteger;
    }
    return ArrElement(VarAddress(context, site, site.subscripts), std::span(subscripts).first(site.subscripts));
}

// Elements are both made and looked up with keys that went through here, so in a module that
// ignores case "ab" and "AB" name the same element. It is kept out of line because the usual key
// needs neither change.
[[gnu::noinline]] void makeOtherKey(Context& context, Cell& key) {
    if (key.type() != ValType::string) ValToString(context.session, key);
    if (context.frame->routine->module.comparesNoCase())
        replace(key, context.session.newString(platform::toUpper(key.text())));
}

// The 1 stands for the key, which lies above the object of a member. Only this way checks that the
// variable is a LIST.
[[gnu::noinline]] Place otherListVariable(Context& context, const VariableSite& site) {
    const Place variable = VarAddress(context, site, 1);
    if (variable.type->kind != Kind::list) raise(Error::typeMismatch);
    return variable;
}

/// Makes the top cell the key of a LIST, and gives the variable that holds the list. A local or the module's LIST
/// with a key that is a STRING already takes the short way, as this runs on every access to an element.
Place listVariable(Context& context, const VariableSite& site) {
    Cell& key = context.top();
    if (key.type() != ValType::string || context.frame->routine->module.comparesNoCase()) [[unlikely]]
        makeOtherKey(context, key);
    // These two homes skip the check of the type, so a site that comes here with them must be that
    // of a LIST.
    if (site.home == Home::frame) return {context.frame->base + site.offset, site.type};
    if (site.home == Home::module) return site.place;
    return otherListVariable(context, site);
}

// A variable without a list yet counts as one without elements. The key must be a STRING by now,
// as its string is used unchecked.
ListNode* findElement(const Place& variable, const Cell& key) {
    const List* list = List::at(variable);
    return list ? list->find(key.string) : nullptr;
}

ListNode& requireElement(const Place& variable, const Cell& key) {
    ListNode* node = findElement(variable, key);
    if (!node) raise(Error::noSuchListItem);
    return *node;
}

void pushElementValue(Context& context, const Instruction& at) {
    const VariableSite& site = *at.variable;
    deliver(context, site, site.subscripts, VarPushValue(context.session, arrayElement(context, site)));
}

void pushElementAddress(Context& context, const Instruction& at) {
    const VariableSite& site = *at.variable;
    deliver(context, site, site.subscripts, VarPushReference(arrayElement(context, site)));
}

/// Puts the outcome in the place of the key, and of the object under it.
void deliverForKey(Context& context, const VariableSite& site, const Cell& outcome) {
    // With an object there are two cells to replace by one, which deliver does by popping both.
    if (site.home == Home::object) [[unlikely]]
        return deliver(context, site, 1, outcome);
    Cell& key = context.top();
    // Writing over a cell lets go of nothing, so the key's string is released by hand first.
    StrRelease(key.string);
    key = outcome;
}

void pushListValue(Context& context, const Instruction& at) {
    const VariableSite& site = *at.variable;
    // context.top() gives the cell itself and not a copy, so the key is seen as listVariable
    // leaves it, whichever argument is evaluated first.
    const Place element = requireElement(listVariable(context, site), context.top()).place();
    deliverForKey(context, site, VarPushValue(context.session, element));
}

// Unlike a read, this raises no error for an element that is not there: makeAt and ListElement are
// used in place of the lookups that can give null.
void pushListAddress(Context& context, const Instruction& at) {
    const VariableSite& site = *at.variable;
    List& list = List::makeAt(listVariable(context, site), *context.session.listHeap);
    deliverForKey(context, site, VarPushReference(list.ListElement(context.top().string).place()));
}

/// The element that a list step names, when it is of a local or the module's LIST, with a key that is a STRING
/// already and an element that exists; else null, and the general step does the work.
[[gnu::always_inline]] inline ListNode* quickListElement(const Instruction* at, char* base, Context& context) {
    const VariableSite& site = *at->variable;
    // `live` is the offset from the frame's base to just past the top cell, so the key is the last
    // cell before it.
    const Cell& key = cellAt(base, at->live - sizeof(Cell));
    if (key.type() != ValType::string || (site.home != Home::frame && site.home != Home::module)) return nullptr;
    // Here the key would first have to be made upper case, which needs a new string.
    if (context.frame->routine->module.comparesNoCase()) return nullptr;
    const List* list = List::at({site.home == Home::frame ? base + site.offset : site.place.data, site.type});
    return list ? list->find(key.string) : nullptr;
}

/// Whether VarPushValue reads the type without asking for memory or raising an error.
bool readsQuickly(const DataType& type) {
    return type.kind == Kind::integer || type.kind == Kind::longInteger || type.kind == Kind::doubleReal ||
           type.kind == Kind::string;
}

/// The step of a LIST element, which finds an element that exists on the short way: nothing that it does can raise
/// an error or let go of an object.
template <bool asAddress>
const Instruction* quickListStep(const Instruction* at, char* base, Context& context) {
    ListNode* node = quickListElement(at, base, context);
    // The name must be qualified, because the constant being declared already hides the template
    // of the same name.
    constexpr Step general = asAddress ? vss::general<pushListAddress> : vss::general<pushListValue>;
    if (!node) [[unlikely]]
        return general(at, base, context);
    const Place element = node->place();
    // The type matters only for a value; a reference is made without reading the element.
    if (!asAddress && !readsQuickly(*element.type)) [[unlikely]]
        return general(at, base, context);

    // The outcome takes over the key's cell. No object lies under it with the homes allowed here,
    // so the depth stays as it was.
    Cell& key = cellAt(base, at->live - sizeof(Cell));
    const Cell outcome = asAddress ? VarPushReference(element) : VarPushValue(context.session, element);
    StrRelease(key.string);
    key = outcome;
    return proceed(at + 1, base, context);
}

void eraseElement(Context& context, const Instruction& at) {
    const Place variable = listVariable(context, *at.variable);
    ListNode& node = requireElement(variable, context.top());
    // List::at cannot be null here, as requireElement has raised an error if there was no list.
    List::at(variable)->ListRemove(node);
    // The object is popped only after the removal, since its cell may be what keeps the list
    // alive.
    context.ExecPopN(1 + (at.variable->home == Home::object));
}

// A missing list or element gives False, and the test makes neither.
void testElement(Context& context, const Instruction& at) {
    const Place variable = listVariable(context, *at.variable);
    deliver(context, *at.variable, 1, Cell::ofBoolean(findElement(variable, context.top())));
}

// The reference goes straight into a cell of the frame and the stack stays as it is. An element is
// named by a single 16-bit subscript, so this form serves arrays of one dimension.
void writeAddress(Context& context, const Instruction& at) {
    char* base = context.frame->base;
    if (!at.number) {
        cellAt(base, at.result) = addressOf(context, *at.variable);
        return;
    }
    const int32_t subscript = load<int16_t>(base + at.left);
    cellAt(base, at.result) = VarPushReference(ArrElement(VarAddress(context, *at.variable), {&subscript, 1}));
}

// A parameter is assigned through a reference, because its argument may be a property, which has
// no storage to write to. The Value around the reference lets go of it after the assignment.
void assignTo(Context& context, const VariableSite& site, Value value) {
    if (site.home == Home::reference)
        OpAssign(context.session, *Value(addressOf(context, site)), std::move(value));
    else
        assign(context.session, VarAddress(context, site), std::move(value));
}

void assignVariable(Context& context, const Instruction& at) {
    // With the value taken off, the object of a member is the top cell, where VarAddress looks for
    // it by default. It is popped only once the assignment is done.
    assignTo(context, *at.variable, context.take());
    context.ExecPop();
}

/// Whether the value is a number that can be stored as it is where the reference points: the reference is to
/// storage of exactly the value's type, which holds nothing that is counted.
bool storesPlainly(const Cell& reference, const Cell& value) {
    const ValType type = value.type();
    // The type word must match exactly, so a further flag on the reference also rules it out. An
    // INTEGER for INTEGER storage passes, while a LONG for it needs a conversion and does not.
    return type >= ValType::integer && type <= ValType::currency &&
           reference.typeWord == (cellFlag::reference | uint16_t(type));
}

void assignThroughReference(Context& context, const Instruction&) {
    Value value = context.take();
    OpAssign(context.session, context.top(), std::move(value));
    context.ExecPop();
}

/// Assignment, which stores a number on the short way where the reference is to storage of just its type and is not
/// the last one that keeps that storage alive: nothing then can raise an error or let go of an object.
const Instruction* quickAssign(const Instruction* at, char* base, Context& context) {
    Cell& reference = cellAt(base, at->live - 2 * sizeof(Cell));
    Cell& value = cellAt(base, at->live - sizeof(Cell));
    // If this reference is the last one to the owner, releasing it would end the owner, and that
    // is left to the general step.
    Counted* owner = heldBy(reference);
    if (!storesPlainly(reference, value) || (owner && owner->references() == 1)) [[unlikely]]
        return general<assignThroughReference>(at, base, context);

    char* storage = &*reference.location.storage;
    // Only the bits are copied, by width: two bytes for INTEGER, four for LONG and SINGLE, eight
    // for DOUBLE and CURRENCY.
    if (value.type() == ValType::integer)
        store(storage, value.integer);
    else if (value.type() <= ValType::single)
        store(storage, value.longInteger);
    else
        store(storage, value.currency);
    if (owner) owner->ObjRelease();
    // Both cells are emptied, as the reference's hold on the owner has just been given up and must
    // not be given up twice.
    reference.typeWord = value.typeWord = 0;
    return proceed(at + 1, base, context);
}

void readArgument(Context& context, const Instruction& at) {
    const Cell value = VarPushArgument(context, *at.variable);
    // The bytes of the declared type are copied as they are, and the value's references pass to
    // the frame with them, so nothing is released here.
    std::memcpy(context.frame->base + at.result, &value, at.variable->type->size);
    store(context.frame->base + at.tag, value.typeWord);
}

void writeArgument(Context& context, const Instruction& at) {
    const Place source{context.frame->base + at.right, at.variable->type};
    assignTo(context, *at.variable, Value(VarPushValue(context.session, source)));
}

[[noreturn]] void rejectErase() {
    throw FatalError{{uint32_t(Error::typeMismatch)}};
}

// A LIST loses its elements and an array is cleared by its type; a reference to anything else is
// rejected. The reference is popped only on success.
void ArrErase(Context& context, const Instruction&) {
    if (!hasPlace(context.top())) rejectErase();
    const Place variable = placeOf(context.session, context.top());
    if (variable.type->kind == Kind::list)
        List::ListErase(variable);
    else if (variable.type->isArray())
        clearStorage(variable.data, *variable.type);
    else
        rejectErase();
    context.ExecPop();
}

template <bool preserve>
void redim(Context& context, const Instruction& at) {
    std::array<Dimension, mostDimensions> bounds;
    for (size_t i = 0; i < at.number; ++i) {
        // The array's reference is on top, with a lower and an upper bound per dimension under it.
        // For two dimensions the first pair is top(4) and top(3), the second top(2) and top(1),
        // and five cells are popped at the end.
        Cell* pair = &context.top(2 * (at.number - i));
        ValToType(context.session, pair[0], ValType::integer);
        ValToType(context.session, pair[1], ValType::integer);
        // Counted as int, so that it cannot overflow: 5 to 5 gives 1, 1 to 0 gives 0 and is out of
        // range, and -32768 to 32767 gives 65536, one more than fits.
        const int extent = pair[1].integer - pair[0].integer + 1;
        if (extent < 1) raise(Error::subscriptOutOfRange);
        if (extent > UINT16_MAX) raise(Error::arrayTooLarge);
        bounds[i] = {pair[0].integer, uint16_t(extent)};
    }
    if (!hasPlace(context.top())) raise(Error::redimOfFixedArray);
    ArrRedim(placeOf(context.session, context.top()), std::span(bounds).first(at.number), preserve);
    context.ExecPopN(2 * at.number + 1);
}

// The bytes at `right` are taken as the state as they lie, so each instruction of a loop must name
// the same offset and the same kind of state.
template <class State>
State& stateOf(Context& context, const Instruction& at) {
    return *reinterpret_cast<State*>(context.frame->base + at.right);
}

bool forSkips(Context& context, const Instruction& at) {
    constexpr size_t operands = 4;
    // The span starts at the deepest of the four operands and points into the stack, so they are
    // popped only after ForInit has used them.
    const std::span<Cell, operands> cells(&context.top(operands - 1), operands);
    const bool runs = stateOf<ForState>(context, at).ForInit(context.session, cells);
    context.ExecPopN(operands);
    // ForInit tells whether the body runs, but this step answers whether to skip it, hence the
    // negation.
    return !runs;
}

bool forRepeats(Context& context, const Instruction& at) {
    return stateOf<ForState>(context, at).ForNext(context.session);
}

bool forAllSkips(Context& context, const Instruction& at) {
    // The reference leaves the stack at once, but the Value holds it until ForAllStart is done.
    const Value container = context.take();
    return !stateOf<ForAllState>(context, at).ForAllStart(placeOf(context.session, *container));
}

bool forAllRepeats(Context& context, const Instruction& at) {
    return stateOf<ForAllState>(context, at).ForAllNext(context.session);
}

void forAllEnd(Context& context, const Instruction& at) {
    stateOf<ForAllState>(context, at).end();
}

template <bool asReference>
void ForAllPush(Context& context, const Instruction& at) {
    const Place element = stateOf<ForAllState>(context, at).element(context.session);
    context.push(asReference ? VarPushReference(element) : VarPushValue(context.session, element));
}

void pushListTag(Context& context, const Instruction& at) {
    context.push(stateOf<ForAllState>(context, at).tag(context.session));
}

// An alias has no variable or key on the stack; only the loop's state knows which element is the
// current one.
void eraseAlias(Context& context, const Instruction& at) {
    stateOf<ForAllState>(context, at).removeElement(context.session);
}

}  // namespace

Step variableStep(Use use) {
    // The table is indexed by Use and must keep the order of its enumerators.
    constexpr Step steps[] = {general<pushValue>,          general<pushAddress>,  general<pushElementValue>,
                              general<pushElementAddress>, general<eraseElement>, general<testElement>};
    return steps[size_t(use)];
}

// Only the uses of an element make sense here; a plain value or address of the variable is an
// internal error.
Step listStep(Use use) {
    switch (use) {
    case Use::elementValue: return quickListStep<false>;
    case Use::elementAddress: return quickListStep<true>;
    case Use::eraseElement: return general<eraseElement>;
    case Use::testElement: return general<testElement>;
    default: raise(Error::internal);
    }
}

Step lateAddressStep() {
    return general<writeAddress>;
}

Step assignVariableStep() {
    return general<assignVariable>;
}

const Instruction* loadOtherArgument(const Instruction* at, char* base, Context& context) {
    return general<readArgument>(at, base, context);
}

const Instruction* storeOtherArgument(const Instruction* at, char* base, Context& context) {
    return general<writeArgument>(at, base, context);
}

Step storageStep(Opcode opcode) {
    switch (opcode) {
    case Opcode::assign: return quickAssign;
    case Opcode::erase: return general<ArrErase>;
    case Opcode::redim: return general<redim<false>>;
    case Opcode::redimPreserve: return general<redim<true>>;
    // The starts and repeats of loops go through conditional because their handlers answer a yes
    // or no question; the other handlers only do their work.
    case Opcode::forStart: return conditional<forSkips>;
    case Opcode::forNext: return conditional<forRepeats>;
    case Opcode::forAllStart: return conditional<forAllSkips>;
    case Opcode::forAllNext: return conditional<forAllRepeats>;
    case Opcode::aliasValue: return general<ForAllPush<false>>;
    case Opcode::aliasAddress: return general<ForAllPush<true>>;
    case Opcode::listTag: return general<pushListTag>;
    default: raise(Error::internal);
    }
}

Step eraseAliasStep() {
    return general<eraseAlias>;
}

Step forAllEndStep() {
    return general<forAllEnd>;
}

}  // namespace vss
