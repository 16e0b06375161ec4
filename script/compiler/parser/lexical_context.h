#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "script/compiler/scanner/scanner.h"

namespace vss {

struct CompileContext;

/// Follows the tokens of a statement, to tell what a word means where it stands: keywords may name members, and a
/// name may be a label or a sub that is called without CALL.
class LexicalContext {
public:
    LexicalContext(CompileContext& context, Scanner& scanner) : c(context), scanner(scanner) {}

    /// The next token, with words classified and REM comments dropped.
    Lexeme next();
    /// Moves on, once the parser has accepted the token.
    void LexContextUpdate(Token accepted);

    Token previous() const { return previousToken; }
    /// The first token of the statement; <eol> while there is none.
    Token head() const { return headToken; }
    bool atStatementStart() const { return headToken == "<eol>"_token; }
    /// Whether the statement so far is only a reference, such as a(1).b.
    bool inLeadingReference() const { return leadingReference && depth == 0; }
    bool inSingleLineIf() const { return singleLineIf; }
    /// A keyword that began this line of a TYPE or CLASS body and was taken for a member's name.
    const std::string& keywordAsMember() const { return rememberedKeyword; }

private:
    Token LexClassifyIdentifier(const Lexeme& word);
    std::optional<Token> keywordOf(std::string_view word) const;
    Token classifyName(const Lexeme& word);
    Token classifyMemberLineKeyword(Token keyword, std::string_view word);
    bool atMemberName() const;
    bool atDeclaredName() const;
    void startStatement();

    CompileContext& c;
    Scanner& scanner;
    Token previousToken = "<eol>"_token;
    Token headToken = "<eol>"_token;
    int depth = 0;  ///< Of parentheses.
    bool leadingReference = true;
    bool onlyModifiers = true;
    bool blockHeader = false;
    bool singleLineIf = false;
    std::string rememberedKeyword;
};

}  // namespace vss
