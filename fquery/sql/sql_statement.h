#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fquery/sql/sql_types.h"

namespace vireo {

class Value;
struct StoredCell;

/// A statement put together from the program's own words, names from a form file and values from anywhere. Names and
/// values cannot change what it does: the former are quoted where they need it, the latter travel as parameters.
///
///     SqlStatement("DELETE FROM ").name(table).write(" WHERE ").name(column).write(" = ").text(key)
class SqlStatement {
public:
    SqlStatement() = default;
    explicit SqlStatement(std::string_view words) { write(words); }

    /// Words that are sent as they stand.
    SqlStatement& write(std::string_view words);
    /// The name of a table or a column. A plain identifier, or several joined by '.', stays bare.
    SqlStatement& name(std::string_view identifier);
    /// A value, or NULL, for a column of that type. Without a type a date shows the halves that it has.
    SqlStatement& value(const Value* given, std::optional<SqlType> columnType = {});
    SqlStatement& text(std::string_view characters);
    /// The pattern for LIKE that finds the value anywhere in a text.
    SqlStatement& pattern(const Value* given);
    /// Exactly what a fetched column held.
    SqlStatement& stored(const StoredCell& cell);

    struct Parameter {
        /// UTF-8 unless binary.
        std::string bytes;
        bool binary = false;
    };

    /// What is sent: UTF-8, with a '?' for each parameter and the driver's quote around names that need it.
    std::string sentText(char nameQuote) const;
    const std::vector<Parameter>& parameters() const { return bound; }
    /// What is shown to people, with a literal for each value.
    std::string literalText(char nameQuote = '"') const;

private:
    enum class Kind { words, name, literal };
    struct Piece {
        Kind kind;
        std::string text;
    };

    SqlStatement& bind(std::string literal, Parameter parameter);
    std::string render(char nameQuote, bool withLiterals) const;

    std::vector<Piece> pieces;
    std::vector<Parameter> bound;
};

}  // namespace vireo
