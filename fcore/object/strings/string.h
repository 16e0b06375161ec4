#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fcore/object/core/object.h"

namespace vireo {

/// Code-page text as an object: an element of a Collect, and the base of a line of rich text.
/// The same operations on plain text are in text.h.
class String : public Object {
public:
    VIREO_OBJECT(type::string);

    String() = default;
    explicit String(std::string_view text) : chars(text) {}

    Owned<Object> copyObject() const override;
    /// A new string: this one followed by `other`.
    Owned<String> append(const String& other) const;

    const std::string& getChars() const { return chars; }
    size_t getLength() const { return chars.size(); }
    /// Zero at or beyond the end.
    char getChar(size_t index) const { return index < chars.size() ? chars[index] : '\0'; }
    /// Does nothing at or beyond the end.
    void setChar(size_t index, char c);
    /// The offset of a character; at most the length.
    size_t getBYTEIndex(size_t index) const { return index < chars.size() ? index : chars.size(); }

    bool emptyStringP() const { return chars.empty(); }
    bool whiteSpaceP() const;
    /// Case counts. Two nulls are equal.
    static bool Eql(const String* a, const String* b);
    /// Case does not count. Two nulls are equal.
    static bool Equal(const String* a, const String* b);
    bool Equal(std::string_view text) const;
    /// The same for texts that differ only in case.
    uint16_t getHashIndex() const;

    void uppercase();
    void lowercase();
    void capitalize();
    void substituteChar(char from, char to);
    void makeLegalName();

    // The body is a 16-bit length and the characters, in both layouts.
    void newwrite(File& file, uddword flags) const override;
    void newread(File& file, uddword& flags) override;
    void read(File& file) override;
    /// Writes nothing for null.
    static void writeStringAttrib(File& file, Tag tag, const String* string);
    /// A presence byte, then the body.
    static void writeCreate(File& file, const String* string);
    static Owned<String> readCreate(File& file);

protected:
    std::string chars;
};

/// The characters of a `String` record of the untagged layout; nothing for an empty record.
std::optional<std::string> readOldText(File& file);

}  // namespace vireo
