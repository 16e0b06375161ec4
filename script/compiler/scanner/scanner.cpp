#include "script/compiler/scanner/scanner.h"

#include <limits>

#include "script/compiler/scanner/characters.h"
#include "script/compiler/scanner/keyword_table.h"

namespace vss {
namespace {

constexpr size_t maxTokenLength = 32780;
constexpr size_t maxIncludeDepth = 16;
constexpr char endOfText = SourceWindow::endOfText;

bool isBinaryDigit(char c) {
    return c == '0' || c == '1';
}

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

bool isHexDigit(char c) {
    return isDigit(c) || (upperAscii(c) >= 'A' && upperAscii(c) <= 'F');
}

bool endsLine(char c) {
    return c == '\n' || c == endOfText;
}

bool beginsNoToken(char c) {
    constexpr std::string_view punctuation = "();,:.=<>&-+*/\\^#\"'[$";
    return !isNameCharacter(c) && !isBlank(c) && !endsLine(c) && punctuation.find(c) == std::string_view::npos;
}

}  // namespace

Scanner::Scanner(const CompileSource& source) : source(source) {
    files.push_back({SourceWindow(source.read), {}});
}

SourcePosition Scanner::position() const {
    return {files.back().line, files.front().line, files.back().name};
}

Lexeme Scanner::LexNextToken() {
    do {
        if (lineEnded && window().peek() != endOfText) countLine();
        lineEnded = false;
        skipBlanksAndComment();
    } while (readDirective());

    Lexeme lexeme = scanToken();
    lexeme.startsLine = atLineStart;
    atLineStart = lineEnded = lexeme.token == "<eol>"_token;
    return lexeme;
}

void Scanner::countLine() {
    uint16_t& line = files.back().line;
    if (line == std::numeric_limits<uint16_t>::max()) throw ScanError{Message::tooManyLines};
    ++line;
}

void Scanner::LexSkipBlanks() {
    while (isBlank(window().peek())) window().skip();
}

void Scanner::LexSkipLine() {
    while (!endsLine(window().peek())) window().skip();
}

void Scanner::LexContinuation() {
    window().skip();
    LexSkipBlanks();
    if (window().peek() == '\'') LexSkipLine();
    if (!endsLine(window().peek())) throw ScanError{Message::badContinuation};
    atLineStart = false;
    if (window().peek(1) == endOfText) return;  // the last line keeps its end
    window().skip();
    countLine();
}

void Scanner::skipBlanksAndComment() {
    for (LexSkipBlanks(); window().peek() == '_'; LexSkipBlanks()) LexContinuation();
    if (window().peek() == '\'') LexSkipLine();
}

size_t Scanner::pastBlanks(size_t ahead) {
    return pastAll(ahead, isBlank);
}

size_t Scanner::LexSkipBlanksAndContinuations() {
    size_t ahead = pastBlanks(0);
    while (window().peek(ahead) == '_') {
        ahead = pastBlanks(pastAll(ahead, [](char c) { return !endsLine(c); }) + 1);
    }
    return ahead;
}

char Scanner::nextCharacter() {
    return window().peek(pastBlanks(0));
}

bool Scanner::wordFollows(std::string_view word) {
    const size_t ahead = LexSkipBlanksAndContinuations();
    return window().holds(word, ahead) && !isNameCharacter(window().peek(ahead + word.size()));
}

bool Scanner::doublePeriodFollows() {
    return window().holds("..", LexSkipBlanksAndContinuations());
}

bool Scanner::statementEnds() {
    const char next = window().peek(LexSkipBlanksAndContinuations());
    return endsLine(next) || next == ':' || next == '\'' || wordFollows("ELSE");
}

bool Scanner::readDirective() {
    const bool included = files.size() > 1;
    if (included && (window().peek() == endOfText || (atLineStart && window().holds("%INCEND")))) {
        leaveInclude();
    } else if (atLineStart && window().holds("%INCLUDE")) {
        IncludeFile();
    } else if (atLineStart && window().holds("%REM")) {
        skipRemBlock();
    } else {
        return false;
    }
    return true;
}

void Scanner::skipRemBlock() {
    do {
        LexSkipLine();
        window().skip();
        if (window().peek() == endOfText) throw ScanError{Message::unterminatedRem};
        countLine();
        LexSkipBlanks();
    } while (!(window().holds("%END") && window().holds("REM", pastBlanks(std::string_view("%END").size()))));
    LexSkipLine();
}

void Scanner::IncludeFile() {
    window().skip(std::string_view("%INCLUDE").size());
    skipBlanksAndComment();
    const Lexeme quoted = scanToken();
    if (quoted.token != "<strconst>"_token) throw ScanError{Message::includeNeedsString};
    if (files.size() > maxIncludeDepth) throw ScanError{Message::includesTooDeep};

    std::string name = unquote(quoted.text);
    SourceReader read = source.openInclude(name);
    if (!read) throw ScanError{Message::cannotOpenInclude, quoted.text};
    files.push_back({SourceWindow(std::move(read)), std::move(name)});
    atLineStart = true;
}

void Scanner::leaveInclude() {
    files.pop_back();
    skipBlanksAndComment();
    if (!endsLine(window().peek())) throw ScanError{Message::textAfterInclude};
}

Lexeme Scanner::scanToken() {
    const char first = window().peek();
    if (isLetter(first)) return cut("<id>"_token, pastSuffix(pastAll(0, isNameCharacter)));
    if (isDigit(first) || (first == '.' && isDigit(window().peek(1)))) return scanNumber();
    switch (first) {
    case endOfText: return {"<eof>"_token, {}};
    case '\n': return cut("<eol>"_token, 1);
    case ':': return cut("<eos>"_token, 1);
    case '\\': return cut("<intdiv>"_token, 1);
    case '&': return scanAmpersand();
    case '"':
    case '|': return scanString();
    case '[': return scanBrackets();
    case '$':
        if (!isLetter(window().peek(1))) return cut("<error>"_token, 1);
        return cut("<prodconst>"_token, pastAll(1, isNameCharacter));
    default: return beginsNoToken(first) ? cut("<error>"_token, pastAll(0, beginsNoToken)) : scanPunctuation();
    }
}

Lexeme Scanner::cut(Token token, size_t length) {
    if (length > maxTokenLength) throw ScanError{Message::tokenTooLong};
    return {token, window().take(length)};
}

size_t Scanner::pastAll(size_t ahead, bool (*belongs)(char)) {
    while (ahead <= maxTokenLength && belongs(window().peek(ahead))) ++ahead;
    return ahead;
}

size_t Scanner::pastSuffix(size_t ahead) {
    return isSuffix(window().peek(ahead)) ? ahead + 1 : ahead;
}

Lexeme Scanner::scanNumber() {
    Token token = "<integerconst>"_token;
    size_t end = pastAll(0, isDigit);
    if (window().peek(end) == '.') {
        token = "<floatconst>"_token;
        end = pastAll(end + 1, isDigit);
    }
    if (window().holds("E", end) || window().holds("D", end)) {
        token = "<floatconst>"_token;
        const size_t digits = end + (window().holds("+", end + 1) || window().holds("-", end + 1) ? 2 : 1);
        end = pastAll(digits, isDigit);
        if (end == digits) return cut("<error>"_token, end);
    }
    return cut(token, pastSuffix(end));
}

Lexeme Scanner::scanAmpersand() {
    const auto radixNumber = [this](Token token, bool (*isRadixDigit)(char)) {
        constexpr size_t prefix = 2;
        const size_t end = pastAll(prefix, isRadixDigit);
        return end == prefix ? cut("<error>"_token, end) : cut(token, pastSuffix(end));
    };
    switch (upperAscii(window().peek(1))) {
    case 'H': return radixNumber("<hexconst>"_token, isHexDigit);
    case 'O': return radixNumber("<octalconst>"_token, isOctalDigit);
    case 'B': return radixNumber("<binaryconst>"_token, isBinaryDigit);
    default: return cut("&"_token, 1);
    }
}

Lexeme Scanner::scanString() {
    const char delimiter = window().peek();
    const bool multiline = delimiter == '|';
    size_t end = 1;
    for (; end <= maxTokenLength; ++end) {
        const char c = window().peek(end);
        if (c == delimiter && window().peek(++end) != delimiter) break;
        if (endsLine(c) && !multiline) throw ScanError{Message::unterminatedString};
        if (c == endOfText) throw ScanError{Message::unterminatedMultiline};
        if (c == '\n' && window().peek(end + 1) != endOfText) countLine();
    }
    return cut("<strconst>"_token, end);
}

Lexeme Scanner::scanBrackets() {
    const size_t end = pastAll(1, [](char c) { return c != ']' && !endsLine(c); });
    if (endsLine(window().peek(end))) throw ScanError{Message::unterminatedBracket};
    return cut("<productstr>"_token, end + 1);
}

Lexeme Scanner::scanPunctuation() {
    const char pair[] = {window().peek(), window().peek(1)};
    if (const std::optional<Token> token = ParseKeywordFind({pair, 2})) return cut(*token, 2);
    return cut(ParseKeywordFind({pair, 1}).value_or("<error>"_token), 1);
}

std::string Scanner::unquote(std::string_view text) {
    std::string result;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        result += text[i];
        if (text[i] == text.front() && text.front() != '[') ++i;
    }
    return result;
}

}  // namespace vss
