/*
 * Collects a statement as a list of pieces and renders it in two ways: for the database, with '?'
 * where values go, and for people, with the values written out as literals. Each value passes
 * through bind, which adds a literal piece and a parameter together, so the n-th '?' belongs to
 * the n-th parameter. NULL is the exception: it goes in as plain words and takes no parameter. The
 * calls append in order, so they must be made in the order of the SQL text.
 */
#include "fquery/sql/sql_statement.h"

#include <array>
#include <charconv>
#include <cmath>

#include "fcore/object/strings/stream.h"
#include "fcore/object/values/date_time_value.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fquery/links/record.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

// Each part between dots must begin with a letter or '_': "a.b1" passes, while "1a", "a..b", "a."
// and the empty name fail and so get quotes.
bool isPlainIdentifier(std::string_view name) {
    bool startsPart = true;
    for (const char c : name) {
        const bool letter = c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (startsPart || (c != '.' && !platform::isDigit(c)))) return false;
        startsPart = c == '.';
    }
    return !startsPart;
}

std::string enclosed(std::string_view text, char quote) {
    std::string result(1, quote);
    // A quote inside the text is doubled so that it does not end the literal: O'Neil becomes
    // 'O''Neil'.
    for (const char c : text) result.append(c == quote ? 2 : 1, c);
    return result + quote;
}

/// A whole number has no exponent, which an integer column would refuse.
std::string numberText(long double number) {
    // The cast to int64_t is defined only below 2^63, hence the strict comparison. 5.0 gives "5";
    // 0.5 and anything larger go to to_chars.
    constexpr long double beyondIntegers = 0x1p63L;
    if (std::fabs(number) < beyondIntegers && number == std::trunc(number)) {
        return std::to_string(static_cast<int64_t>(number));
    }
    std::array<char, 32> digits;
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), static_cast<double>(number)).ptr};
}

std::string databaseText(const Value& value, std::optional<SqlType> columnType) {
    if (const auto* number = as<Number>(&value)) return numberText(number->value());
    Stream text;
    if (const auto* date = as<DateTimeValue>(&value); date && columnType) {
        date->printDBDateInternal(text, static_cast<int>(*columnType));
    } else {
        text.write(&value, false, false);
    }
    return text.getString();
}

// Text for a decimal column stays bare if it reads as a number: "12.5" does, "abc" is quoted. In a
// character column "12.5" is quoted too.
bool literalIsQuoted(const Value& value, std::string_view text, SqlType columnType) {
    switch (value.typeId()) {
    case type::number:
    case type::binaryValue: return false;
    case type::logicalValue: return isCharacterType(columnType);
    case type::stringValue: return !isDecimalType(columnType) || !numericLiteral(text);
    default: return true;
    }
}

}  // namespace

SqlStatement& SqlStatement::write(std::string_view words) {
    pieces.push_back({Kind::words, std::string(words)});
    return *this;
}

SqlStatement& SqlStatement::name(std::string_view identifier) {
    pieces.push_back({isPlainIdentifier(identifier) ? Kind::words : Kind::name, std::string(identifier)});
    return *this;
}

SqlStatement& SqlStatement::value(const Value* given, std::optional<SqlType> columnType) {
    if (!given) return write("NULL");
    const std::string shown = databaseText(*given, columnType);
    if (const auto* data = as<BinaryValue>(given)) return bind(shown, {data->bytes, true});
    // Without a column type the value is treated as meant for a character column, so a logical
    // value is quoted.
    if (literalIsQuoted(*given, shown, columnType.value_or(SqlType::character))) return text(shown);
    return bind(shown, {shown});
}

SqlStatement& SqlStatement::text(std::string_view characters) {
    // The literal keeps the program's own encoding for display, and only the parameter is
    // converted to UTF-8.
    return bind(enclosed(characters, '\''), {platform::toUtf8(characters)});
}

SqlStatement& SqlStatement::pattern(const Value* given) {
    return given ? text("%" + databaseText(*given, std::nullopt) + "%") : write("NULL");
}

SqlStatement& SqlStatement::stored(const StoredCell& cell) {
    if (!cell.bytes) return write("NULL");
    Stream literal;
    literal.write(cell.value.get(), true, false);
    return bind(literal.getString(), {*cell.bytes, cell.binary});
}

SqlStatement& SqlStatement::bind(std::string literal, Parameter parameter) {
    pieces.push_back({Kind::literal, std::move(literal)});
    bound.push_back(std::move(parameter));
    return *this;
}

std::string SqlStatement::sentText(char nameQuote) const {
    return platform::toUtf8(render(nameQuote, false));
}

std::string SqlStatement::literalText(char nameQuote) const {
    return render(nameQuote, true);
}

std::string SqlStatement::render(char nameQuote, bool withLiterals) const {
    std::string result;
    for (const Piece& piece : pieces) {
        switch (piece.kind) {
        case Kind::words: result += piece.text; break;
        case Kind::name: result += enclosed(piece.text, nameQuote); break;
        case Kind::literal: result += withLiterals ? piece.text : "?"; break;
        }
    }
    return result;
}

}  // namespace vireo
