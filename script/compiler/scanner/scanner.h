#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "script/compiler/compile.h"
#include "script/compiler/messages.h"
#include "script/compiler/scanner/source_window.h"
#include "script/compiler/scanner/token.h"

namespace vss {

/// A token with its text as the source has it.
struct Lexeme {
    Token token{};
    std::string text;
    bool startsLine = false;
};

/// Thrown for source text that cannot be cut into tokens.
struct ScanError {
    Message message;
    std::string argument = {};
};

/// A place in the source.
struct SourcePosition {
    uint16_t line = 1;        ///< Counted in the file being read.
    uint16_t moduleLine = 1;  ///< Counted in the module's own source: inside an include, the line of the directive.
    std::string includeName;
};

/// Cuts a source and the files it includes into tokens. Every word comes out as <id>, and a run of characters that
/// begin no token as <error>.
class Scanner {
public:
    explicit Scanner(const CompileSource& source);

    Lexeme LexNextToken();
    /// The line grows only when the token after a line's end is read.
    SourcePosition position() const;

    /// Drops the rest of the line, but not its end.
    void LexSkipLine();
    /// The next character that is not a blank.
    char nextCharacter();
    /// Whether the next word, beyond blanks and continuations, is this one.
    bool wordFollows(std::string_view word);
    bool doublePeriodFollows();
    /// Whether nothing more of this statement follows.
    bool statementEnds();

    /// The characters that a string constant stands for.
    static std::string unquote(std::string_view text);

private:
    struct File {
        SourceWindow window;
        std::string name;
        uint16_t line = 1;
    };

    SourceWindow& window() { return files.back().window; }
    void countLine();
    void LexSkipBlanks();
    void LexContinuation();
    size_t pastBlanks(size_t ahead);
    size_t LexSkipBlanksAndContinuations();

    void skipBlanksAndComment();
    bool readDirective();
    void skipRemBlock();
    void IncludeFile();
    void leaveInclude();

    Lexeme scanToken();
    Lexeme cut(Token token, size_t length);
    size_t pastAll(size_t ahead, bool (*belongs)(char));
    size_t pastSuffix(size_t ahead);
    Lexeme scanNumber();
    Lexeme scanAmpersand();
    Lexeme scanString();
    Lexeme scanBrackets();
    Lexeme scanPunctuation();

    const CompileSource& source;
    std::vector<File> files;
    bool lineEnded = false;
    bool atLineStart = true;
};

}  // namespace vss
