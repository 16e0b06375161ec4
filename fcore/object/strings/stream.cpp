/*
 * Appends display and SQL text to one buffer, so the order of the calls is the order of the text.
 * For most values the stream writes only the quotes and wildcards, and calls the value's own print
 * method between them to append the content.
 */
#include "fcore/object/strings/stream.h"

#include "fcore/object/settings/messages.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/simple_values.h"

namespace vireo {

void Stream::write(std::string_view characters, bool sqlQuoted) {
    // With `sqlQuoted`, O'Brien becomes O''Brien.
    for (const char c : characters) text.append(sqlQuoted && c == '\'' ? 2 : 1, c);
}

void Stream::writeNumber(int64_t number) {
    text += std::to_string(number);
}

void Stream::tab(size_t column) {
    // Columns count from the start of the buffer, not of a line. With 5 characters in it, column 8
    // adds three blanks, column 5 none and column 4, already passed, two.
    text.append(text.size() > column ? 2 : column - text.size(), ' ');
}

void Stream::writeBinary(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    text += "0x";
    // The byte must be unsigned: a negative char would shift to an index outside the 16 digits.
    for (const uint8_t byte : bytes) text += {digits[byte >> 4], digits[byte & 0xF]};
}

template <class WriteInside>
void Stream::writeLiteral(bool quoted, bool wildcards, WriteInside writeInside) {
    if (quoted) write('\'');
    if (wildcards) write('%');
    writeInside();
    if (wildcards) write('%');
    if (quoted) write('\'');
}

void Stream::write(const uddword& flags, bool quoted) {
    std::string highFirst;
    // Each word goes in front of the earlier ones, high byte first, so the words 0x0001, 0x0002
    // give 0x00020001.
    for (const uint16_t word : flags.words)
        highFirst.insert(0, {static_cast<char>(word >> 8), static_cast<char>(word)});
    writeLiteral(quoted, false, [&] { writeBinary(highFirst); });
}

void Stream::write(const std::vector<std::string>& strings, ListBracketType brackets) {
    const std::string_view pair = brackets == ListBracketType::parentheses ? "()" : "{}";
    if (brackets != ListBracketType::none) write(pair.front());
    // Comparing addresses finds the first element, so a later duplicate of it still gets its
    // comma.
    for (const std::string& string : strings) text.append(&string == strings.data() ? "" : ", ").append(string);
    if (brackets != ListBracketType::none) write(pair.back());
}

void Stream::write(const Value* value, bool quoted, bool wildcards) {
    if (const auto* logical = as<LogicalValue>(value)) {
        writeLiteral(quoted, false,
                     [&] { write(loadMRCString(logical->value ? libraryText::one : libraryText::zero)); });
    } else if (!value || typep(value, type::binaryValue)) {
        Value::printDB(value, *this, false);
    } else {
        // Changed before both uses, so that a number gets no quotes and is also told that it
        // stands in none.
        quoted = quoted && !typep(value, type::number);
        writeLiteral(quoted, wildcards, [&] { value->printDBInternal(*this, quoted); });
    }
}

void Stream::write(const DateTimeValue* value, bool quoted, int sqlType, bool wildcards) {
    if (!value) return Value::printDB(nullptr, *this, false);
    writeLiteral(quoted, wildcards, [&] { value->printDBDateInternal(*this, sqlType); });
}

}  // namespace vireo
