/*
 * Wraps code-page text as an object that can be compared, hashed, changed in place and stored in
 * files. The work on characters is mostly passed on to the platform layer and the plain-text
 * functions. The static functions accept null pointers, which stand for an absent string and are
 * kept apart from an empty one.
 */
#include "fcore/object/strings/string.h"

#include <algorithm>
#include <cstdlib>

#include "fcore/object/file/records.h"
#include "fcore/object/strings/text.h"
#include "platform/system/code_page.h"

namespace vireo {

Owned<Object> String::copyObject() const {
    return makeOwned<String>(*this);
}

Owned<String> String::append(const String& other) const {
    return makeOwned<String>(chars + other.chars);
}

void String::setChar(size_t index, char c) {
    if (index < chars.size()) chars[index] = c;
}

bool String::whiteSpaceP() const {
    return vireo::whiteSpaceP(chars);
}

bool String::Eql(const String* a, const String* b) {
    // With a null on either side the pointers themselves are compared, so null differs from an
    // empty string.
    return a && b ? a->chars == b->chars : a == b;
}

bool String::Equal(const String* a, const String* b) {
    return a && b ? a->Equal(b->chars) : a == b;
}

bool String::Equal(std::string_view text) const {
    return platform::equalsIgnoringCase(chars, text);
}

uint16_t String::getHashIndex() const {
    uint16_t sum = 0;
    // The shift is by `i % 4`, and the sum wraps at 16 bits. Both "AB" and "ab" give 65 + (66 <<
    // 1) = 197.
    for (size_t i = 0; i < chars.size(); ++i) sum += static_cast<uint8_t>(platform::toUpper(chars[i])) << i % 4;
    // The absolute value is taken as an int, so -32768 becomes 32768, which still fits the result.
    return std::abs(static_cast<int16_t>(sum));
}

void String::uppercase() {
    chars = platform::toUpper(chars);
}

void String::lowercase() {
    chars = platform::toLower(chars);
}

void String::capitalize() {
    chars = capitalized(chars);
}

void String::substituteChar(char from, char to) {
    std::replace(chars.begin(), chars.end(), from, to);
}

void String::makeLegalName() {
    chars = vireo::makeLegalName(chars);
}

void String::newwrite(File& file, uddword) const {
    file.writeString(chars);
}

void String::newread(File& file, uddword&) {
    chars = file.readString();
}

void String::read(File& file) {
    chars = file.readString();
}

void String::writeStringAttrib(File& file, Tag tag, const String* string) {
    if (string) file.writeStringAttrib(tag, string->chars);
}

void String::writeCreate(File& file, const String* string) {
    // An empty string writes 1 and null writes 0, which keeps the two apart in the file.
    file.write<uint8_t>(string != nullptr);
    if (string) file.writeString(string->chars);
}

Owned<String> String::readCreate(File& file) {
    const auto text = file.readOptionalString();
    return text ? makeOwned<String>(*text) : nullptr;
}

std::optional<std::string> readOldText(File& file) {
    const Owned<String> text = readOldRecord<String>(file);
    return text ? std::optional(text->getChars()) : std::nullopt;
}

}  // namespace vireo
