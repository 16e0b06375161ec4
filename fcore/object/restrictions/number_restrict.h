/*
 * Declares a restriction that keeps its display format in the inherited setting byte and its
 * limits as shared numbers.
 */
#pragma once

#include <cstdint>

#include "fcore/object/restrictions/restriction.h"
#include "fcore/object/values/number.h"

namespace vireo {

/// A number between optional limits, in one of the display formats.
class NumberRestrict : public Restriction {
public:
    VIREO_OBJECT(type::numberRestrict);

    explicit NumberRestrict(NumberRestrictType format = NumberRestrictType::integer) : Restriction(format) {}

    // The constructor stores the format as a byte, and reading a record may replace it.
    NumberRestrictType format() const { return static_cast<NumberRestrictType>(setting); }
    void setMaxNumber(Ref<Number> limit) { maximum = std::move(limit); }

    Verdict parse(MultiParagraph& text, TextSource source) const override;
    Ref<MultiParagraph> printObject(const Value* value) const override;
    Verdict verifyValueVirtual(Value* value) const override;

    Owned<Object> copyObject() const override;
    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;

    // Null means no limit on this side.
    Ref<Number> maximum;
    Ref<Number> minimum;
    // Handed to Number::print with whichever format is set, but stored with the decimal one alone.
    int16_t decimals = 2;

private:
    Verdict verifyNumber(Number* number) const;
};

}  // namespace vireo
