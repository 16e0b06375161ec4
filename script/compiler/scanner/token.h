/*
 * Represents a token by its position in one fixed table of names, so that code can write a token
 * as its spelling without a search at run time. The literal operator turns a name into its number
 * during compilation, and nameOf goes the other way. Because tokens are plain table positions,
 * they can be compared, subtracted and tested as ranges, which ties such callers to the order of
 * the table.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vss {

/// A position in tokenNames. Code spells one by its name: "END"_token.
enum class Token : int16_t {};

/// The order is fixed: hosts see token numbers, and the built-in ids in compiled modules follow from them.
/// Names in angle brackets, EndStmt, LabelName and SubName never match source text.
// clang-format off
inline constexpr std::array<std::string_view, 295> tokenNames = {
    "<error>", "<id>", "ACOS", "ASC", "ASIN", "ATN", "ATN2", "COS", "DATENUMBER", "DATEVALUE", "DAY", "YIELD",
    "EXP", "HOUR", "IMESTATUS", "INSTR", "INSTRB", "ISDATE", "ISEMPTY", "ISNULL", "ISNUMERIC", "LBOUND", "LEN",
    "LENB", "LOG", "MINUTE", "MONTH", "MESSAGEBOX", "NOW", "RND", "ROUND", "SECOND", "SGN", "SHELL", "SIN", "SQR",
    "STRCOMPARE", "TAN", "TIMER", "TIMENUMBER", "TIMEVALUE", "TODAY", "UBOUND", "VAL", "DATATYPE", "WEEKDAY",
    "YEAR", "BIN", "CHR", "COMMAND", "DATE", "ENVIRON", "FORMAT", "HEX", "INPUTBOX", "LCASE", "LEFT", "LEFTB",
    "LTRIM", "MID", "MIDB", "OCT", "RIGHT", "RIGHTB", "RTRIM", "SPACE", "STR", "STRING", "TIME", "TRIM", "UCASE",
    "BIN$", "CHR$", "COMMAND$", "DATE$", "ENVIRON$", "FORMAT$", "HEX$", "INPUTBOX$", "LCASE$", "LEFT$", "LEFTB$",
    "LTRIM$", "MID$", "MIDB$", "OCT$", "RIGHT$", "RIGHTB$", "RTRIM$", "SPACE$", "STR$", "STRING$", "TIME$", "TRIM$",
    "UCASE$", "EOF", "FILEATTR", "FILEDATETIME", "FILELEN", "FREEFILE", "GETFILEATTR", "LOC", "LOF", "SEEK",
    "INPUT", "INPUTB", "CURDIR", "DIR", "INPUT$", "INPUTB$", "CURDIR$", "DIR$", "CCUR", "CDBL", "CINT", "CLNG",
    "CSNG", "CSTR", "CVAR", "CDAT", "ERL", "ERR", "ERROR", "ERROR$", "FUNCTION", "SUB", "PROPERTY", "DO", "FOR",
    "FORALL", "<eol>", "<eos>", "EndStmt", "CONST", "DIM", "DECLARE", "STATIC", "(", "END", "LOOP", "ELSEIF",
    "ELSE", "IF", "SELECT", "WEND", "REM", "LabelName", "DEFVAR", "DEFINT", "DEFLNG", "DEFSNG", "DEFDBL", "DEFCUR",
    "DEFSTR", "OPTION", "ACTIVATEAPP", "LET", "BEEP", "DELETE", "ERASE", "EXECUTE", "EXIT", "LSET", "ON", "PRINT",
    "TAB", "SPC", ";", "RANDOMIZE", "REDIM", "RETURN", "RUN", "SENDKEYS", "STOP", "OPEN", "CLOSE", "RESET", "LINE",
    "PUT", "NAME", "WIDTH", "FILECOPY", "CHDIR", "CHDRIVE", "MKDIR", "RMDIR", "KILL", "UNLOCK", "SETFILEATTR", ".",
    "<productstr>", "..", "ME", "SubName", "VSI_INFO", "ABS", "FIX", "FRACTION", "INT", "LISTTAG", "ISELEMENT",
    "TRUE", "FALSE", "NOTHING", "NULL", "PI", "<binaryconst>", "<floatconst>", "<hexconst>", "<integerconst>",
    "<octalconst>", "<strconst>", "<prodconst>", "INTEGER", "LONG", "SINGLE", "DOUBLE", "CURRENCY", "VARIANT",
    "ANY", "SAVED", "PASS", "SIGNAL", "IS", "IMP", "EQV", "XOR", "OR", "AND", "NOT", "=", "<>", "<", "<=", ">",
    ">=", "=<", "=>", "><", "LIKE", "&", "-", "+", "MOD", "<intdiv>", "*", "/", "^", "<eof>", "AS", ",", "PUBLIC",
    "PRIVATE", "LIST", ")", "TO", "NEW", "LIB", "ALIAS", "TYPE", "CLASS", "GET", "SET", "BYVAL", "WHILE", "UNTIL",
    "STEP", "NEXT", "THEN", "IN", "CASE", "BASE", "COMPARE", "NOCASE", "BIND", "GOTO", "GOSUB", "RESUME", "REMOVE",
    "EVENT", "FROM", "CALL", "PRESERVE", "RSET", "USE", "ACCESS", "WRITE", "LOCK", "OUTPUT", "APPEND", "BINARY",
    "RANDOM", "READ", "SHARED", "#",
};
// clang-format on

/// A misspelt name does not compile.
consteval Token operator""_token(const char* text, size_t length) {
    // The first match wins: "<error>" gives 0, "<id>" 1 and "ACOS" 2. Beyond the last name at()
    // would throw, which is not allowed while a constant is evaluated, and that is what rejects a
    // misspelt name.
    size_t number = 0;
    while (tokenNames.at(number) != std::string_view(text, length)) ++number;
    return static_cast<Token>(number);
}

// Lets callers calculate with positions: SemDefType subtracts the number of DEFVAR from that of
// its keyword, which makes DEFINT 1.
constexpr int numberOf(Token token) {
    return static_cast<int>(token);
}

// The index is not checked, so the token must be a position in the table. The view points into
// static storage and stays valid.
constexpr std::string_view nameOf(Token token) {
    return tokenNames[static_cast<size_t>(token)];
}

// Both ends count. From INTEGER to VARIANT it also accepts LONG, SINGLE, DOUBLE and CURRENCY, so a
// name inserted in the middle of a range would join it.
constexpr bool isBetween(Token token, Token first, Token last) {
    return token >= first && token <= last;
}

template <class... Tokens>
constexpr bool isAnyOf(Token token, Tokens... candidates) {
    // Compares from left to right and stops at the first match; without candidates the answer is
    // false.
    return ((token == candidates) || ...);
}

}  // namespace vss
