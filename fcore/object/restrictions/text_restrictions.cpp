/*
 * Checks text by length or by pattern and stores those rules. Both kinds accept the very text that
 * was typed and may change its letters in place, so a caller of parse must expect its argument to
 * change. Values from elsewhere go through verifyValueVirtual, which leaves the given value as it
 * was.
 */
#include "fcore/object/restrictions/text_restrictions.h"

#include "fcore/object/file/file.h"
#include "fcore/object/strings/text.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

namespace tag {
constexpr Tag maximumLength = 800;
constexpr Tag minimumLength = 801;
constexpr Tag templatePattern = 816;
}  // namespace tag

// The length is checked first, so a refused text keeps its case. The verdict points to the same
// text, and the conversion below therefore shows in the accepted value.
Verdict StringRestrict::parse(MultiParagraph& text, TextSource) const {
    Verdict verdict = verifyValueVirtual(&text);
    if (!verdict.ok()) return verdict;
    switch (conversion()) {
    case CaseConversion::capitalize: text.capitalize(); break;
    case CaseConversion::lower: text.lowercase(); break;
    case CaseConversion::upper: text.uppercase(); break;
    case CaseConversion::none: break;
    }
    return verdict;
}

// Rich text is measured by totalChars, a plain string by its size in bytes. A number is refused,
// not turned into text.
Verdict StringRestrict::verifyValueVirtual(Value* value) const {
    if (const auto* rich = as<MultiParagraph>(value)) return verifyLength(value, rich->totalChars());
    if (const auto* plain = as<StringValue>(value)) return verifyLength(value, plain->text.size());
    return Verdict::refuse(libraryText::invalidString);
}

Verdict StringRestrict::verifyLength(Value* value, size_t length) const {
    // cmp_less compares the true values. With a plain <, a limit of -1 would turn into the largest
    // size_t and make nearly any text too short.
    if (std::cmp_less(length, minimumLength)) {
        return Verdict::refuse(fillIn(loadMRCString(libraryText::stringTooShort), minimumLength));
    }
    // The sign test is needed because any length exceeds -1. With a maximum of 10, a length of 10
    // passes and 11 is refused.
    if (maximumLength >= 0 && std::cmp_greater(length, maximumLength)) {
        return Verdict::refuse(fillIn(loadMRCString(libraryText::stringTooLong), maximumLength));
    }
    return Verdict::accept(value);
}

Ref<MultiParagraph> StringRestrict::printObject(const Value* value) const {
    return Value::print(value);
}

Owned<Object> StringRestrict::copyObject() const {
    return makeOwned<StringRestrict>(*this);
}

// Both limits are written even when they are -1, so reading restores a missing limit too.
void StringRestrict::newwrite(File& file, uddword flags) const {
    Restriction::newwrite(file, flags);
    file.writeNumberAttrib<int16_t>(tag::maximumLength, maximumLength);
    file.writeNumberAttrib<int16_t>(tag::minimumLength, minimumLength);
}

bool StringRestrict::readAttrib(File& file, Tag tag) {
    switch (tag) {
    case tag::maximumLength: maximumLength = file.read<int16_t>(); return true;
    case tag::minimumLength: minimumLength = file.read<int16_t>(); return true;
    default: return false;
    }
}

void StringRestrict::read(File& file) {
    maximumLength = file.read<int16_t>();
    minimumLength = file.read<int16_t>();
    Restriction::read(file);
}

Verdict TemplateRestrict::parse(MultiParagraph& text, TextSource) const {
    if (text.matchTemplate(pattern)) return Verdict::accept(&text);
    return Verdict::refuse(fillIn(loadMRCString(libraryText::templateNotMatched), pattern));
}

Verdict TemplateRestrict::verifyValueVirtual(Value* value) const {
    // Matching may change the case of letters, and the given value may have other holders.
    const Ref<MultiParagraph> text = textOf(value) ? Value::print(value)->copyMP() : nullptr;
    // The verdict carries the copy, with whatever matching changed in it.
    if (text && text->matchTemplate(pattern)) return Verdict::accept(text);
    return Verdict::refuse(libraryText::invalidTemplateValue);
}

Ref<MultiParagraph> TemplateRestrict::printObject(const Value* value) const {
    return Value::print(value);
}

Owned<Object> TemplateRestrict::copyObject() const {
    return makeOwned<TemplateRestrict>(*this);
}

void TemplateRestrict::newwrite(File& file, uddword flags) const {
    Restriction::newwrite(file, flags);
    file.writeStringAttrib(tag::templatePattern, pattern);
}

bool TemplateRestrict::readAttrib(File& file, Tag tag) {
    if (tag != tag::templatePattern) return false;
    pattern = file.readString();
    return true;
}

// An absent string gives an empty pattern. The base's bytes come last in this layout.
void TemplateRestrict::read(File& file) {
    pattern = file.readOptionalString().value_or("");
    Restriction::read(file);
}

}  // namespace vireo
