/*
 * Carries out the operations that work on the value stack, where types are found at run time. Each
 * small function takes its operands from the top of the stack and leaves its result there, and
 * `general` makes a Step of it. stackOperation gives the translator the step for an opcode, with
 * the cells it takes, the cells it leaves and its `number`. That number is how one function serves
 * several opcodes, so it has to agree with the enumeration the function casts it to.
 */
#include "script/runtime/executor/value_steps.h"

#include "script/compiler/module/module.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/executor/control_steps.h"
#include "script/runtime/executor/dispatch.h"
#include "script/runtime/executor/execute.h"
#include "script/runtime/executor/info.h"
#include "script/runtime/executor/object_steps.h"
#include "script/runtime/executor/variable_steps.h"
#include "script/runtime/operators/operators.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

void pop(Context& context, const Instruction&) {
    context.ExecPop();
}

// The number is the depth: 0 copies the top, 1 the cell below it. The copy goes through `retained`
// because two cells then hold the same value, and each is popped on its own.
void copy(Context& context, const Instruction& at) {
    context.push(retained(context.top(at.number)));
}

void pushLiteral(Context& context, const Instruction& at) {
    // The immediate is the string's handle. Each run adds a reference for the pushed cell, because
    // that cell is used up while the instruction may run again.
    context.push(Cell::ofString(StrAddRef(Str{{uint32_t(at.immediate)}})));
}

void markByValue(Context& context, const Instruction&) {
    context.top().typeWord |= cellFlag::byValueMark;
}

void markVariant(Context& context, const Instruction&) {
    Cell& cell = context.top();
    // Types beyond STRING are refused, so an object on top raises a type mismatch.
    if (cell.type() > ValType::string) raise(Error::typeMismatch);
    cell = cell.asVariant();
}

/// The result is typed, unless it is a DATE, which only a VARIANT can hold.
void convert(Context& context, const Instruction& at) {
    Cell& cell = context.top();
    const auto type = ValType(at.number);
    if (cell.type() != type || type == ValType::null) ValToType(context.session, cell, type);
    // Rebuilds the word from the type alone, which drops the other flags. An INTEGER in a VARIANT
    // that is converted to INTEGER skips ValToType, but still loses its VARIANT flag here.
    cell.typeWord = uint16_t(cell.type()) | (type == ValType::date ? cellFlag::variant : 0);
}

void makePrintMark(Context& context, const Instruction& at) {
    // The conversion has to come first, since the next line reads the cell as an INTEGER. Negative
    // counts become 0: SPC(-3) gives a mark with 0.
    ValToType(context.session, context.top(), ValType::integer);
    context.top() = Cell::with(ValType(at.number), std::max<int16_t>(context.top().integer, 0));
}

void pushPrintZone(Context& context, const Instruction&) {
    context.push(Cell::of(ValType::printZone));
}

template <void (*operation)(Session&, Cell&)>
void unary(Context& context, const Instruction&) {
    operation(context.session, context.top());
}

template <void (*operation)(Session&, Cell&, Cell&)>
void binary(Context& context, const Instruction&) {
    // The result replaces the left operand, in the second cell, and only then is the right one
    // popped. The order of the operands matters for `integerDivide`, `modulo` and `power`.
    operation(context.session, context.top(1), context.top());
    context.ExecPop();
}

// The same for a family of operators, where the number selects the one to run: `subtract` is 134 -
// 133 = 1, and so is `variantSubtract` with 138 - 137.
template <class Choice, void (*operation)(Session&, Choice, Cell&, Cell&)>
void chosenBinary(Context& context, const Instruction& at) {
    operation(context.session, Choice(at.number), context.top(1), context.top());
    context.ExecPop();
}

void wholePart(Context& context, const Instruction& at) {
    OpIntFix(context.session, WholePart(at.number), context.top());
}

template <bool ofVariants>
void compare(Context& context, const Instruction& at) {
    // Whether case counts in a comparison of strings is a setting of the running module, so the
    // same operands can compare differently in two modules.
    OpComparison(context.session, Comparison(at.number), context.top(1), context.top(),
                 context.module().comparesNoCase());
    context.ExecPop();
    if (ofVariants) context.top() = context.top().asVariant();
}

void like(Context& context, const Instruction&) {
    OpLike(context.session, context.top(1), context.top(), context.module().comparesNoCase());
    context.ExecPop();
}

void use(Context& context, const Instruction& at) {
    ModUseResolve(context.module(), context.module().names.text(at.number));
}

void execute(Context& context, const Instruction&) {
    // The source text leaves the stack before the code in it runs, so that code does not find it
    // there.
    ExecExecute(context, *context.take());
}

void info(Context& context, const Instruction&) {
    ValToType(context.session, context.top(), ValType::integer);
    // The selector is still on top while runTimeInfo runs, and the answer then takes its place.
    context.top() = runTimeInfo(context);
}

void runOperation(Context& context, const Instruction& at) {
    const auto& operation = *static_cast<const Operation*>(at.table);
    // The arguments are passed where they lie, the first pushed first, and must stay until the
    // operation is done. The result is held aside while they are popped, and then lands where the
    // first one was. Without `hasResult` it is dropped.
    Value result(operation.run(context, {context.stackTop - at.number, at.number}));
    context.ExecPopN(at.number);
    if (operation.hasResult) context.push(result.take());
}

