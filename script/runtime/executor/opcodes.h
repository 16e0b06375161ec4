#pragma once

// The byte code. Operands are little-endian words unless a comment says otherwise. A jump operand is added, modulo
// 65536, to the position behind it.

#include <cstddef>
#include <cstdint>
#include <span>

namespace vss {

enum class Opcode : uint8_t {
    end = 0,
    halt = 2,
    file = 3,     ///< Byte: the sub-code; after 3, 4, 5 and 19 another: the item count, without the file number.
    builtin = 4,  ///< Byte: the id.
    resumeAtPosition = 6,
    resetStack = 7,
    onErrorOff = 8,          ///< The error number, 0 for all.
    onErrorGoto = 9,         ///< The error number and a slot. The handler is the four bytes that follow.
    onErrorResumeNext = 10,  ///< The error number and a slot.
    resumeNext = 11,
    resume = 12,
    resumeLabel = 13,
    raiseWithMessage = 15,
    raiseError = 16,
    setErr = 17,
    pushErr = 18,
    pushErl = 19,
    pushErrorMessage = 20,
    errorText = 21,
    stop = 22,
    breakMarker = 23,  ///< The line.
    lineMarker = 24,   ///< The line.
    marker = 25,
    exitProcedure = 26,
    endProcedure = 27,
    returnLocals = 28,
    returnArguments = 29,
    returnFrame = 30,
    call = 31,
    callHostConstructor = 32,
    prepareCall = 33,
    newScriptObject = 34,  ///< The class. Leaves the object and prepares the call of its SUB NEW.
    newHostObject = 35,    ///< The class. With a constructor, the arguments and callHostConstructor follow.
    prepareMethod = 36,    ///< The object is on top.
    prepareOwnMethod = 37,
    prepareExactMethod = 38,
    pop = 39,
    copyTop = 40,
    copySecond = 41,
    forStart = 42,
    forAllStart = 43,  ///< The alias and the jump.
    forNext = 44,
    forAllNext = 45,  ///< The alias and the jump.
    jumpIfFalse = 46,
    jumpIfTrue = 47,
    jump = 48,
    onGoto = 49,  ///< Byte: a count; then as many jumps.
    gosub = 50,
    onGosub = 51,
    gosubReturn = 52,
    printLine = 53,  ///< Byte: the item count.
    printOpen = 54,
    tab = 55,
    spc = 56,
    printZone = 57,
    noOperation = 58,
    pushLiteral = 59,   ///< A name-pool offset.
    pushConstant = 60,  ///< The offset of a ConstantCell.

    // The operand of these is the variable's symbol. The opcode after each of module, member and object is its twin
    // for an imported name. A whole array or LIST is pushed as a reference by the value opcodes too.
    moduleValue = 61,
    memberValue = 63,
    argumentValue = 65,
    localValue = 66,
    objectValue = 67,
    hostMemberValue = 71,
    pushMe = 72,  ///< No operand.
    aliasValue = 73,
    moduleAddress = 74,
    memberAddress = 76,
    argumentAddress = 78,
    localAddress = 79,
    objectAddress = 80,
    hostMemberAddress = 84,
    aliasAddress = 85,
    moduleElementValue = 86,
    memberElementValue = 88,
    argumentElementValue = 90,
    localElementValue = 91,
    objectElementValue = 92,
    moduleElementAddress = 94,
    memberElementAddress = 96,
    argumentElementAddress = 98,
    localElementAddress = 99,
    objectElementAddress = 100,

    markByValue = 102,
    pushNull = 103,
    pushEmpty = 104,
    pushNullValue = 105,
    integerMinusOne = 106,
    integerZero = 107,
    integerOne = 108,
    longMinusOne = 109,
    longZero = 110,
    longOne = 111,
    typedMinusOne = 112,  ///< Byte: a ValType.
    typedZero = 113,
    typedOne = 114,
    pushEmptyString = 115,
    integerByte = 116,  ///< A signed byte.
    typedByte = 117,    ///< A signed byte, then a byte with a ValType.
    integerWord = 118,
    typedWord = 119,  ///< A signed word, then a byte with a ValType.
    toVariant = 120,  ///< Each conversion is this opcode plus the ValType.
    toNull = 121,
    toInteger = 122,
    toLong = 123,
    toSingle = 124,
    toDouble = 125,
    toCurrency = 126,
    toDate = 127,
    toString = 128,
    negate = 129,
    logicalNot = 130,
    assign = 131,
    concatenate = 132,
    add = 133,
    subtract = 134,
    multiply = 135,
    divide = 136,
    variantAdd = 137,
    variantSubtract = 138,
    variantMultiply = 139,
    variantDivide = 140,
    integerDivide = 141,
    modulo = 142,
    power = 143,
    less = 144,
    lessOrEqual = 145,
    equal = 146,
    greaterOrEqual = 147,
    greater = 148,
    notEqual = 149,
    variantLess = 150,
    variantLessOrEqual = 151,
    variantEqual = 152,
    variantGreaterOrEqual = 153,
    variantGreater = 154,
    variantNotEqual = 155,
    logicalImp = 156,
    logicalEqv = 157,
    logicalXor = 158,
    logicalOr = 159,
    logicalAnd = 160,
    like = 161,
    namedObject = 162,  ///< The host class. The name is on top.
    deleteObject = 163,
    erase = 164,
    isElement = 165,
    listTag = 166,  ///< The alias.
    use = 167,      ///< The name-pool offset of the module's name.
    absolute = 168,
    floor = 169,
    truncate = 170,
    fraction = 171,
    execute = 172,
    redim = 173,  ///< The array's symbol, which says how many pairs of bounds lie under the reference.
    redimPreserve = 174,
    attachEvent = 175,  ///< The event id and the handler.
    detachEvent = 176,
    info = 179,
};

constexpr int opcodeCount = 180;

/// Whether an opcode pushes the value or the address of a variable or of an element of one.
constexpr bool namesVariable(Opcode opcode) {
    return (opcode >= Opcode::moduleValue && opcode < Opcode::hostMemberValue) ||
           (opcode >= Opcode::moduleAddress && opcode < Opcode::hostMemberAddress) ||
           (opcode >= Opcode::moduleElementValue && opcode < Opcode::markByValue);
}

/// Whether a sub-code of Opcode::file is followed by an item count.
bool hasItemCount(uint8_t fileSubCode);

/// The bytes of the instruction at a position. Raises "Invalid module file" when it is none, or is cut short.
size_t instructionLength(std::span<const uint8_t> code, size_t position);

}  // namespace vss
