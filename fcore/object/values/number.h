#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/values/number_text.h"
#include "fcore/object/values/value.h"

namespace vireo {

/// A number of extended precision. It never changes: every operation gives a new one.
class Number : public Value {
public:
    VIREO_OBJECT(type::number);

    Number() = default;
    explicit Number(long double value) : number(value) {}
    // These take the value of the shortest decimal text, so that 19.99 stays 19.99.
    explicit Number(double value);
    explicit Number(float value);
    template <class Whole>
    requires std::is_integral_v<Whole>
    explicit Number(Whole value) : number(value) {}

    long double value() const { return number; }

    Ref<Number> add(const Number& other) const;
    /// A null `a` counts as 0.
    static Ref<Number> subtract(const Number* a, const Number& b);
    Ref<Number> times(const Number& other) const;
    /// A null `a` gives null.
    static Ref<Number> divide(const Number* a, const Number& b);
    Ref<Number> modulo(const Number& other) const;
    Ref<Number> power(const Number& other) const;
    Ref<Number> hypotenuse(const Number& other) const;
    Ref<Number> negate() const;
    Ref<Number> abs() const;
    Ref<Number> squared() const;
    /// Null, after "Programming Error", for a negative number.
    Ref<Number> SQRT() const;
    Ref<Number> log() const;
    Ref<Number> log10() const;
    Ref<Number> exponent() const;
    Ref<Number> cosine() const;
    Ref<Number> sine() const;
    Ref<Number> tangent() const;
    Ref<Number> arctangent() const;
    Ref<Number> ceiling() const;
    Ref<Number> floor() const;
    Ref<Number> truncate() const;
    Ref<Number> round() const;
    /// A whole number from 0 up to, but not including, this one.
    Ref<Number> randomNumber() const;

    using Value::print;
    Ref<MultiParagraph> print(NumberRestrictType format, int decimals) const;
    std::string printString() const { return displayNumberText(number); }
    Ref<MultiParagraph> printInternal() const override;
    void printDBInternal(Stream& stream, bool quote) const override;

    bool EqlValue(const Value& other) const override;
    // These also accept rich text that holds one number.
    bool Greater(const Value& other) const override;
    bool Less(const Value& other) const override;
    bool Equal(const Value& other) const override;

    void newwrite(File& file, uddword flags) const override;
    bool readAttrib(File& file, Tag tag) override;
    void read(File& file) override;
    /// Old layout: a presence byte, then the number.
    static Ref<Number> readCreate(File& file);

private:
    long double number = 0;
};

/// Null when asciiToDouble finds no number.
Ref<Number> asciiToNumber(std::string_view text);

Owned<Object> newNumber();

}  // namespace vireo
