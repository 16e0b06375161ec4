#include <cmath>
#include <limits>

#include "filler/connect/scripting/classes/classes.h"
#include "filler/connect/scripting/script_call.h"

namespace vireo {
namespace {

/// Depreciation is counted period by period, which must come to an end.
constexpr double mostPeriods = 1e6;

/// Double-declining-balance depreciation in one period.
double EVALVSDDB(double cost, double salvage, double life, double period) {
    if (period > mostPeriods) return std::numeric_limits<double>::quiet_NaN();
    double depreciation = 0;
    do {
        depreciation = 2 * cost / life;
        if (cost - depreciation < salvage) depreciation = cost - salvage;
        cost -= depreciation;
    } while (--period > 0);
    return depreciation;
}

/// The future value of equal payments.
double EVALVSFV(double payment, double rate, double term) {
    return payment * (std::pow(1 + rate, term) - 1) / rate;
}

/// The payment that pays a loan off.
double EVALVSPMT(double principal, double rate, double term) {
    return rate * principal / (1 - 1 / std::pow(1 + rate, term));
}

/// The present value of equal payments.
double EVALVSPV(double payment, double rate, double term) {
    return payment / rate * (1 - 1 / std::pow(1 + rate, term));
}

/// The interest rate at which one value grows into another.
double EVALVSRATE(double futureValue, double presentValue, double term) {
    return std::pow(futureValue / presentValue, 1 / term) - 1;
}

/// Straight-line depreciation in one period.
double EVALVSSLN(double cost, double salvage, double life) {
    return (cost - salvage) / life;
}

/// Sum-of-the-years'-digits depreciation in one period.
double EVALVSSYD(double cost, double salvage, double life, double period) {
    return (cost - salvage) * (life - period + 1) / (life * (life + 1) / 2);
}

/// The number of equal payments that reach a value.
double EVALVSTERM(double payment, double rate, double futureValue) {
    return std::log(futureValue * rate / payment + 1) / std::log(1 + rate);
}

double evaluate(double (*formula)(double, double, double), const ScriptCall& call) {
    return formula(call.number(0), call.number(1), call.number(2));
}

double evaluate(double (*formula)(double, double, double, double), const ScriptCall& call) {
    return formula(call.number(0), call.number(1), call.number(2), call.number(3));
}

template <auto formula>
void calculate(ScriptCall& call) {
    const double result = evaluate(formula, call);
    if (std::isfinite(result)) return call.answerReal(result);
    ScriptCall::raise(std::isnan(result) ? ScriptError::illegalFunctionCall : ScriptError::overflow);
}

}  // namespace

const std::vector<ScriptProcedure>& financialFunctions() {
    using scriptType::real;
    static const std::vector<ScriptProcedure> functions{
        {"DDB", 10, real, {real, real, real, real}, calculate<EVALVSDDB>},
        {"FV", 11, real, {real, real, real}, calculate<EVALVSFV>},
        {"PMT", 12, real, {real, real, real}, calculate<EVALVSPMT>},
        {"PV", 13, real, {real, real, real}, calculate<EVALVSPV>},
        {"Rate", 14, real, {real, real, real}, calculate<EVALVSRATE>},
        {"SLN", 15, real, {real, real, real}, calculate<EVALVSSLN>},
        {"SYD", 16, real, {real, real, real, real}, calculate<EVALVSSYD>},
        {"Term", 17, real, {real, real, real}, calculate<EVALVSTERM>},
    };
    return functions;
}

}  // namespace vireo
