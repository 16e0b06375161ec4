/*
 * Reads a driver's request by recursive descent with one token of lookahead. The constructor reads
 * the first token, and `accept` moves on whenever the current token is the wanted one. The first
 * mismatch sets `failed`, after which `accept` refuses everything, so the loops end and the whole
 * result is dropped. The parser only views the caller's text, while the items get strings of their
 * own.
 */
#include "fquery/browse/browse_info.h"

#include <cstdio>
#include <cstdlib>

#include "platform/system/code_page.h"

namespace vireo {
namespace {

// The order is tied to `punctuation` and `tokenNames`. The lexer turns a place in the first into a
// token, and the trace uses a token as an index into the second. A ':' at place 4 gives `comma +
// 4`, which is `colon`.
enum Token {
    end,
    comma,
    equalSign,
    semicolon,
    asterisk,
    colon,
    leftBracket,
    rightBracket,
    questionMark,
    symbol,
    illegal
};

/// The characters of the tokens from `comma` on.
constexpr std::string_view punctuation = ",=;*:{}?";
constexpr const char* tokenNames[] = {"end-of-file",  "COMMA",  "EQUALSIGN",     "SEMICOLON",
                                      "ASTERISK",     "COLON",  "LEFTBRACKET",   "RIGHTBRACKET",
                                      "QUESTIONMARK", "SYMBOL", "illegal-symbol"};

bool traceWanted() {
    const char* level = std::getenv("YYDEBUG");
    return level && *level >= '1' && *level <= '9';
}

///     browselist  = [browseinfo] {";" browseinfo}
///     browseinfo  = ["*"] SYMBOL ":" SYMBOL "=" browsevalue
///     browsevalue = "{" [value] {"," value} "}" | value
///     value       = SYMBOL | "?"
class BrowseParser {
public:
    explicit BrowseParser(std::string_view text) : rest(text) { advance(); }

    std::optional<BrowseItems> BROWSEYYPARSE() {
        BrowseItems items;
        // An empty request gives an empty list. After a semicolon an item must follow, so
        // "UID:Login ID=?;" is a syntax error.
        if (token == asterisk || token == symbol) items.push_back(browseInfo());
        while (accept(semicolon)) items.push_back(browseInfo());
        expect(end);
        if (!failed) return items;
        trace("browseyydebug: %s\n", "syntax error");
        return std::nullopt;
    }

private:
    BROWSEINFO browseInfo() {
        BROWSEINFO item;
        item.required = !accept(asterisk);
        item.name = expect(symbol);
        expect(colon);
        item.prompt = expect(symbol);
        expect(equalSign);
        item.isList = accept(leftBracket);
        // Only a list may go without a first value, as in "{}". Outside braces a missing value has
        // to reach `expect` and fail there.
        if (!item.isList || token == symbol || token == questionMark) item.values.push_back(value());
        if (item.isList) {
            while (accept(comma)) item.values.push_back(value());
            expect(rightBracket);
        }
        if (!failed) trace("browseyydebug: reducing browseinfo (%s)\n", item.name.c_str());
        return item;
    }

    std::string value() { return accept(questionMark) ? std::string(BROWSEINFO::noSuggestion) : expect(symbol); }

    bool accept(Token wanted) {
        if (failed || token != wanted) return false;
        if (token != end) advance();
        return true;
    }

    std::string expect(Token wanted) {
        // Copied before `accept`, which reads the next token over `tokenText`.
        std::string text(tokenText);
        // A failure stays: once `failed` is set, `accept` gives false, which sets it again.
        failed = !accept(wanted);
        return text;
    }

    void advance() {
        token = BROWSEYYLEX();
        trace("browseyydebug: reading %s\n", tokenNames[token]);
        if (token == symbol) trace("Symbol %s\n", std::string(tokenText).c_str());
    }

    Token BROWSEYYLEX() {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (rest.empty()) return end;

        const auto continuesSymbol = [](char c) { return platform::isLetterOrDigit(c) || c == '_' || c == ' '; };
        // A symbol starts with a letter or digit but may go on with spaces, which keeps "Login ID"
        // in one piece. Any other character is a token by itself.
        const bool isSymbol = platform::isLetterOrDigit(rest.front());
        size_t length = 1;
        while (isSymbol && length < rest.size() && continuesSymbol(rest[length])) ++length;
        tokenText = rest.substr(0, length);
        rest.remove_prefix(length);

        if (isSymbol) return symbol;
        const size_t place = punctuation.find(tokenText);
        return place == std::string_view::npos ? illegal : static_cast<Token>(comma + place);
    }

    void trace(const char* format, const char* text) const {
        if (tracing) std::fprintf(stderr, format, text);
    }

    const bool tracing = traceWanted();
    std::string_view rest;
    Token token = end;
    std::string_view tokenText;
    bool failed = false;
};

}  // namespace

std::optional<BrowseItems> PARSEBROWSEINFO(std::string_view text) {
    return BrowseParser(text).BROWSEYYPARSE();
}

}  // namespace vireo
