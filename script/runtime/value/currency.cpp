/*
 * Turns DOUBLE values into scaled 64-bit amounts and back, with overflow-checked arithmetic.
 * CurFromDouble and CurNegate go through the checked helpers, so a result that does not fit raises
 * instead of wrapping.
 */
#include "script/runtime/value/currency.h"

#include <cmath>

#include "script/compiler/session/errors.h"

namespace vss {

int64_t CurFromDouble(double value) {
    constexpr double largestAmount = 922337203685477;
    const double magnitude = std::fabs(value);
    // The negated comparison also catches a NaN, for which every ordering test is false.
    if (!(magnitude <= largestAmount)) raise(Error::overflow);

    // The product is rounded as a DOUBLE, so a fifth decimal of 5 counts though it is stored as 4999...
    const double whole = std::floor(magnitude);
    // For 0.03125 this gives 3125, and (3125 + 5) / 10 makes it 313, which is 0.0313.
    const auto fiveDecimals = int64_t(whole < 1e9 ? magnitude * 1e5 - whole * 1e5 : (magnitude - whole) * 1e5);
    const int64_t amount = CurAdd(int64_t(whole) * currencyScale, (fiveDecimals + 5) / 10);
    return value < 0 ? -amount : amount;
}

double CurToDouble(int64_t amount) {
    return double(amount) / currencyScale;
}

int32_t CurToLong(int64_t amount) {
    const int64_t whole = amount / currencyScale;
    if (whole != int32_t(whole)) raise(Error::overflow);
    return int32_t(whole);
}

int64_t CurAdd(int64_t left, int64_t right) {
    int64_t sum;
    if (__builtin_add_overflow(left, right, &sum)) raise(Error::overflow);
    return sum;
}

int64_t CurSubtract(int64_t left, int64_t right) {
    int64_t difference;
    if (__builtin_sub_overflow(left, right, &difference)) raise(Error::overflow);
    return difference;
}

int64_t CurNegate(int64_t amount) {
    // The lowest amount has no positive counterpart, so it raises here.
    return CurSubtract(0, amount);
}

}  // namespace vss
