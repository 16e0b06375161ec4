#include <cmath>

#include "script/runtime/builtins/arguments.h"
#include "script/runtime/builtins/handlers.h"

namespace vss::builtin {
namespace {

constexpr double largestTangentArgument = 2147483648.0;

// The generator of RND. Scripts rely on its sequences, and so on each rounding here.
constexpr double modulus = 1e8;
constexpr double halfModulus = 1e4;
constexpr double multiplierHigh = 3141;
constexpr double multiplierLow = 5821;

double remainderOf(double value, double divisor) {
    const double remainder = std::fmod(value, divisor);
    return remainder < 0 ? remainder + divisor : remainder;
}

float nextSeed(double seed) {
    const double high = std::floor(checkedReal(seed) * 0.0001);
    const double low = seed - high * halfModulus;
    const double cross = remainderOf(low * multiplierHigh + high * multiplierLow, halfModulus);
    return static_cast<float>(remainderOf(cross * halfModulus + low * multiplierLow + 1, modulus));
}

/// A result that is no number is an illegal call, and an infinite one an overflow.
Cell apply(double (*function)(double), Context& context, Arguments arguments) {
    return Cell::ofDouble(checkedReal(function(doubleOf(context, arguments[0]))));
}

}  // namespace

Cell acos(Context& context, Arguments arguments) {
    return apply(std::acos, context, arguments);
}

Cell asin(Context& context, Arguments arguments) {
    return apply(std::asin, context, arguments);
}

Cell atn(Context& context, Arguments arguments) {
    return apply(std::atan, context, arguments);
}

Cell atn2(Context& context, Arguments arguments) {
    const double x = doubleOf(context, arguments[0]);
    const double y = doubleOf(context, arguments[1]);
    require(x != 0 || y != 0);
    return Cell::ofDouble(checkedReal(std::atan2(y, x)));
}

Cell cos(Context& context, Arguments arguments) {
    return apply(std::cos, context, arguments);
}

Cell sin(Context& context, Arguments arguments) {
    return apply(std::sin, context, arguments);
}

Cell tan(Context& context, Arguments arguments) {
    require(std::fabs(doubleOf(context, arguments[0])) < largestTangentArgument);
    return apply(std::tan, context, arguments);
}

Cell exp(Context& context, Arguments arguments) {
    return apply(std::exp, context, arguments);
}

Cell log(Context& context, Arguments arguments) {
    require(doubleOf(context, arguments[0]) > 0);
    return apply(std::log, context, arguments);
}

Cell sqr(Context& context, Arguments arguments) {
    return apply(std::sqrt, context, arguments);
}

Cell sgn(Context& context, Arguments arguments) {
    const double value = doubleOf(context, arguments[0]);
    return Cell::ofInteger(static_cast<int16_t>((value > 0) - (value < 0)));
}

Cell round(Context& context, Arguments arguments) {
    const double value = doubleOf(context, arguments[0]);
    const int places = integerOf(context, arguments[1]);
    // Whole powers of ten are exact, and their reciprocals are not.
    const double scale = std::pow(10.0, std::abs(places));
    const double rounded = std::nearbyint(places < 0 ? value / scale : value * scale);
    if (!std::isfinite(rounded)) return Cell::ofDouble(value);
    if (rounded == 0) return Cell::ofDouble(0);
    return Cell::ofDouble(checkedReal(places < 0 ? rounded * scale : rounded / scale));
}

Cell rnd(Context& context, Arguments arguments) {
    float& seed = context.session.seed;
    const double given = isOmitted(arguments[0]) ? 1 : doubleOf(context, arguments[0]);
    if (given != 0) seed = nextSeed(given < 0 ? given : seed);
    return Cell::ofSingle(seed * 1e-8F);
}

Cell randomize(Context& context, Arguments arguments) {
    context.session.seed = nextSeed(doubleOf(context, arguments[0]));
    return {};
}

}  // namespace vss::builtin
