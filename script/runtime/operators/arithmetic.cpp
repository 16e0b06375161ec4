/*
 * Computes the arithmetic operators on cells and leaves the result in the left or the sole
 * operand. OpArithmetic works on two operands of one type and raises an overflow when the result
 * does not fit. Mixed types and NULL go on to OpVariantArithmetic, which finds a common type and
 * repeats a result that does not fit in a wider one. Both rely on compute, which reports such a
 * result by returning nothing. The other operators convert their operands themselves before they
 * calculate.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "script/compiler/session/session.h"
#include "script/runtime/dates/calendar.h"
#include "script/runtime/operators/operators.h"
#include "script/runtime/value/conversion.h"
#include "script/runtime/value/currency.h"

namespace vss {
namespace {

constexpr size_t longestConcatenation = 65504;

void concatenate(Session& session, Cell& left, const Cell& right) {
    // The right text is copied to where the left one ended, so the old length is read before the
    // resize changes it. A total of 65504 passes, and 65505 raises.
    const size_t start = left.string.size();
    const size_t added = right.string.size();
    if (start + added > longestConcatenation) raise(Error::outOfStringSpace);
    left.string = StrResize(left.string, start + added, session.strings);
    std::copy_n(right.string.c_str(), added, left.string.data() + start);
}

template <class T>
T apply(Arithmetic operation, T left, T right) {
    // Whatever is neither a sum nor a difference is multiplied, so compute has to send divisions
    // to quotient first.
    return operation == Arithmetic::add        ? left + right
           : operation == Arithmetic::subtract ? left - right
                                               : left * right;
}

template <class T>
std::optional<Cell> ifFits(ValType type, int64_t result) {
    // The round trip through T shows whether the value survives: 32767 + 1 is 32768, which turns
    // into -32768 as int16_t, so nothing is returned.
    if (result != T(result)) return std::nullopt;
    return Cell::with(type, T(result));
}

Cell currencyResult(Arithmetic operation, int64_t left, int64_t right) {
    if (operation == Arithmetic::add) return Cell::ofCurrency(CurAdd(left, right));
    if (operation == Arithmetic::subtract) return Cell::ofCurrency(CurSubtract(left, right));
    // The amounts are stored scaled, so multiplying the two integers would apply the scale twice.
    // The product is formed from the real values and scaled once at the end.
    return Cell::ofCurrency(CurFromDouble(CurToDouble(left) * CurToDouble(right)));
}

Cell quotient(Cell left, Cell right) {
    ValCoerceNumeric(left, ValType::doubleReal);
    ValCoerceNumeric(right, ValType::doubleReal);
    // The divisor is tested before dividing, so 0 / 0 raises this error too. Two whole numbers
    // also give a DOUBLE here: 7 / 2 is 3.5.
    if (right.real == 0) raise(Error::divisionByZero);
    return Cell::ofDouble(checkedReal(left.real / right.real));
}

/// Works on two numbers of one type. Nothing when the result needs a wider type that there is.
std::optional<Cell> compute(Arithmetic operation, const Cell& left, const Cell& right) {
    if (operation == Arithmetic::divide) return quotient(left, right);
    switch (left.type()) {
    case ValType::empty: return Cell::ofInteger(0);
    // The calculation runs in 64 bits, so it cannot overflow before ifFits tests it: 300 * 200
    // gives 60000, which is then found too big for an INTEGER. The same holds for two LONGs, whose
    // product is at most 2^62.
    case ValType::integer: return ifFits<int16_t>(left.type(), apply<int64_t>(operation, left.integer, right.integer));
    case ValType::longInteger:
        return ifFits<int32_t>(left.type(), apply<int64_t>(operation, left.longInteger, right.longInteger));
    case ValType::single: {
        const float result = apply<float>(operation, left.single, right.single);
        // A sum such as 3E38 + 3E38 is infinite as a float. Returning nothing lets variantResult
        // repeat it as a DOUBLE, while OpArithmetic raises an overflow.
        return std::isfinite(result) ? std::optional(Cell::ofSingle(result)) : std::nullopt;
    }
    case ValType::currency: return currencyResult(operation, left.currency, right.currency);
    case ValType::doubleReal:
    case ValType::date: {
        const double result = checkedReal(apply<double>(operation, left.real, right.real));
        // A sum of dates remains a date as long as it lies in the range of dates. The difference
        // of two dates is a plain DOUBLE.
        const bool isDate = left.type() == ValType::date && operation == Arithmetic::add && isDateSerial(result);
        return isDate ? Cell::ofDate(result) : Cell::ofDouble(result);
    }
    default: raise(Error::typeMismatch);
    }
}

ValType commonType(Arithmetic operation, ValType left, ValType right) {
    // The order of the ValType values matters here, because the greater of the two is taken as the
    // type that wins.
    const auto [narrower, wider] = std::minmax(left, right);
    if (operation == Arithmetic::divide) return ValType::doubleReal;
    const bool scalesCurrency = wider == ValType::currency && operation == Arithmetic::multiply &&
                                (narrower == ValType::single || narrower == ValType::doubleReal);
    // A CURRENCY times a SINGLE or a DOUBLE is worked out as DOUBLE, but their sum or difference
    // stays CURRENCY, the wider type.
    return scalesCurrency ? ValType::doubleReal : wider;
}

/// Gives a STRING and a number one type: both become numbers, or for a sum both may become text.
void matchTextAndNumber(Session& session, Arithmetic operation, Cell& text, Cell& number) {
    // A VARIANT text gives way to the number: "5" beside the INTEGER 3 makes both DOUBLE, and
    // beside a CURRENCY the text becomes CURRENCY. A text that is no VARIANT stays text, so the
    // number must be a VARIANT and the operation a sum.
    if (text.isVariant()) {
        if (number.type() != ValType::currency) ValCoerceNumeric(number, ValType::doubleReal);
        ValFromString(session, text, number.type());
    } else if (operation == Arithmetic::add && number.isVariant()) {
        ValToString(session, number);
    } else {
        raise(Error::typeMismatch);
    }
}

void convertBoth(Cell& left, Cell& right, ValType type) {
    ValCoerceNumeric(left, type);
    ValCoerceNumeric(right, type);
}

Cell variantResult(Session& session, Arithmetic operation, Cell& left, Cell& right) {
    if (left.type() > ValType::string || right.type() > ValType::string) raise(Error::typeMismatch);
    // Two EMPTYs are dealt with before the next two lines, which would return the other EMPTY
    // instead of the INTEGER 0. A single EMPTY in a sum returns the other operand with its type
    // unchanged, even a STRING.
    if (left.type() == ValType::empty && right.type() == ValType::empty) return *compute(operation, left, right);
    if (operation == Arithmetic::add && left.type() == ValType::empty) return retained(right);
    if (operation == Arithmetic::add && right.type() == ValType::empty) return retained(left);

    if (left.type() == ValType::string && right.type() != ValType::string)
        matchTextAndNumber(session, operation, left, right);
    else if (right.type() == ValType::string && left.type() != ValType::string)
        matchTextAndNumber(session, operation, right, left);
    // By now the operands are either two texts or two numbers, so looking at the left one is
    // enough.
    if (left.type() == ValType::string) {
        if (operation != Arithmetic::add) raise(Error::typeMismatch);
        concatenate(session, left, right);
        return retained(left);
    }

    convertBoth(left, right, commonType(operation, left.type(), right.type()));
    if (const std::optional<Cell> result = compute(operation, left, right)) return *result;
    // One retry is enough. INTEGERs go to LONG, which holds even -32768 * -32768 = 1073741824, and
    // 300 * 200 becomes the LONG 60000. Other types go to DOUBLE, for which compute does not
    // return nothing, so the result can be dereferenced.
    convertBoth(left, right, left.type() == ValType::integer ? ValType::longInteger : ValType::doubleReal);
    return *compute(operation, left, right);
}

/// `\` and MOD.
template <class Operation>
void divideWhole(Session& session, Cell& left, Cell& right, Operation operation) {
    if (propagatesNull(left, right)) return;
    // Noted before both operands turn into LONGs, because two INTEGERs must give an INTEGER again.
    const bool isShort = left.type() == ValType::integer && right.type() == ValType::integer;
    ValToType(session, left, ValType::longInteger);
    ValToType(session, right, ValType::longInteger);
    if (right.longInteger == 0) raise(Error::divisionByZero);

    const int64_t result = operation(int64_t(left.longInteger), int64_t(right.longInteger));
    const std::optional<Cell> fitted =
        isShort ? ifFits<int16_t>(ValType::integer, result) : ifFits<int32_t>(ValType::longInteger, result);
    if (!fitted) raise(Error::overflow);
    setResult(left, right, *fitted);
}

/// Makes the operand of a unary operator a number or NULL.
void prepareOperand(Session& session, Cell& operand) {
    if (operand.type() == ValType::empty) ValCoerceNumeric(operand, ValType::longInteger);
    if (operand.type() == ValType::string && operand.isVariant()) ValFromString(session, operand, ValType::doubleReal);
    // A STRING that is not a VARIANT was not converted above, so it is refused here along with
    // objects. NULL passes, and each caller has to cope with it.
    if (operand.type() > ValType::date) raise(Error::typeMismatch);
}

int64_t currencyPart(WholePart part, int64_t amount) {
    const CurrencyParts parts = CurSplit(amount);
    if (part == WholePart::fraction) return parts.remainder;
    // The whole part is cut towards zero and the remainder keeps the sign, so floor takes off one
    // more unit below zero: -2.5 splits into -2 and -0.5, and floor gives -3.
    return part == WholePart::floor && parts.remainder < 0 ? CurSubtract(parts.whole, currencyScale) : parts.whole;
}

}  // namespace

void OpArithmetic(Session& session, Arithmetic operation, Cell& left, Cell& right) {
    // A host may give a property another type than it declared.
    if (left.type() != right.type() || left.type() == ValType::null)
        return OpVariantArithmetic(session, operation, left, right);
    if (left.type() == ValType::string) {
        if (operation != Arithmetic::add) raise(Error::overflow);
        return concatenate(session, left, right);
    }
    const std::optional<Cell> result = compute(operation, left, right);
    // There is no retry in a wider type here: the INTEGERs 32767 and 1 raise an overflow, whereas
    // OpVariantArithmetic turns their sum into the LONG 32768.
    if (!result) raise(Error::overflow);
    left = *result;
}

void OpVariantArithmetic(Session& session, Arithmetic operation, Cell& left, Cell& right) {
    // propagatesNull settles the case of a NULL operand, so variantResult does not have to expect
    // one.
    if (!propagatesNull(left, right)) replace(left, variantResult(session, operation, left, right).asVariant());
}

void OpIntDivide(Session& session, Cell& left, Cell& right) {
    divideWhole(session, left, right, std::divides());
}

void OpMod(Session& session, Cell& left, Cell& right) {
    // The remainder takes the sign of the left operand: -7 MOD 2 is -1.
    divideWhole(session, left, right, std::modulus());
}

void OpPower(Session& session, Cell& left, Cell& right) {
    if (propagatesNull(left, right)) return;
    ValToType(session, left, ValType::doubleReal);
    ValToType(session, right, ValType::doubleReal);
    const double result = std::pow(left.real, right.real);
    // A negative number to a broken power, such as -8 ^ 0.5, gives NaN. Zero to a negative power
    // gives infinity instead, so it needs a test of its own.
    if (std::isnan(result) || (left.real == 0 && right.real < 0)) raise(Error::invalidPowerOperands);
    setResult(left, right, Cell::ofDouble(checkedReal(result)));
}

void OpConcat(Session& session, Cell& left, Cell& right) {
    // Two NULLs stay NULL. A single NULL counts as an empty text, so NULL & "a" is "a".
    if (left.type() != ValType::null || right.type() != ValType::null) {
        for (Cell* operand : {&left, &right}) {
            if (operand->type() == ValType::null) *operand = Cell::of(ValType::string);
            if (operand->type() != ValType::string) ValToString(session, *operand);
        }
        concatenate(session, left, right);
    }
    left = left.asVariant();
}

void OpNegate(Session& session, Cell& operand) {
    prepareOperand(session, operand);
    switch (operand.type()) {
    case ValType::null: return;
    case ValType::integer:
        // The negative range reaches one further than the positive one, so -32768 has no
        // counterpart in an INTEGER. The LONG case below is the same.
        if (operand.integer == INT16_MIN) raise(Error::overflow);
        operand.integer = int16_t(-operand.integer);
        return;
    case ValType::longInteger:
        if (operand.longInteger == INT32_MIN) raise(Error::overflow);
        operand.longInteger = -operand.longInteger;
        return;
    case ValType::single: operand.single = -operand.single; return;
    case ValType::doubleReal: operand.real = -operand.real; return;
    case ValType::currency: operand.currency = CurNegate(operand.currency); return;
    default: raise(Error::typeMismatch);
    }
}

void OpAbsolute(Session& session, Cell& operand) {
    // Converts a STRING even if it is no VARIANT, which prepareOperand would refuse.
    if (operand.type() == ValType::string) ValFromString(session, operand, ValType::doubleReal);
    prepareOperand(session, operand);
    if (OpIsNegative(operand)) OpNegate(session, operand);
}

void OpIntFix(Session& session, WholePart part, Cell& operand) {
    prepareOperand(session, operand);
    // A SINGLE continues as DOUBLE, so the branch for reals below has to handle just one field.
    if (operand.type() == ValType::single) ValCoerceNumeric(operand, ValType::doubleReal);
    if (operand.type() == ValType::currency) {
        operand.currency = currencyPart(part, operand.currency);
    } else if (operand.type() >= ValType::doubleReal) {
        // The fraction is what remains after cutting towards zero. For -2.5 floor gives -3,
        // cutting gives -2 and the fraction is -0.5.
        const double whole = part == WholePart::floor ? std::floor(operand.real) : std::trunc(operand.real);
        operand.real = part == WholePart::fraction ? operand.real - whole : whole;
    } else if (part == WholePart::fraction) {
        operand.longInteger = 0;
    }
}

bool OpIsNegative(const Cell& number) {
    switch (number.type()) {
    case ValType::integer: return number.integer < 0;
    case ValType::longInteger: return number.longInteger < 0;
    case ValType::single: return number.single < 0;
    case ValType::doubleReal:
    case ValType::date: return number.real < 0;
    case ValType::currency: return number.currency < 0;
    // NULL counts as not negative, which is how OpAbsolute leaves it unchanged.
    default: return false;
    }
}

}  // namespace vss
