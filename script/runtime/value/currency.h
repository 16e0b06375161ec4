#pragma once

// CURRENCY: a signed 64-bit count of ten-thousandths. Whatever does not fit raises "Overflow".

#include <cstdint>

namespace vss {

constexpr int64_t currencyScale = 10000;

/// Rounds half away from zero at the fifth decimal.
int64_t CurFromDouble(double value);
double CurToDouble(int64_t amount);
/// Truncates toward zero.
int32_t CurToLong(int64_t amount);
int64_t CurAdd(int64_t left, int64_t right);
int64_t CurSubtract(int64_t left, int64_t right);
int64_t CurNegate(int64_t amount);

/// Both parts are still scaled and have the sign of the amount.
struct CurrencyParts {
    int64_t whole;
    int64_t remainder;
};
constexpr CurrencyParts CurSplit(int64_t amount) {
    return {amount - amount % currencyScale, amount % currencyScale};
}

}  // namespace vss
