#include "script/runtime/builtins/builtins.h"

#include <iterator>

#include "script/compiler/module/declared_type.h"
#include "script/runtime/builtins/builtin_info.h"
#include "script/runtime/builtins/handlers.h"

namespace vss {
namespace {

using declared::any;
using declared::doubleReal;
using declared::integer;
using declared::longInteger;
using declared::single;
using declared::variant;
using signature::optional;

constexpr BiSignature text = declared::string;
constexpr BiSignature textOrNull = declared::string | signature::asIs;
constexpr BiSignature compareMode = integer | optional | signature::compareMode;

constexpr auto statement = BiInfo::statement;
constexpr auto function = BiInfo::function;
constexpr auto pure = BiInfo::pureFunction;

/// By id. The forms with a B count bytes, which here are characters.
constexpr BiInfo BiTable[] = {
    statement(builtin::activateApp, 1),
    statement(builtin::beep, 0),
    statement(builtin::setDate, 1),
    statement(nullptr, 0),  // YIELD
    statement(builtin::lset, 2),
    statement(builtin::midStatement, 4),
    statement(builtin::midStatement, 4),
    statement(builtin::messageBox, 3),
    statement(builtin::randomize, 1),
    statement(builtin::rset, 2),
    statement(builtin::run, 2),
    statement(builtin::sendKeys, 2),
    statement(builtin::setTime, 1),
    pure(builtin::acos, doubleReal, {doubleReal}),
    pure(builtin::asc, integer, {text}),
    pure(builtin::asin, doubleReal, {doubleReal}),
    pure(builtin::atn, doubleReal, {doubleReal}),
    pure(builtin::atn2, doubleReal, {doubleReal, doubleReal}),
    pure(builtin::cos, doubleReal, {doubleReal}),
    pure(builtin::dateNumber, variant, {integer, integer, integer}),
    function(builtin::dateValue, variant, {text}),
    function(builtin::day, variant, {variant}),
    function(nullptr, integer, {}),  // YIELD
    pure(builtin::exp, doubleReal, {doubleReal}),
    function(builtin::hour, variant, {variant}),
    function(builtin::imeStatus, integer, {}),
    pure(builtin::instr, longInteger, {longInteger | optional, variant, variant, compareMode}),
    pure(builtin::instr, longInteger, {longInteger | optional, variant, variant, compareMode}),
    function(builtin::isDate, integer, {variant}),
    pure(builtin::isEmpty, integer, {variant}),
    pure(builtin::isNull, integer, {variant}),
    pure(builtin::isNumeric, integer, {variant}),
    function(builtin::lbound, integer, {signature::array, integer | optional}),
    pure(builtin::len, variant, {any}),
    pure(builtin::len, variant, {any}),
    pure(builtin::log, doubleReal, {doubleReal}),
    function(builtin::minute, variant, {variant}),
    function(builtin::month, variant, {variant}),
    function(builtin::messageBox, integer, {text, integer | optional, text | optional}),
    function(builtin::now, variant, {}),
    function(builtin::rnd, single, {single | optional}),
    pure(builtin::round, doubleReal, {doubleReal, integer}),
    function(builtin::second, variant, {variant}),
    pure(builtin::sgn, integer, {doubleReal}),
    function(builtin::shell, integer, {text, integer | optional}),
    pure(builtin::sin, doubleReal, {doubleReal}),
    pure(builtin::sqr, doubleReal, {doubleReal}),
    pure(builtin::strCompare, variant, {variant, variant, compareMode}),
    pure(builtin::tan, doubleReal, {doubleReal}),
    function(builtin::timer, single, {}),
    pure(builtin::timeNumber, variant, {integer, integer, integer}),
    function(builtin::timeValue, variant, {text}),
    function(builtin::today, variant, {}),
    function(builtin::ubound, integer, {signature::array, integer | optional}),
    pure(builtin::val, doubleReal, {text}),
    pure(builtin::dataType, integer, {variant}),
    function(builtin::weekday, variant, {variant}),
    function(builtin::year, variant, {variant}),
    pure(builtin::bin, textOrNull, {longInteger}),
    function(builtin::chr, textOrNull, {integer}),
    function(builtin::command, textOrNull, {}),
    function(builtin::today, textOrNull, {}),  // DATE
    function(builtin::environment, textOrNull, {variant}),
    function(builtin::format, textOrNull, {variant, text | optional}),
    pure(builtin::hex, textOrNull, {longInteger}),
    function(builtin::inputBox, textOrNull,
             {text, text | optional, text | optional, integer | optional, integer | optional}),
    pure(builtin::lcase, textOrNull, {textOrNull}),
    pure(builtin::left, textOrNull, {textOrNull, longInteger}),
    pure(builtin::left, textOrNull, {textOrNull, longInteger}),
    pure(builtin::ltrim, textOrNull, {textOrNull}),
    pure(builtin::mid, textOrNull, {textOrNull, longInteger, longInteger | optional}),
    pure(builtin::mid, textOrNull, {textOrNull, longInteger, longInteger | optional}),
    pure(builtin::oct, textOrNull, {longInteger}),
    pure(builtin::right, textOrNull, {textOrNull, longInteger}),
    pure(builtin::right, textOrNull, {textOrNull, longInteger}),
    pure(builtin::rtrim, textOrNull, {textOrNull}),
    pure(builtin::space, textOrNull, {longInteger}),
    pure(builtin::str, textOrNull, {variant}),
    function(builtin::string, textOrNull, {longInteger, variant}),
    function(builtin::time, textOrNull, {}),
    pure(builtin::trim, textOrNull, {textOrNull}),
    pure(builtin::ucase, textOrNull, {textOrNull}),
};
static_assert(std::size(BiTable) == 82);

}  // namespace

const BiInfo& builtinInfo(uint8_t id) {
    return BiTable[id];
}

const Operation* builtinOperation(uint8_t id) {
    return id < std::size(BiTable) && BiTable[id].operation.run ? &BiTable[id].operation : nullptr;
}

}  // namespace vss
