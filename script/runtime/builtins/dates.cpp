#include <cmath>

#include "script/runtime/builtins/arguments.h"
#include "script/runtime/builtins/handlers.h"
#include "script/runtime/dates/calendar.h"
#include "script/runtime/dates/clock.h"
#include "script/runtime/dates/date_parser.h"
#include "script/services/platform_service.h"

namespace vss::builtin {
namespace {

double valid(std::optional<double> serial, Error otherwise = Error::illegalFunctionCall) {
    require(serial && isDateSerial(*serial), otherwise);
    return *serial;
}

std::optional<double> parsed(Context& context, Cell& cell) {
    return DateParse(context.session.locale, textOf(context, cell));
}

double BiToDate(Context& context, Cell& cell) {
    require(!vss::isNull(cell), Error::typeMismatch);
    return cell.type() == ValType::string ? valid(parsed(context, cell), Error::typeMismatch)
                                          : valid(doubleOf(context, cell));
}

template <class Part>
Cell partOf(Context& context, Cell& date, Part part) {
    return vss::isNull(date) ? Cell::ofNull() : Cell::ofInteger(static_cast<int16_t>(part(BiToDate(context, date))));
}

}  // namespace

Cell now(Context&, Arguments) {
    return Cell::ofDate(currentSerial());
}

Cell today(Context&, Arguments) {
    return Cell::ofDate(currentDateSerial());
}

Cell time(Context&, Arguments) {
    return Cell::ofDate(DateTimeSerial(DateTimeSplit(currentSerial())));
}

Cell timer(Context&, Arguments) {
    return Cell::ofSingle(secondsSinceMidnight());
}

Cell dateNumber(Context& context, Arguments arguments) {
    return Cell::ofDate(valid(DateSerial(
        {integerOf(context, arguments[0]), integerOf(context, arguments[1]), integerOf(context, arguments[2])})));
}

Cell timeNumber(Context& context, Arguments arguments) {
    return Cell::ofDate(DateTimeSerial(
        {integerOf(context, arguments[0]), integerOf(context, arguments[1]), integerOf(context, arguments[2])}));
}

Cell dateValue(Context& context, Arguments arguments) {
    return Cell::ofDate(std::trunc(valid(parsed(context, arguments[0]))));
}

Cell timeValue(Context& context, Arguments arguments) {
    return Cell::ofDate(DateTimeSerial(DateTimeSplit(valid(parsed(context, arguments[0])))));
}

Cell isDate(Context& context, Arguments arguments) {
    Cell& value = arguments[0];
    if (value.type() == ValType::string) return Cell::ofBoolean(parsed(context, value).has_value());
    return Cell::ofBoolean(isNumber(value.type()) && isDateSerial(doubleOf(context, value)));
}

Cell setDate(Context& context, Arguments arguments) {
    const CalendarDate date = DateSplit(BiToDate(context, arguments[0]));
    const DateRecord record{int16_t(date.year), int16_t(date.month), int16_t(date.day)};
    require(_VASPFSETDATE(nullptr, &record));
    return {};
}

Cell setTime(Context& context, Arguments arguments) {
    const ClockTime clock = DateTimeSplit(BiToDate(context, arguments[0]));
    const TimeRecord record{int16_t(clock.hour), int16_t(clock.minute), int16_t(clock.second), 0};
    require(_VASPFSETTIME(nullptr, &record));
    return {};
}

Cell year(Context& context, Arguments arguments) {
    return partOf(context, arguments[0], [](double serial) { return DateSplit(serial).year; });
}

Cell month(Context& context, Arguments arguments) {
    return partOf(context, arguments[0], [](double serial) { return DateSplit(serial).month; });
}

Cell day(Context& context, Arguments arguments) {
    return partOf(context, arguments[0], [](double serial) { return DateSplit(serial).day; });
}

Cell weekday(Context& context, Arguments arguments) {
    return partOf(context, arguments[0], weekdayOf);
}

Cell hour(Context& context, Arguments arguments) {
    return partOf(context, arguments[0], [](double serial) { return DateTimeSplit(serial).hour; });
}

Cell minute(Context& context, Arguments arguments) {
    return partOf(context, arguments[0], [](double serial) { return DateTimeSplit(serial).minute; });
}

Cell second(Context& context, Arguments arguments) {
    return partOf(context, arguments[0], [](double serial) { return DateTimeSplit(serial).second; });
}

}  // namespace vss::builtin
