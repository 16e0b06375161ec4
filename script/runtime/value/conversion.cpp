/*
 * Converts cells in place between numbers, dates, strings and truth values. ValToType picks the
 * route: text is parsed or produced with the session's locale, and numbers pass through
 * ValCoerceNumeric and converted. The new value is complete before become releases the old one, so
 * a numeric conversion that raises an error leaves its cell as it was. ValCoerceChecked relies on
 * this when it turns the error into false.
 */
#include "script/runtime/value/conversion.h"

#include <cmath>

#include "script/compiler/session/session.h"
#include "script/runtime/dates/calendar.h"
#include "script/runtime/dates/date_parser.h"
#include "script/runtime/format/date_format.h"
#include "script/runtime/objects/host_values.h"
#include "script/runtime/value/currency.h"
#include "script/runtime/value/number_parser.h"

namespace vss {
namespace {

double asDouble(const Cell& number) {
    switch (number.type()) {
    case ValType::integer: return number.integer;
    case ValType::longInteger: return number.longInteger;
    case ValType::single: return number.single;
    case ValType::currency: return CurToDouble(number.currency);
    // DOUBLE and DATE share this member. Callers must rule out other types first, or their bytes
    // would be read as a real number.
    default: return number.real;
    }
}

int32_t asLong(const Cell& number) {
    switch (number.type()) {
    case ValType::integer: return number.integer;
    case ValType::longInteger: return number.longInteger;
    case ValType::currency: return CurToLong(number.currency);
    default: return roundToLong(asDouble(number));
    }
}

Cell converted(const Cell& number, ValType target) {
    switch (target) {
    case ValType::integer: {
        const int32_t value = asLong(number);
        // The round trip through 16 bits exposes values that do not fit: 40000 comes back as
        // -25536.
        if (value != int16_t(value)) raise(Error::overflow);
        return Cell::ofInteger(int16_t(value));
    }
    case ValType::longInteger: return Cell::ofLong(asLong(number));
    // Narrowed before the check, so a DOUBLE such as 1E300, finite in itself, is caught as an
    // infinite SINGLE.
    case ValType::single: return Cell::ofSingle(float(checkedReal(float(asDouble(number)))));
    case ValType::currency: return Cell::ofCurrency(CurFromDouble(asDouble(number)));
    default: return Cell::with(target, asDouble(number));
    }
}

/// Puts a new value in the place of the cell's, and keeps the variant flag.
void become(Cell& cell, const Cell& owned) {
    // The variant flag is read while the argument is built, before replace clears the type word.
    replace(cell, cell.isVariant() ? owned.asVariant() : owned);
}

/// Lets the host give the text of a value that it holds.
bool askHostForText(Session& session, Cell& cell) {
    // The host gets a copy, so the cell stays usable when no string comes back.
    Cell answer = cell;
    session.SesCallClient(VSS_REQUEST_VALUE_TEXT, nullptr, &answer);
    if (answer.type() != ValType::string) return false;
    become(cell, adoptHostValue(answer));
    return true;
}

}  // namespace

int32_t roundToLong(double value) {
    // Written as a negated test so that NaN fails too. The upper bound is excluded because
    // 2147483647.5 would round up out of range.
    if (!(value >= INT32_MIN && value < INT32_MAX + 0.5)) raise(Error::overflow);
    return int32_t(std::nearbyint(value));
}

double checkedReal(double value) {
    if (!std::isfinite(value)) raise(std::isnan(value) ? Error::illegalFunctionCall : Error::overflow);
    return value;
}

void ValCoerceNumeric(Cell& cell, ValType target) {
    // Strings, objects and references all rank above DATE and are refused here; NULL passes on to
    // its own error.
    if (!isNumber(target) || cell.type() > ValType::date) raise(Error::typeMismatch);
    if (cell.type() == ValType::null) raise(Error::invalidUseOfNull);
    if (cell.type() == ValType::empty)
        cell = Cell::of(target).asVariant();
    else if (cell.type() != target)
        become(cell, converted(cell, target));
}

bool ValCoerceChecked(Cell& cell, ValType target) {
    try {
        ValCoerceNumeric(cell, target);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void ValToType(Session& session, Cell& cell, ValType target) {
    // DATE also counts as a number, so it must be tested before the numeric branch for strings, or
    // date text would never be tried.
    if (target == ValType::string)
        ValToString(session, cell);
    else if (target == ValType::date)
        ValToDate(session, cell);
    else if (cell.type() == ValType::string && isNumber(target))
        ValFromString(session, cell, target);
    else
        ValCoerceNumeric(cell, target);
}

void ValToDate(Session& session, Cell& cell) {
    if (cell.type() == ValType::null || cell.type() == ValType::date) return;
    std::optional<double> serial;
    if (cell.type() == ValType::string) serial = DateParse(session.locale, cell.text());
    if (!serial) {
        // Text that is no date is tried as a number. The work is done on a copy with its own
        // reference, which is released even if the conversion raises an error.
        Value number(retained(cell));
        ValToType(session, *number, ValType::doubleReal);
        serial = double(number->real);
    }
    if (!isDateSerial(*serial)) raise(Error::typeMismatch);
    become(cell, Cell::ofDate(*serial));
}

void ValToString(Session& session, Cell& cell) {
    if (cell.type() == ValType::string) return;
    if (cell.type() == ValType::null) raise(Error::invalidUseOfNull);
    if (cell.type() > ValType::string) raise(Error::typeMismatch);
    // A value held by the host gets its text from there first; without a string answer the
    // formatting below applies.
    if (cell.has(cellFlag::hostHeld) && askHostForText(session, cell)) return;
    if (cell.type() == ValType::date)
        become(cell, session.newString(FmtDateText(session.locale, cell.real)));
    else
        ValNumberToText(session, cell);
}

void ValFromString(Session& session, Cell& cell, ValType target) {
    Cell number{};
    const NumberPunctuation punctuation{session.locale.decimal(), session.locale.thousands()};
    if (NumParse(cell.text(), number, target, punctuation) != ParseStatus::ok) raise(Error::typeMismatch);
    become(cell, number);
}

void ValToBoolean(Session& session, Cell& cell) {
    // An INTEGER is kept as it is, so 5 stays 5 and does not become -1.
    if (cell.type() == ValType::integer || cell.type() == ValType::null) return;
    if (cell.type() == ValType::string) ValFromString(session, cell, ValType::longInteger);
    if (cell.type() > ValType::date) raise(Error::typeMismatch);
    // Compared as a real number without rounding: DOUBLE 0.25 gives -1, while EMPTY gives 0.
    become(cell, Cell::ofBoolean(cell.type() != ValType::empty && asDouble(cell) != 0));
}

void ValNumberToText(Session& session, Cell& cell) {
    become(cell, session.newString(numberText(cell, session.locale.decimal())));
}

}  // namespace vss
