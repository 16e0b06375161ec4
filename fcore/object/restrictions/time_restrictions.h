/*
 * Declares the restrictions for dates and for lengths of time. Both keep their display format in
 * the inherited setting byte, and the date one adds a separator.
 */
#pragma once

#include <string_view>

#include "fcore/object/restrictions/restriction.h"

namespace vireo {

/// A date, a time of day or both, in one of the display formats.
class DateTimeRestrict : public Restriction {
public:
    VIREO_OBJECT(type::dateTimeRestrict);

    explicit DateTimeRestrict(DateTimeRestrictType format = DateTimeRestrictType::namedDateTime12,
                              DateSeparator separator = DateSeparator::dash)
        : Restriction(format), separator(separator) {}

    // This format steers parsing as well as printing.
    DateTimeRestrictType format() const { return static_cast<DateTimeRestrictType>(setting); }

    Verdict parse(MultiParagraph& text, TextSource source) const override;
    // Shared by parse and verifyValueVirtual: the first passes on its caller's source, the second
    // names typed text.
    Verdict parseInternal(std::string_view text, TextSource source) const;
    Ref<MultiParagraph> printObject(const Value* value) const override;
    Verdict verifyValueVirtual(Value* value) const override;

    Owned<Object> copyObject() const override;
    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    // Used for printing and not handed to the parser. It lies outside the setting byte, so it
    // needs its own place in the record.
    DateSeparator separator;
};

/// A length of time.
class TimeIntervalRestrict : public Restriction {
public:
    VIREO_OBJECT(type::timeIntervalRestrict);

    explicit TimeIntervalRestrict(TimeIntervalRestrictType format = TimeIntervalRestrictType::numeric)
        : Restriction(format) {}

    // The format is all that this kind keeps, so the base's storage methods are enough for it.
    TimeIntervalRestrictType format() const { return static_cast<TimeIntervalRestrictType>(setting); }

    Verdict parse(MultiParagraph& text, TextSource source) const override;
    Ref<MultiParagraph> printObject(const Value* value) const override;
    Verdict verifyValueVirtual(Value* value) const override;

    Owned<Object> copyObject() const override;
};

}  // namespace vireo
