/*
 * Arithmetic, comparison and storage for an extended-precision value. Operations compute on the
 * long double and wrap the outcome in a new object through numberOf, leaving their operands alone.
 * The ordered comparisons go through compare, which can also read a number out of rich text, while
 * formatting is left to the functions of number_text.h. For storage, newwrite writes a tagged
 * attribute that readAttrib recognises and passes to read; readCreate handles an untagged layout.
 */
#include "fcore/object/values/number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <compare>
#include <random>

#include "fcore/object/file/file.h"
#include "fcore/object/settings/messages.h"
#include "fcore/object/strings/stream.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

namespace tag {
// newwrite stores this tag and readAttrib looks for it, so a changed value would leave numbers in
// existing files unrecognised.
constexpr Tag numberValue = 824;
}

namespace {

// Prints the shortest decimal that reads back as the same value, then parses that text at full
// width. The float 0.1f prints as 1e-01 and becomes 0.1L, where a plain conversion would keep
// 0.100000001490116.
template <class Real>
long double widenedAsDecimal(Real value) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific).ptr;
    // Starting from the plain conversion leaves a usable value if the parse fails.
    long double wide = value;
    std::from_chars(text.data(), end, wide);
    return wide;
}

// Unordered when the other value holds no number or either side is NaN. Greater, Less and Equal
// are then all false, so a false Less does not imply greater or equal.
std::partial_ordering compare(long double number, const Value& other) {
    std::optional<long double> operand;
    if (const auto* otherNumber = as<Number>(&other)) operand = otherNumber->value();
    if (const auto* text = as<MultiParagraph>(&other)) operand = text->numberP();
    return operand ? number <=> *operand : std::partial_ordering::unordered;
}

Ref<Number> numberOf(long double value) {
    return makeRef<Number>(value);
}

}  // namespace

Number::Number(double value) : number(widenedAsDecimal(value)) {}

Number::Number(float value) : number(widenedAsDecimal(value)) {}

Ref<Number> Number::add(const Number& other) const {
    return numberOf(number + other.number);
}

Ref<Number> Number::subtract(const Number* a, const Number& b) {
    return numberOf((a ? a->number : 0) - b.number);
}

Ref<Number> Number::times(const Number& other) const {
    return numberOf(number * other.number);
}

Ref<Number> Number::divide(const Number* a, const Number& b) {
    return a ? numberOf(a->number / b.number) : nullptr;
}

// The result takes the sign of this number: -7 modulo 3 is -1.
Ref<Number> Number::modulo(const Number& other) const {
    return numberOf(std::fmod(number, other.number));
}

Ref<Number> Number::power(const Number& other) const {
    return numberOf(std::pow(number, other.number));
}

Ref<Number> Number::hypotenuse(const Number& other) const {
    return numberOf(std::hypot(number, other.number));
}

// Computed as 0 - number, so negating 0 gives plain 0 and not a negative zero.
Ref<Number> Number::negate() const {
    return subtract(nullptr, *this);
}

Ref<Number> Number::abs() const {
    return numberOf(std::fabs(number));
}

Ref<Number> Number::squared() const {
    return times(*this);
}

Ref<Number> Number::SQRT() const {
    // NaN fails this comparison too and takes the error path.
    if (number >= 0) return numberOf(std::sqrt(number));
    DLLErrorMessage(libraryText::programmingError);
    return nullptr;
}

Ref<Number> Number::log() const {
    return numberOf(std::log(number));
}

Ref<Number> Number::log10() const {
    return numberOf(std::log10(number));
}

Ref<Number> Number::exponent() const {
    return numberOf(std::exp(number));
}

Ref<Number> Number::cosine() const {
    return numberOf(std::cos(number));
}

Ref<Number> Number::sine() const {
    return numberOf(std::sin(number));
}

Ref<Number> Number::tangent() const {
    return numberOf(std::tan(number));
}

Ref<Number> Number::arctangent() const {
    return numberOf(std::atan(number));
}

Ref<Number> Number::ceiling() const {
    return numberOf(std::ceil(number));
}

Ref<Number> Number::floor() const {
    return numberOf(std::floor(number));
}

Ref<Number> Number::truncate() const {
    return numberOf(std::trunc(number));
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
Ref<Number> Number::round() const {
    return numberOf(std::round(number));
}

Ref<Number> Number::randomNumber() const {
    // One generator serves all numbers and is seeded at the first call.
    static std::minstd_rand generator{std::random_device()()};
    const long double fraction = std::uniform_real_distribution<double>()(generator);
    // The inner truncation makes the limit whole: for 6.9 and a fraction of 0.5 this is 0.5 * 6 =
    // 3.
    return numberOf(std::trunc(fraction * std::trunc(number)));
}

Ref<MultiParagraph> Number::print(NumberRestrictType format, int decimals) const {
    return makeRef<MultiParagraph>(formatNumber(number, format, decimals));
}

Ref<MultiParagraph> Number::printInternal() const {
    return makeRef<MultiParagraph>(printString());
}

void Number::printDBInternal(Stream& stream, bool) const {
    stream.write(generalNumberText(number));
}

// The cast is unchecked, so the caller must know that the other value is a Number. Equal has no
// such precondition.
bool Number::EqlValue(const Value& other) const {
    return number == static_cast<const Number&>(other).number;
}

bool Number::Greater(const Value& other) const {
    return std::is_gt(compare(number, other));
}

bool Number::Less(const Value& other) const {
    return std::is_lt(compare(number, other));
}

bool Number::Equal(const Value& other) const {
    return std::is_eq(compare(number, other));
}

void Number::newwrite(File& file, uddword) const {
    file.writeNumberAttrib<long double>(tag::numberValue, number);
}

bool Number::readAttrib(File& file, Tag tag) {
    if (tag != tag::numberValue) return false;
    read(file);
    return true;
}

void Number::read(File& file) {
    number = file.read<long double>();
}

Ref<Number> Number::readCreate(File& file) {
    return file.read<uint8_t>() ? numberOf(file.read<long double>()) : nullptr;
}

Ref<Number> asciiToNumber(std::string_view text) {
    const auto value = asciiToDouble(text);
    return value ? numberOf(*value) : nullptr;
}

Owned<Object> newNumber() {
    return makeOwned<Number>();
}

}  // namespace vireo
