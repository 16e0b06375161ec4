/*
 * Runs arithmetic, jumps, loads, stores, FOR loops and calls on operands whose types were settled
 * at translation. A step reads its operands at offsets from `base`, writes its result and hands
 * the next instruction, the base and the context to proceed. Rare cases leave for fail, pollHost
 * or the more general versions of calls, returns and argument access. The functions at the end
 * choose the template instance for a type and operand form, mostly paired with a twin that also
 * does the work of the statement marker before it.
 */
#include "script/runtime/executor/typed_steps.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "script/runtime/executor/call_steps.h"
#include "script/runtime/executor/control_steps.h"
#include "script/runtime/executor/dispatch.h"
#include "script/runtime/executor/executor.h"
#include "script/runtime/executor/variable_steps.h"
#include "script/runtime/operators/for_loop.h"
#include "script/runtime/storage/array.h"

namespace vss {
namespace {

using Home = VariableSite::Home;

template <class T>
constexpr ValType typeOf = std::is_same_v<T, int16_t>   ? ValType::integer
                           : std::is_same_v<T, int32_t> ? ValType::longInteger
                                                        : ValType::doubleReal;

/// Calls a generic function with a zero of the C++ type that stands for a cell type.
template <class Choose>
auto forType(ValType type, Choose choose) {
    // Whatever is neither INTEGER nor LONG is taken for a DOUBLE, so callers must rule out other
    // types first, as conversionStep does with hasTypedSteps.
    if (type == ValType::integer) return choose(int16_t());
    // NOLINTNEXTLINE(bugprone-branch-clone): the zeros differ in type
    return type == ValType::longInteger ? choose(int32_t()) : choose(double());
}

// Publishes the position before raising, since until then `at` and `base` exist only as parameters
// of the running step. It has a step's return type so that a step can end with it, and noinline
// keeps this rare path out of the steps' own code.
template <Error error>
[[gnu::noinline]] const Instruction* fail(const Instruction* at, char* base, Context& context) {
    publish(at, base, context);
    raise(error);
}

// An immediate is read as the first sizeof(T) bytes of the field, without conversion. The
// translator must therefore have stored it in the type of the operation: a DOUBLE as its own
// bytes, not as an integer.
template <class T, bool immediate>
T rightOperand(const Instruction* at, const char* base) {
    return load<T>(immediate ? reinterpret_cast<const char*>(&at->immediate) : base + at->right);
}

// The value arrives by copy, after the operands have been loaded, so `result` may be the same
// place as an operand. The bytes and the type word have separate offsets and are written
// separately.
template <class T>
const Instruction* produce(T value, const Instruction* at, char* base, Context& context) {
    const uint16_t tag = at->tag;
    store(base + at->result, value);
    store(base + tag, typeOf<T>);
    return proceed(at + 1, base, context);
}

// The budget is counted down before the test: with 2 left, two markers pass and the third brings
// it to -1 and polls the host.
const Instruction* marker(const Instruction* at, char* base, Context& context) {
    if (--context.statementBudget < 0) [[unlikely]]
        return pollHost(at, base, context);
    return proceed(at + 1, base, context);
}

// Stands in the marker's instruction but runs the step on the one behind it, where the operands
// are. The step goes on from its own instruction, so both are passed in one go. A poll still gets
// the marker as its position, before the step has done anything.
template <Step step>
[[gnu::flatten]] const Instruction* markerThen(const Instruction* at, char* base, Context& context) {
    if (--context.statementBudget < 0) [[unlikely]]
        return pollHost(at, base, context);
    return step(at + 1, base, context);
}

template <Step step>
Steps twins() {
    return {step, markerThen<step>};
}

// The distance is in instructions and counts from the jump itself, unlike the operand in the byte
// code, which counts from the position behind it.
const Instruction* jump(const Instruction* at, char* base, Context& context) {
    return proceed(at + at->jump, base, context);
}

const Instruction* constantCell(const Instruction* at, char* base, Context& context) {
    cellAt(base, at->result) = Cell::with(ValType(at->number), at->immediate);
    return proceed(at + 1, base, context);
}

template <class T, class Operation, bool immediate>
const Instruction* arithmetic(const Instruction* at, char* base, Context& context) {
    constexpr bool divides = std::is_same_v<Operation, std::divides<>> || std::is_same_v<Operation, std::modulus<>>;
    const T left = load<T>(base + at->left);
    const T right = rightOperand<T, immediate>(at, base);
    // Tested for DOUBLE too, where negative zero also compares equal to 0. Without this an integer
    // division would be undefined in C++, and a real one would end as an infinity or NaN.
    if (divides && right == 0) [[unlikely]]
        return fail<Error::divisionByZero>(at, base, context);

    if constexpr (std::is_integral_v<T>) {
        // Only a division by -1 can overflow, and the narrow division is the quicker.
        const int64_t result =
            divides && right != -1 ? Operation()(left, right) : Operation()(int64_t(left), int64_t(right));
        if (result != T(result)) [[unlikely]]
            return fail<Error::overflow>(at, base, context);
        return produce(T(result), at, base, context);
    } else {
        const T result = Operation()(left, right);
        // Finite operands with a nonzero divisor can only overflow to an infinity. A NaN needs an
        // operand that was not finite already, and gets an error of its own.
        if (!std::isfinite(result)) [[unlikely]]
            return (std::isnan(result) ? fail<Error::illegalFunctionCall> : fail<Error::overflow>)(at, base, context);
        return produce(result, at, base, context);
    }
}

template <class T, class Operation>
Steps arithmeticWith(bool immediate) {
    return immediate ? twins<arithmetic<T, Operation, true>>() : twins<arithmetic<T, Operation, false>>();
}

template <class From, class To>
const Instruction* convert(const Instruction* at, char* base, Context& context) {
    const From value = load<From>(base + at->left);
    // Only LONG to INTEGER can lose anything: 40000 narrows to -25536, which differs, and raises.
    // INTEGER and LONG both fit a DOUBLE exactly.
    if (sizeof(To) < sizeof(From) && value != To(value)) [[unlikely]]
        return fail<Error::overflow>(at, base, context);
    return produce(To(value), at, base, context);
}

template <class T, class Test, bool immediate>
const Instruction* branch(const Instruction* at, char* base, Context& context) {
    // When the comparison fails, control falls through to the next instruction, so the code for
    // the false case has to follow directly.
    if (Test()(load<T>(base + at->left), rightOperand<T, immediate>(at, base))) return jump(at, base, context);
    return proceed(at + 1, base, context);
}

template <class T, class Test>
Steps branchWith(bool immediate) {
    return immediate ? twins<branch<T, Test, true>>() : twins<branch<T, Test, false>>();
}

template <class T, bool immediate>
const Instruction* move(const Instruction* at, char* base, Context& context) {
    return produce(immediate ? rightOperand<T, true>(at, base) : load<T>(base + at->left), at, base, context);
}

template <class T>
const Instruction* loadModuleVariable(const Instruction* at, char* base, Context& context) {
    return produce(load<T>(at->address), at, base, context);
}

template <class T>
const Instruction* storeModuleVariable(const Instruction* at, char* base, Context& context) {
    // Writes only the bytes of the value. No type word goes with it, unlike a result in the frame.
    store(at->address, load<T>(base + at->right));
    return proceed(at + 1, base, context);
}

/// The storage of a parameter whose argument is a value or a variable of just its type; else null.
template <class T>
char* plainArgument(const Instruction* at, char* base) {
    Cell& cell = cellAt(base, at->left);
    // A value sits at the start of its cell, so the cell can serve as storage. The type words are
    // compared whole: with another flag, such as that of a VARIANT, or another type, neither test
    // holds and the caller takes the general path.
    if (cell.typeWord == uint16_t(typeOf<T>)) return reinterpret_cast<char*>(&cell);
    return cell.typeWord == (cellFlag::reference | uint16_t(typeOf<T>)) ? &*cell.location.storage : nullptr;
}

template <class T>
const Instruction* loadArgument(const Instruction* at, char* base, Context& context) {
    const char* storage = plainArgument<T>(at, base);
    // Everything plainArgument turns down, such as an argument of another type, is left to the
    // general version, which also decides where to go on.
    if (!storage) [[unlikely]]
        return loadOtherArgument(at, base, context);
    return produce(load<T>(storage), at, base, context);
}

template <class T>
const Instruction* storeArgument(const Instruction* at, char* base, Context& context) {
    char* storage = plainArgument<T>(at, base);
    if (!storage) [[unlikely]]
        return storeOtherArgument(at, base, context);
    store(storage, load<T>(base + at->right));
    return proceed(at + 1, base, context);
}

/// Null when the subscript names no element.
template <class T>
[[gnu::always_inline]] inline char* elementAt(const Instruction* at, char* base) {
    const VariableSite& site = *at->variable;
    char* data = site.home == Home::frame ? base + site.offset : site.place.data;
    Dimension only = site.onlyBounds;
    // An extent of 0 in `onlyBounds` means that the site does not carry the bounds itself. They
    // then come from the type, or, when that has none either, from the block the variable refers
    // to at run time.
    if (!only.extent) {
        std::span<const Dimension> bounds = site.type->bounds;
        if (bounds.empty()) {
            ArrayBlock* block = ArrayBlock::at(data);
            // No block means no elements, so the access ends as a subscript out of range.
            if (!block) return nullptr;
            data = block->view().data;
            bounds = block->view().bounds;
        }
        // There is one subscript in `left`, so an array with another number of dimensions has no
        // element for it.
        if (bounds.size() != 1) return nullptr;
        only = bounds[0];
    }
    // One unsigned comparison checks both ends. With a lower bound of 1 and an extent of 10,
    // subscript 10 gives 9 and passes, 11 gives 10 and fails, and 0 gives -1, which wraps to a
    // huge number and fails too.
    const auto index = unsigned(load<int16_t>(base + at->left) - only.lower);
    return index < only.extent ? data + index * sizeof(T) : nullptr;
}

template <class T>
const Instruction* loadElement(const Instruction* at, char* base, Context& context) {
    const char* element = elementAt<T>(at, base);
    if (!element) [[unlikely]]
        return fail<Error::subscriptOutOfRange>(at, base, context);
    return produce(load<T>(element), at, base, context);
}

/// A STRING holds a reference, so it goes to a settled cell.
const Instruction* loadStringElement(const Instruction* at, char* base, Context& context) {
    const char* element = elementAt<Str>(at, base);
    if (!element) [[unlikely]]
        return fail<Error::subscriptOutOfRange>(at, base, context);
    // The array keeps its own reference, so the cell needs another. The whole cell is written at
    // once, with its type word.
    cellAt(base, at->result) = Cell::ofString(StrAddRef(load<Str>(element)));
    return proceed(at + 1, base, context);
}

template <class T>
const Instruction* storeElement(const Instruction* at, char* base, Context& context) {
    char* element = elementAt<T>(at, base);
    if (!element) [[unlikely]]
        return fail<Error::subscriptOutOfRange>(at, base, context);
    store(element, load<T>(base + at->right));
    return proceed(at + 1, base, context);
}

// The sign of the step decides the direction. A step of 0 counts as upward, so such a loop goes on
// for as long as the counter is not above the end.
template <class T>
bool isPastEnd(T counter, char* state) {
    const T end = load<T>(state + offsetof(ForState, end));
    return load<T>(state + offsetof(ForState, step)) < 0 ? counter < end : counter > end;
}

// The type word of this cell also tells whether the loop is running: forStart sets it, and 0 means
// that it has ended or never started.
Cell& stepOf(char* state) {
    return cellAt(state, offsetof(ForState, step));
}

template <class T>
const Instruction* forStart(const Instruction* at, char* base, Context& context) {
    char* state = base + at->right;
    // The end and the step are copied into the state before the first test, because isPastEnd
    // reads them there. The counter must already hold its start value. For 5 TO 1 with step 1, 5
    // is past the end, so the loop is marked as ended and the body is skipped.
    cellAt(state, offsetof(ForState, end)) = Cell::with(typeOf<T>, load<T>(base + at->result));
    stepOf(state) = Cell::with(typeOf<T>, load<T>(base + at->result + sizeof(Cell)));
    if (!isPastEnd(load<T>(base + at->left), state)) return proceed(at + 1, base, context);
    stepOf(state).typeWord = 0;
    return jump(at, base, context);
}

template <class T>
const Instruction* forNext(const Instruction* at, char* base, Context& context) {
    char* state = base + at->right;
    // Reached when NEXT runs without its FOR, for example after a jump into the body.
    if (stepOf(state).typeWord == 0) [[unlikely]]
        return fail<Error::forNotInitialized>(at, base, context);
    T counter;
    // The sum goes to a temporary, so an INTEGER counter at 32767 with step 1 raises and keeps its
    // value instead of wrapping.
    if (__builtin_add_overflow(load<T>(base + at->left), load<T>(state + offsetof(ForState, step)), &counter))
        [[unlikely]]
        return fail<Error::overflow>(at, base, context);
    // Stored before the test, so the variable ends one step beyond: after 1 TO 3 it holds 4.
    store(base + at->left, counter);
    if (!isPastEnd(counter, state)) return jump(at, base, context);
    stepOf(state).typeWord = 0;
    return proceed(at + 1, base, context);
}

const Instruction* call(const Instruction* at, char* base, Context& context) {
    Routine& callee = *at->routine;
    char* calleeBase = base + at->left;
    // The quick path needs a callee that is already translated, arguments that need no conversion,
    // and room for the frame. Otherwise callWithCare takes over before anything has been changed.
    if (!callee.entry || at->number || !CtxCheckFrameRoom(context, callee, calleeBase)) [[unlikely]]
        return callWithCare(at, base, context);
    // Must come before the push, while `context.frame` is still the caller's. The return goes on
    // at the instruction behind this one.
    context.frame->position = at;
    ExecFramePush(context, callee, calleeBase, nullptr);
    return proceed(callee.entry, calleeBase, context);
}

const Instruction* returnFromCall(const Instruction* at, char* base, Context& context) {
    const ExecState* frame = context.frame;
    const Routine& routine = *frame->routine;
    if (routine.needsCleanup || frame->entered) return returnWithCare(at, base, context);
    // Types above DATE may need releasing, and STRING is the next one: by the conversion opcodes
    // DATE is 7 and STRING 8. The scan starts behind the result cell, which stays where it is, at
    // the start of the callee's frame, for the caller to use.
    for (uint32_t offset = routine.firstParameterOffset(); offset < routine.localsOffset; offset += sizeof(Cell))
        if (cellAt(base, offset).type() > ValType::date) return returnWithCare(at, base, context);
    ExecStatePop(context);
    // After the pop, frame[-1] is the caller's entry, which is now the current one, so its
    // position and base are still valid.
    return proceed(frame[-1].position + 1, frame[-1].base, context);
}

}  // namespace

Step markerStep() {
    return marker;
}

Steps jumpStep() {
    return twins<jump>();
}

Steps constantCellStep() {
    return twins<constantCell>();
}

// Returns nothing where operator and type do not match: `divide` on INTEGER or LONG,
// `integerDivide` and `modulo` on DOUBLE, and `power` on all three.
std::optional<Steps> arithmeticStep(Opcode opcode, ValType type, bool immediate) {
    return forType(type, [&]<class T>(T) -> std::optional<Steps> {
        if (opcode == Opcode::add) return arithmeticWith<T, std::plus<>>(immediate);
        if (opcode == Opcode::subtract) return arithmeticWith<T, std::minus<>>(immediate);
        if (opcode == Opcode::multiply) return arithmeticWith<T, std::multiplies<>>(immediate);
        if (opcode == (std::is_integral_v<T> ? Opcode::integerDivide : Opcode::divide))
            return arithmeticWith<T, std::divides<>>(immediate);
        if constexpr (std::is_integral_v<T>)
            if (opcode == Opcode::modulo) return arithmeticWith<T, std::modulus<>>(immediate);
        return std::nullopt;
    });
}

// Only INTEGER and LONG have steps as a source. A DOUBLE gets none, even as its own target.
std::optional<Steps> conversionStep(ValType from, ValType to) {
    if (!hasTypedSteps(to) || (from != ValType::integer && from != ValType::longInteger)) return std::nullopt;
    return forType(to, [&]<class To>(To) {
        return from == ValType::integer ? twins<convert<int16_t, To>>() : twins<convert<int32_t, To>>();
    });
}

Steps branchStep(Comparison comparison, ValType type, bool immediate) {
    return forType(type, [&]<class T>(T) {
        switch (comparison) {
        case Comparison::less: return branchWith<T, std::less<>>(immediate);
        case Comparison::lessOrEqual: return branchWith<T, std::less_equal<>>(immediate);
        case Comparison::equal: return branchWith<T, std::equal_to<>>(immediate);
        case Comparison::greaterOrEqual: return branchWith<T, std::greater_equal<>>(immediate);
        case Comparison::greater: return branchWith<T, std::greater<>>(immediate);
        default: return branchWith<T, std::not_equal_to<>>(immediate);
        }
    });
}

Steps moveStep(ValType type, bool immediate) {
    return forType(type, [&]<class T>(T) { return immediate ? twins<move<T, true>>() : twins<move<T, false>>(); });
}

Steps loadStep(ValType type, Home home) {
    return forType(type, [&]<class T>(T) {
        return home == Home::module ? twins<loadModuleVariable<T>>() : twins<loadArgument<T>>();
    });
}

Steps storeStep(ValType type, Home home) {
    return forType(type, [&]<class T>(T) {
        return home == Home::module ? twins<storeModuleVariable<T>>() : twins<storeArgument<T>>();
    });
}

// A STRING must not come here, as forType would take it for a DOUBLE; it has
// loadStringElementStep.
Steps loadElementStep(ValType type) {
    return forType(type, []<class T>(T) { return twins<loadElement<T>>(); });
}

Steps loadStringElementStep() {
    return twins<loadStringElement>();
}

Steps storeElementStep(ValType type) {
    return forType(type, []<class T>(T) { return twins<storeElement<T>>(); });
}

// There is no twin, so `afterMarker` is null. Every type but INTEGER is run as a LONG.
Steps forStartStep(ValType type) {
    return type == ValType::integer ? forStart<int16_t> : forStart<int32_t>;
}

Steps forNextStep(ValType type) {
    return type == ValType::integer ? twins<forNext<int16_t>>() : twins<forNext<int32_t>>();
}

Steps callStep() {
    return twins<call>();
}

Steps returnStep() {
    return twins<returnFromCall>();
}

}  // namespace vss