template <bool keepLineOpen>
void print(Context& context, const Instruction& at) {
    // The items are read in the order in which they were pushed, and are popped together once they
    // are printed.
    printToHost(context, {context.stackTop - at.number, at.number}, keepLineOpen);
    context.ExecPopN(at.number);
}

/// The opcodes that are numbered in a row, and differ only in the `number` of their instruction.
struct Family {
    // Both ends are included. The number of an opcode is `firstNumber` plus its distance from
    // `first`: for `toLong`, 1 + 123 - 121 = 3, the ValType of a LONG.
    Opcode first;
    Opcode last;
    Step step;
    uint8_t takes;
    uint16_t firstNumber = 0;
};

// The opcodes of a row must stay in the order of the enumeration their step casts to, here and in
// Opcode alike. An opcode put in between would shift the numbers of those behind it.
constexpr Family families[] = {
    {Opcode::tab, Opcode::spc, general<makePrintMark>, 1, uint16_t(ValType::tab)},
    {Opcode::toNull, Opcode::toString, general<convert>, 1, uint16_t(ValType::null)},
    {Opcode::add, Opcode::divide, general<chosenBinary<Arithmetic, OpArithmetic>>, 2},
    {Opcode::variantAdd, Opcode::variantDivide, general<chosenBinary<Arithmetic, OpVariantArithmetic>>, 2},
    {Opcode::less, Opcode::notEqual, general<compare<false>>, 2},
    {Opcode::variantLess, Opcode::variantNotEqual, general<compare<true>>, 2},
    {Opcode::logicalImp, Opcode::logicalAnd, general<chosenBinary<Logical, OpLogical>>, 2},
    {Opcode::floor, Opcode::fraction, general<wholePart>, 1},
};

}  // namespace

// Returns nothing for an opcode that is not a plain stack operation, such as a jump, a call or a
// variable access; the caller has to deal with those itself.
std::optional<StackOperation> stackOperation(Opcode opcode) {
    for (const Family& family : families)
        if (opcode >= family.first && opcode <= family.last)
            return {{family.step, family.takes, 1, family.firstNumber + int(opcode) - int(family.first)}};

    switch (opcode) {
    case Opcode::pop: return {{general<pop>, 1, 0}};
    // A copy needs its source on the stack and leaves it there, so it counts as taking one cell
    // and leaving two, or two and three for the second.
    case Opcode::copyTop: return {{general<copy>, 1, 2, 0}};
    case Opcode::copySecond: return {{general<copy>, 2, 3, 1}};
    case Opcode::printZone: return {{general<pushPrintZone>, 0, 1}};
    case Opcode::markByValue: return {{general<markByValue>, 1, 1}};
    case Opcode::toVariant: return {{general<markVariant>, 1, 1}};
    case Opcode::negate: return {{general<unary<OpNegate>>, 1, 1}};
    case Opcode::logicalNot: return {{general<unary<OpNot>>, 1, 1}};
    case Opcode::absolute: return {{general<unary<OpAbsolute>>, 1, 1}};
    case Opcode::concatenate: return {{general<binary<OpConcat>>, 2, 1}};
    case Opcode::integerDivide: return {{general<binary<OpIntDivide>>, 2, 1}};
    case Opcode::modulo: return {{general<binary<OpMod>>, 2, 1}};
    case Opcode::power: return {{general<binary<OpPower>>, 2, 1}};
    case Opcode::like: return {{general<like>, 2, 1}};
    case Opcode::use: return {{general<use>, 0, 0}};
    case Opcode::execute: return {{general<execute>, 1, 0}};
    case Opcode::info: return {{general<info>, 1, 1}};
    // From here on the steps come from other units, and only their effect on the stack is stated
    // here. The counts must match what those steps do.
    case Opcode::erase: return {{storageStep(opcode), 1, 0}};

    case Opcode::stop: return {{controlStep(opcode), 0, 0}};
    case Opcode::raiseWithMessage: return {{controlStep(opcode), 2, 0}};
    case Opcode::raiseError:
    case Opcode::setErr: return {{controlStep(opcode), 1, 0}};
    case Opcode::pushErr:
    case Opcode::pushErl:
    case Opcode::pushErrorMessage: return {{controlStep(opcode), 0, 1}};
    case Opcode::errorText: return {{controlStep(opcode), 1, 1}};

    case Opcode::pushMe: return {{objectStep(opcode), 0, 1}};
    case Opcode::deleteObject: return {{objectStep(opcode), 1, 0}};
    case Opcode::hostMemberValue:
    case Opcode::hostMemberAddress:
    case Opcode::namedObject: return {{objectStep(opcode), 1, 1}};
    default: return std::nullopt;
    }
}

Step literalStep() {
    return general<pushLiteral>;
}

// The instruction must have `table` pointing to an Operation that is still there when it runs, and
// `number` set to the count of arguments on the stack.
Step operationStep() {
    return general<runOperation>;
}

Step printStep(bool keepLineOpen) {
    return keepLineOpen ? general<print<true>> : general<print<false>>;
}

}  // namespace vss
