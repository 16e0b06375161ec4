/*
 * Maps yes and no words to truth values and back, using loaded message strings. Reading accepts
 * the words of any format, while printing picks the pair for this restriction's setting.
 */
#include "fcore/object/restrictions/yes_no_restrict.h"

#include <iterator>

#include "fcore/object/strings/text.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {
namespace {

/// By YesNoFormat.
constexpr struct {
    // The setting byte indexes this table, so its rows must keep the order of YesNoFormat.
    libraryText::Number yes, no;
} words[] = {
    {libraryText::yes, libraryText::no}, {libraryText::one, libraryText::zero}, {libraryText::on, libraryText::off}};

// An unknown word gives nothing, which lets parse refuse it and truthOf take it as false.
std::optional<bool> meaningOf(std::string_view text) {
    for (const auto& pair : words) {
        if (stringeql(text, loadMRCString(pair.yes))) return true;
        if (stringeql(text, loadMRCString(pair.no))) return false;
    }
    return std::nullopt;
}

bool truthOf(const Value* value) {
    if (const auto* plain = as<StringValue>(value)) return meaningOf(plain->text).value_or(false);
    return (typep(value, type::logicalValue) || typep(value, type::number)) && valueTrue(value);
}

}  // namespace

Verdict YesNoRestrict::parse(MultiParagraph& text, TextSource) const {
    // The first line decides and later ones are not looked at. A text without lines is refused.
    const FontString* firstLine = text.getLine(0);
    const auto meaning = firstLine ? meaningOf(firstLine->getChars()) : std::nullopt;
    return meaning ? Verdict::accept(makeRef<LogicalValue>(*meaning)) : Verdict::refuse(libraryText::invalidYesNo);
}

// Values are accepted unconverted, so a string stays a string and its meaning is worked out when
// printing.
Verdict YesNoRestrict::verifyValueVirtual(Value* value) const {
    switch (typeOf(value)) {
    case type::logicalValue:
    case type::number:
    case type::stringValue: return Verdict::accept(value);
    default: return Verdict::refuse(libraryText::invalidYesNo);
    }
}

Ref<MultiParagraph> YesNoRestrict::printObject(const Value* value) const {
    // A setting read from a file may be any byte. 2 picks on and off, while 3 or more falls back
    // to the first row instead of reading past the table.
    const auto& pair = words[setting < std::size(words) ? setting : 0];
    return makeRef<MultiParagraph>(loadMRCString(truthOf(value) ? pair.yes : pair.no));
}

Owned<Object> YesNoRestrict::copyObject() const {
    return makeOwned<YesNoRestrict>(*this);
}

}  // namespace vireo
