/*
 * Answers questions about values: which type a cell holds, whether it reads as a number, and which
 * bounds an array has. The type tests look at the cell alone, while lbound and ubound share
 * dimensionOf, which finds the array and checks the dimension number.
 */
#include "script/runtime/builtins/arguments.h"
#include "script/runtime/builtins/handlers.h"
#include "script/runtime/storage/place.h"
#include "script/runtime/value/number_parser.h"

namespace vss::builtin {
namespace {

Dimension dimensionOf(Context& context, Arguments arguments) {
    const int number = isOmitted(arguments[1]) ? 1 : integerOf(context, arguments[1]);
    const std::span<const Dimension> bounds = arrayAt(placeOf(context.session, arguments[0])).bounds;
    // Dimensions count from 1. An array without bounds fails here for every number.
    require(number >= 1 && number <= std::ssize(bounds), Error::subscriptOutOfRange);
    return bounds[number - 1];
}

}  // namespace

Cell isEmpty(Context&, Arguments arguments) {
    return Cell::ofBoolean(arguments[0].type() == ValType::empty);
}

// Inside this namespace the handler hides vss::isNull, which is why the string functions write
// that name in full.
Cell isNull(Context&, Arguments arguments) {
    return Cell::ofBoolean(arguments[0].type() == ValType::null);
}

Cell isNumeric(Context& context, Arguments arguments) {
    // An empty value counts as numeric, like everything else that is neither a string nor NULL.
    if (arguments[0].type() != ValType::string) return Cell::ofBoolean(arguments[0].type() != ValType::null);
    const Locale& locale = context.session.locale;
    Cell number{};
    return Cell::ofBoolean(NumParse(arguments[0].text(), number, ValType::doubleReal,
                                    NumberPunctuation{locale.decimal(), locale.thousands()}) == ParseStatus::ok);
}

Cell dataType(Context&, Arguments arguments) {
    return Cell::ofInteger(static_cast<int16_t>(arguments[0].typeWord & VSS_DATA_TYPE_MASK));
}

Cell lbound(Context& context, Arguments arguments) {
    return Cell::ofInteger(dimensionOf(context, arguments).lower);
}

Cell ubound(Context& context, Arguments arguments) {
    const Dimension dimension = dimensionOf(context, arguments);
    // Lower bound 1 and extent 10 give 1 + 10 - 1 = 10.
    return Cell::ofInteger(static_cast<int16_t>(dimension.lower + dimension.extent - 1));
}

}  // namespace vss::builtin
