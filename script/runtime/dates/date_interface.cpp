/*
 * Gives hosts functions for dates and for a session's locale settings. They check their arguments,
 * leave the work to the date parser, the formatter, the calendar or the Locale, and return a
 * status code, with results going out through pointers. Calls that read the locale get it from
 * localeOf, which first fills in the settings that the host has not given.
 */
#include <bit>
#include <optional>

#include "script/compiler/session/session.h"
#include "script/runtime/dates/calendar.h"
#include "script/runtime/dates/date_parser.h"
#include "script/runtime/format/date_format.h"
#include "script/vsi.h"

using namespace vss;

namespace {

const Locale& localeOf(VSSINSTANCE session) {
    Locale& locale = sessionOf(session).locale;
    // Repeating this on each call is cheap, because settings already given or asked for are
    // skipped.
    locale.DateLocaleInit();
    return locale;
}

std::optional<LocaleSetting> settingOf(uint16_t bit) {
    // Exactly one bit has to be set: 0x0080 is bit 7 and names sDecimal, while 0 and 0x0003 name
    // nothing.
    return std::has_single_bit(bit) ? std::optional(static_cast<LocaleSetting>(std::countr_zero(bit))) : std::nullopt;
}

int giveSerial(std::optional<double> serial, double* out) {
    if (!serial || !out) return VSI_BAD_ARGUMENT;
    *out = *serial;
    return VSI_OK;
}

void givePart(int part, int16_t* out) {
    if (out) *out = static_cast<int16_t>(part);
}

}  // namespace

int VSISTRINGTODATE(VSSINSTANCE session, const char* text, double* date, int32_t length, int allowSecondReading) {
    if (!session || !text) return VSI_BAD_ARGUMENT;
    // A negative length means that the text ends at its terminating zero.
    const std::string_view view = length < 0 ? std::string_view(text) : std::string_view(text, length);
    return giveSerial(DateParse(localeOf(session), view, {}, allowSecondReading), date);
}

int VSIDATETOSTRING(VSSINSTANCE session, double date, const char* format, uint16_t size, char* buffer) {
    if (!session || !buffer) return VSI_BAD_ARGUMENT;
    try {
        const std::string text =
            format ? FmtDateText(localeOf(session), date, format) : FmtDateText(localeOf(session), date);
        // One byte is kept for the terminating zero, so a text of 10 characters needs a size of
        // 11. A text that does not fit leaves the buffer untouched.
        if (text.size() >= size) return VSI_BAD_ARGUMENT;
        buffer[text.copy(buffer, size)] = '\0';
        return VSI_OK;
    } catch (const Exception&) {
        return VSI_BAD_ARGUMENT;
    }
}

int VSIDATESPLIT(double date, int16_t* year, int16_t* month, int16_t* day, int16_t* weekday) {
    // DateSplit and weekdayOf rely on a valid serial. NaN fails this test as well.
    if (!isDateSerial(date)) return VSI_BAD_ARGUMENT;
    const CalendarDate parts = DateSplit(date);
    givePart(parts.year, year);
    givePart(parts.month, month);
    givePart(parts.day, day);
    givePart(weekdayOf(date), weekday);
    return VSI_OK;
}

int VSITIMESPLIT(double date, int16_t* hour, int16_t* minute, int16_t* second) {
    if (!isDateSerial(date)) return VSI_BAD_ARGUMENT;
    const ClockTime parts = DateTimeSplit(date);
    givePart(parts.hour, hour);
    givePart(parts.minute, minute);
    givePart(parts.second, second);
    return VSI_OK;
}

int VSIDATESERIAL(int16_t year, int16_t month, int16_t day, double* date) {
    return giveSerial(DateSerial({year, month, day}), date);
}

int VSITIMESERIAL(int16_t hour, int16_t minute, int16_t second, double* date) {
    // Values beyond the clock carry: hour 25 gives 90000 / 86400, which is one day and one hour.
    return giveSerial(DateTimeSerial({hour, minute, second}), date);
}

int VSISETPROFILE(VSSINSTANCE session, uint16_t bit, intptr_t value) {
    const std::optional<LocaleSetting> setting = settingOf(bit);
    if (!setting) return VSI_NO_RESOURCE;
    // For a number 0 is a valid value, but for a text the value is a pointer and must not be null.
    if (!session || (!Locale::isNumber(*setting) && !value)) return VSI_BAD_ARGUMENT;
    if (Locale::isNumber(*setting)) {
        sessionOf(session).locale.DateLocaleSet(*setting, static_cast<int16_t>(value));
    } else {
        sessionOf(session).locale.DateLocaleSet(*setting, reinterpret_cast<const char*>(value));
    }
    return VSI_OK;
}

// For a text setting the value is a pointer into the session's locale. The host does not own it,
// and it holds only until that setting is set again or the locale is gone.
int VSIGETPROFILE(VSSINSTANCE session, uint16_t bit, intptr_t* value) {
    const std::optional<LocaleSetting> setting = settingOf(bit);
    if (!setting) return VSI_NOT_AVAILABLE;
    if (!session || !value) return VSI_BAD_ARGUMENT;
    const Locale& locale = localeOf(session);
    *value = Locale::isNumber(*setting) ? locale.number(*setting)
                                        : reinterpret_cast<intptr_t>(locale.text(*setting).c_str());
    return VSI_OK;
}
