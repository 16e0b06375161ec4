#include "script/compiler/parser/lexical_context.h"

#include "script/compiler/compile_context.h"
#include "script/compiler/scanner/characters.h"
#include "script/compiler/scanner/keyword_table.h"
#include "script/compiler/semantics/actions.h"

namespace vss {
namespace {

bool opensBlock(Token token) {
    return isAnyOf(token, "SUB"_token, "FUNCTION"_token, "PROPERTY"_token, "TYPE"_token, "CLASS"_token, "DO"_token,
                   "WHILE"_token, "FOR"_token, "FORALL"_token, "SELECT"_token, "CASE"_token);
}

bool precedesProcedureName(Token token) {
    return isAnyOf(token, "SUB"_token, "FUNCTION"_token, "GET"_token, "SET"_token);
}

bool isModifier(Token token) {
    return isAnyOf(token, "PROPERTY"_token, "STATIC"_token, "PUBLIC"_token, "PRIVATE"_token);
}

bool isPartOfReference(Token token) {
    return isAnyOf(token, "<id>"_token, "."_token, ".."_token, "ME"_token, "<productstr>"_token);
}

}  // namespace

Lexeme LexicalContext::next() {
    Lexeme lexeme = scanner.LexNextToken();
    if (lexeme.token == "<id>"_token) lexeme.token = LexClassifyIdentifier(lexeme);
    if (lexeme.token == "REM"_token && (atStatementStart() || blockHeader)) {
        scanner.LexSkipLine();
        return scanner.LexNextToken();
    }
    return lexeme;
}

void LexicalContext::LexContextUpdate(Token accepted) {
    const bool endsStatement = isAnyOf(accepted, "<eol>"_token, "<eos>"_token);
    if (previousToken == "THEN"_token && !endsStatement) singleLineIf = true;
    if (accepted == "<eol>"_token) singleLineIf = false;
    previousToken = accepted;
    if (endsStatement || accepted == "THEN"_token || accepted == "ELSE"_token) return startStatement();

    if (atStatementStart()) headToken = accepted;
    if (accepted == "("_token) ++depth;
    if (depth == 0 && !isPartOfReference(accepted)) leadingReference = false;
    if (accepted == ")"_token) --depth;
    if (!isModifier(accepted) && accepted != "DECLARE"_token) onlyModifiers = false;
    if (opensBlock(accepted)) blockHeader = true;
    if (accepted == "AS"_token) rememberedKeyword.clear();
}

void LexicalContext::startStatement() {
    headToken = "<eol>"_token;
    depth = 0;
    leadingReference = onlyModifiers = true;
    blockHeader = false;
    rememberedKeyword.clear();
}

bool LexicalContext::atMemberName() const {
    if (isAnyOf(previousToken, "."_token, ".."_token)) return true;
    return c.body() == Body::classMembers && precedesProcedureName(previousToken) && headToken != "END"_token;
}

bool LexicalContext::atDeclaredName() const {
    return onlyModifiers && (c.body() == Body::classMembers || c.body() == Body::typeMembers);
}

std::optional<Token> LexicalContext::keywordOf(std::string_view word) const {
    const bool suffixed = isSuffix(word.back());
    const std::optional<Token> keyword = ParseKeywordFind(suffixed ? word.substr(0, word.size() - 1) : word);
    if (!keyword || isAnyOf(*keyword, "EndStmt"_token, "LabelName"_token, "SubName"_token)) return {};
    if (*keyword == "COMPARE"_token && previousToken != "OPTION"_token) return {};
    return suffixed ? ParseKeywordFind(word).value_or(*keyword) : *keyword;
}

Token LexicalContext::LexClassifyIdentifier(const Lexeme& word) {
    const std::optional<Token> keyword = keywordOf(word.text);
    if (!keyword || atMemberName()) return classifyName(word);

    const Token token = atDeclaredName() ? classifyMemberLineKeyword(*keyword, word.text) : *keyword;
    if (token != "<id>"_token && word.text.size() > nameOf(token).size()) {
        CompReportError(c, Message::suffixOnKeyword, word.text);
    }
    return token == "END"_token && atStatementStart() && scanner.statementEnds() ? "EndStmt"_token : token;
}

Token LexicalContext::classifyName(const Lexeme& word) {
    if (c.body() == Body::classMembers || c.body() == Body::typeMembers) return "<id>"_token;
    if (word.startsLine && scanner.nextCharacter() == ':') return "LabelName"_token;
    if (!inLeadingReference()) return "<id>"_token;

    const bool member = atMemberName();
    if (!member && !atStatementStart()) return "<id>"_token;
    const bool mayBeCall = scanner.nextCharacter() != '=' && !scanner.doublePeriodFollows();
    if (mayBeCall && LexIsSubName(c, word.text, member)) return "SubName"_token;
    return previousToken == "THEN"_token && scanner.statementEnds() ? "LabelName"_token : "<id>"_token;
}

Token LexicalContext::classifyMemberLineKeyword(Token keyword, std::string_view word) {
    const bool inClass = c.body() == Body::classMembers;
    if (keyword == "REM"_token || (inClass && (precedesProcedureName(keyword) || isModifier(keyword)))) return keyword;
    const bool beginsStatement = keyword == "END"_token || (inClass && keyword == "DECLARE"_token);
    if (beginsStatement && !scanner.wordFollows("AS")) return keyword;
    rememberedKeyword = upperAscii(word);
    return "<id>"_token;
}

}  // namespace vss
