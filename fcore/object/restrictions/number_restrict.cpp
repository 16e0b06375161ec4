/*
 * Checks numbers against two optional limits, prints them and stores the limits. Typed text and
 * script values are first reduced to a Number and then meet in verifyNumber, so both routes obey
 * the same rules. Stored data comes back tag by tag through readAttrib or in a fixed order through
 * read.
 */
#include "fcore/object/restrictions/number_restrict.h"

#include <cmath>

#include "fcore/object/file/records.h"
#include "fcore/object/strings/text.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

namespace tag {
constexpr Tag maximumNumber = 792;
constexpr Tag minimumNumber = 793;
constexpr Tag numberDecimals = 794;
}  // namespace tag

// The Ref from parseNumber is a temporary that outlives the call, and by then the verdict holds
// its own.
Verdict NumberRestrict::parse(MultiParagraph& text, TextSource) const {
    return verifyNumber(text.parseNumber().get());
}

Verdict NumberRestrict::verifyValueVirtual(Value* value) const {
    if (const auto text = textOf(value)) return verifyNumber(makeRef<MultiParagraph>(*text)->parseNumber().get());
    return verifyNumber(as<Number>(value));
}

Verdict NumberRestrict::verifyNumber(Number* number) const {
    const auto beyond = [](libraryText::Number message, const Number& limit) {
        return Verdict::refuse(fillIn(loadMRCString(message), limit.printString()));
    };
    // Null means that no number was found. NaN and infinity stop here too, before they reach the
    // limits or the rounding.
    if (!number || !std::isfinite(number->value())) return Verdict::refuse(libraryText::notANumber);
    if (minimum && number->Less(*minimum)) return beyond(libraryText::numberTooSmall, *minimum);
    if (maximum && number->Greater(*maximum)) return beyond(libraryText::numberTooLarge, *maximum);
    if (format() != NumberRestrictType::integer) return Verdict::accept(number);

    // A sum may miss a whole number by less than a double can tell. It must not then print as the one below.
    const long double whole = std::round(number->value());
    // 2.5 rounds to 3 and is refused. A sum of 3 - 1e-18 held in a wider long double equals 3 once
    // cast to double, so it passes, and an exact 3 is then stored in its place.
    if (static_cast<double>(whole) != static_cast<double>(number->value()))
        return Verdict::refuse(libraryText::notAnInteger);
    return Verdict::accept(whole == number->value() ? number : makeRef<Number>(whole));
}

Ref<MultiParagraph> NumberRestrict::printObject(const Value* value) const {
    const auto* number = as<Number>(value);
    return number ? number->print(format(), decimals) : Value::print(value);
}

Owned<Object> NumberRestrict::copyObject() const {
    return makeOwned<NumberRestrict>(*this);
}

// The base goes first, since it writes the flags ahead of the attributes. Decimals are stored for
// the decimal format alone; otherwise a new object keeps its default of 2.
void NumberRestrict::newwrite(File& file, uddword flags) const {
    Restriction::newwrite(file, flags);
    newwriteObject(file, tag::maximumNumber, maximum.get());
    newwriteObject(file, tag::minimumNumber, minimum.get());
    if (format() == NumberRestrictType::decimal) file.writeNumberAttrib<int16_t>(tag::numberDecimals, decimals);
}

bool NumberRestrict::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::maximumNumber: maximum = readRecord<Number>(file); return true;
    case tag::minimumNumber: minimum = readRecord<Number>(file); return true;
    case tag::numberDecimals: decimals = file.read<int16_t>(); return true;
    default: return false;
    }
}

// Fixed order without tags: maximum, minimum, then the base's two bytes.
void NumberRestrict::read(File& file) {
    maximum = Number::readCreate(file);
    minimum = Number::readCreate(file);
    Restriction::read(file);
}

}  // namespace vireo
