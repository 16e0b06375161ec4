/*
 * Lets a text act as a value: it is made from database text, read as a number, printed and
 * compared. Comparisons with a number are handed to the number with the sides swapped; those
 * between texts use the plain text, in which wrapping leaves no trace.
 */
#include "fcore/object/strings/stream.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "platform/system/code_page.h"

namespace vireo {

Ref<Value> makeMPForDatabase(std::string_view text) {
    // For text of blanks only, find_last_not_of gives npos, and adding 1 wraps it to 0, which
    // leaves an empty string.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    if (text.find('\n') == std::string_view::npos) return makeRef<StringValue>(text);
    return makeRef<MultiParagraph>(text);
}

// Blank paragraphs around a single filled one are ignored, so "", "42", "" reads as 42, while two
// filled ones give null. If all are blank the first is tried, and without characters the answer is
// 0.
Ref<Number> MultiParagraph::parseNumber() const {
    const Paragraph* candidate = nullptr;
    for (const auto& paragraph : paragraphs) {
        if (paragraph->whiteSpaceP()) continue;
        if (candidate) return nullptr;
        candidate = paragraph.get();
    }
    if (!candidate && !paragraphs.empty()) candidate = paragraphs.front().get();
    return candidate && !candidate->emptyP() ? asciiToNumber(candidate->plainText()) : makeRef<Number>(0);
}

// Stricter than parseNumber: a second paragraph or line rules a number out, even if it is blank.
std::optional<long double> MultiParagraph::numberP() const {
    if (paragraphs.size() != 1 || totalLines() != 1) return std::nullopt;
    return asciiToDouble(plainText());
}

Ref<MultiParagraph> MultiParagraph::printInternal() const {
    return Object::copy(this);
}

void MultiParagraph::printDBInternal(Stream& stream, bool quote) const {
    for (const auto& paragraph : paragraphs) {
        // Breaks go between paragraphs only and are written without `quote`.
        if (paragraph != paragraphs.front()) stream.write("\r\n");
        stream.write(paragraph->plainText(), quote);
    }
}

bool MultiParagraph::EqlValue(const Value& other) const {
    const auto* text = as<MultiParagraph>(&other);
    return text && Eql(*text);
}

bool MultiParagraph::Greater(const Value& other) const {
    // Greater turns into Less because the operands change sides.
    if (typep(&other, type::number)) return other.Less(*this);
    const auto* text = as<MultiParagraph>(&other);
    return text && plainText() > text->plainText();
}

bool MultiParagraph::Less(const Value& other) const {
    if (typep(&other, type::number)) return other.Greater(*this);
    const auto* text = as<MultiParagraph>(&other);
    return text && plainText() < text->plainText();
}

// Ignores case, unlike Greater and Less.
bool MultiParagraph::Equal(const Value& other) const {
    if (typep(&other, type::number)) return other.Equal(*this);
    if (const auto* string = as<StringValue>(&other)) return platform::equalsIgnoringCase(plainText(), string->text);
    const auto* text = as<MultiParagraph>(&other);
    return text && platform::equalsIgnoringCase(plainText(), text->plainText());
}

// The other text is the pattern, looked for in this one.
bool MultiParagraph::Matches(const Value& other) const {
    const auto* text = as<MultiParagraph>(&other);
    return text && matchPattern(text->plainText());
}

}  // namespace vireo
