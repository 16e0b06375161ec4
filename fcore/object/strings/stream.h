#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/object.h"

namespace vireo {

class DateTimeValue;
class Value;

enum class ListBracketType { parentheses, braces, none };

/// A buffer in which display text and SQL text are put together. It grows without limit.
class Stream : public Object {
public:
    VIREO_OBJECT(type::stream);

    Stream() = default;
    explicit Stream(size_t expectedLength) { verifyBuffer(expectedLength); }

    const std::string& getString() const { return text; }
    std::string getStringCopy() const { return text; }
    size_t getLength() const { return text.size(); }
    void reset() { text.clear(); }
    /// Makes room for so many more characters.
    void verifyBuffer(size_t count) { text.reserve(text.size() + count); }

    /// With `sqlQuoted` every single quote is doubled.
    void write(std::string_view characters, bool sqlQuoted = false);
    void write(char c) { text += c; }
    void writeNumber(int64_t number);
    /// Fills with blanks up to the column; when that is already passed, adds two.
    void tab(size_t column);
    /// "0x" and two hexadecimal digits for each byte.
    void writeBinary(std::string_view bytes);
    void write(const uddword& flags, bool quoted);
    /// The strings with ", " between them.
    void write(const std::vector<std::string>& strings, ListBracketType brackets);

    /// A value as an SQL literal; "NULL" for none. Numbers and binary data are never quoted, and `wildcards` puts
    /// '%' on both sides for LIKE.
    void write(const Value* value, bool quoted, bool wildcards);
    /// A date or time as a literal for a column of that ODBC type.
    void write(const DateTimeValue* value, bool quoted, int sqlType, bool wildcards);

private:
    template <class WriteInside>
    void writeLiteral(bool quoted, bool wildcards, WriteInside writeInside);

    std::string text;
};

}  // namespace vireo
