#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "fcore/object/values/date_time_text.h"
#include "fcore/object/values/value.h"

namespace vireo {

/// What dates and intervals share: six parts, compared from the year down.
class DTBaseValue : public Value {
public:
    void reset() { parts = {}; }

    bool EqlValue(const Value& other) const override;
    // These also accept rich text that parses as this kind of value.
    bool Greater(const Value& other) const override;
    bool Less(const Value& other) const override;
    bool Equal(const Value& other) const override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    DateTimeParts parts;

protected:
    explicit DTBaseValue(const DateTimeParts& parts) : parts(parts) {}

    /// Carries what overflows each part into the next; days into months and on only for a date.
    void handleCarries();

private:
    std::partial_ordering compare(const Value& other) const;
};

/// A length of time.
class TimeIntervalValue : public DTBaseValue {
public:
    VIREO_OBJECT(type::timeIntervalValue);

    explicit TimeIntervalValue(const DateTimeParts& parts = {}) : DTBaseValue(parts) {}

    Ref<TimeIntervalValue> addInterval(const TimeIntervalValue& interval) const;

    using Value::print;
    /// Null when the text would be empty.
    Ref<MultiParagraph> print(TimeIntervalRestrictType format) const;
    Ref<MultiParagraph> printInternal() const override;
    void printDBInternal(Stream& stream, bool quote) const override;
};

/// A date, a time of day, or both.
class DateTimeValue : public DTBaseValue {
public:
    VIREO_OBJECT(type::dateTimeValue);

    /// The ODBC column types that hold only one half.
    static constexpr int sqlDate = 9;
    static constexpr int sqlTime = 10;

    explicit DateTimeValue(const DateTimeParts& parts = {}) : DTBaseValue(parts) {}
    /// From a script's date: days since 30 December 1899 and a fraction of a day, which is rounded to the second.
    DateTimeValue(int32_t days, double fraction);

    void getCurrentDate();
    void getCurrentTime();
    void getCurrentDateTime() { parts = currentDateTime(); }

    /// The days since 30 December 1899.
    int32_t numberDaysSinceAD() const;
    /// A script's date: the days since 30 December 1899 and the time of day as a fraction of one, as the constructor
    /// from a script's date reads it back.
    double scriptDate() const;
    Ref<DateTimeValue> addInterval(const TimeIntervalValue& interval) const;

    using Value::print;
    Ref<MultiParagraph> print(DateTimeRestrictType format, DateSeparator separator) const;
    Ref<MultiParagraph> printInternal() const override;
    void printDBInternal(Stream& stream, bool quote) const override;
    /// Appends the text for a column of that ODBC type.
    void printDBDateInternal(Stream& stream, int sqlType) const;
};

/// The text as a date in month, day, year order, else as a time, else null.
Ref<DateTimeValue> parseDateTimeValue(const MultiParagraph& text);
Ref<TimeIntervalValue> parseTimeIntervalValue(const MultiParagraph& text);

Owned<Object> newDateTimeValue();
Owned<Object> newTimeIntervalValue();

}  // namespace vireo
