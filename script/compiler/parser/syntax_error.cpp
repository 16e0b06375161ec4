#include "script/compiler/parser/syntax_error.h"

#include <vector>

#include "script/compiler/compile_context.h"
#include "script/compiler/parser/lexical_context.h"

namespace vss {
namespace {

constexpr size_t maxShownTokenLength = 64;

std::string phrase(Message id) {
    return CompLoadMessage(id);
}

bool cannotStandInBlock(Token token) {
    return isAnyOf(token, "END"_token, "LOOP"_token, "WEND"_token, "ELSE"_token, "ELSEIF"_token, "CASE"_token,
                   "NEXT"_token, "SUB"_token, "FUNCTION"_token, "PROPERTY"_token, "CLASS"_token, "TYPE"_token,
                   "SELECT"_token, "FORALL"_token, "IF"_token);
}

/// Some mistakes have a message of their own.
void reportKnownMistake(CompileContext& c, const LexicalContext& where, Token token) {
    if (token == "NEW"_token && where.previous() == "="_token) CompFatalError(c, Message::setRequired);

    const bool afterEnd = where.head() == "END"_token && where.previous() == "END"_token;
    const bool betweenStatements = where.atStatementStart() && !where.inSingleLineIf() &&
                                   where.previous() != "THEN"_token && where.previous() != "ELSE"_token;
    if (!c.openBlocks.empty() && (betweenStatements || afterEnd) && cannotStandInBlock(token)) {
        const OpenBlock& block = c.openBlocks.back();
        if (token == "CASE"_token && block.inCaseElse) CompFatalError(c, Message::caseAfterCaseElse);
        CompFatalError(c, Message::unterminatedBlock, nameOf(block.keyword));
    }

    if (isBetween(where.head(), "DEFVAR"_token, "DEFSTR"_token)) CompFatalError(c, Message::illegalRange);
    if (token == "LIB"_token && c.body() == Body::classMembers) CompFatalError(c, Message::externalInClass);
    if (token == "AS"_token && where.head() == "<id>"_token && where.inLeadingReference()) {
        CompFatalError(c, Message::dimRequired);
    }
}

/// The acceptable tokens as a reader thinks of them: "Expression" rather than the hundred words that begin one.
std::vector<std::string> ParseAcceptableTokens(const LexicalContext& where, const TerminalSet& acceptable) {
    const auto fits = [&](std::string_view terminal) { return acceptable.contains(terminal); };
    if (fits("GOSUB") && fits("BEEP")) return {phrase(Message::statement)};

    std::vector<std::string> items;
    const auto add = [&](bool wanted, std::string item) {
        if (wanted) items.push_back(std::move(item));
    };
    const auto addKeywords = [&](std::initializer_list<const char*> keywords) {
        for (const char* keyword : keywords) add(fits(keyword), keyword);
    };
    const bool expression = fits("NOT");
    const bool anyOperator = fits("IMP");
    const bool label = fits("<id>") && isAnyOf(where.previous(), "GOTO"_token, "GOSUB"_token, "RESUME"_token);

    addKeywords({"ELSE", "IF", "SELECT", "END", "DECLARE"});
    add(expression, phrase(Message::expression));
    if (!expression) addKeywords({"(", "INPUT", "LEN"});
    add(!expression && !label && fits("<id>"), phrase(Message::identifier));
    add(!anyOperator && fits("<>"), phrase(Message::relationalOperator));
    if (!anyOperator && !expression && !fits("<>")) addKeywords({"=", "*", "-"});
    add(!anyOperator && fits("IS"), "IS");
    add(fits("<eos>") || fits("<ifeos>"), phrase(Message::endOfStatement));
    add(fits("INTEGER"), phrase(Message::dataType));
    add(!expression && fits("<strconst>"), phrase(Message::stringConstant));
    add(label, "Label");
    add(label && fits("<number>"), "0");
    add(fits("<onerror>"), "ERROR");
    add(anyOperator, phrase(Message::anOperator));
    add(!expression && !label && fits("<number>"), phrase(Message::numericConstant));
    addKeywords({"FUNCTION", "SUB", "PROPERTY", "DO", "FOR", "FORALL"});
    for (int number = numberOf("AS"_token); number <= numberOf("#"_token); ++number) {
        const std::string_view name = nameOf(static_cast<Token>(number));
        add(fits(name), std::string(name));
    }
    return items;
}

std::string CompAppendExpected(std::string message, const std::vector<std::string>& items) {
    std::string lead = "; " + phrase(Message::expected);
    for (const std::string& item : items) {
        if (message.size() + lead.size() + item.size() >= maxMessageLength) continue;
        message += lead + item;
        lead = "; ";
    }
    return message;
}

[[noreturn]] void reportUnexpected(CompileContext& c, std::string_view what, const std::vector<std::string>& items) {
    CompFatalText(c, Message::unexpected, CompAppendExpected(CompLoadMessage(Message::unexpected, what), items));
}

}  // namespace

std::string describeToken(const Lexeme& lexeme) {
    if (lexeme.token == "<eof>"_token) return phrase(Message::endOfFile);
    if (lexeme.token == "<eol>"_token) return phrase(Message::endOfLine);
    if (const auto first = static_cast<uint8_t>(lexeme.text.front()); first < ' ') {
        return CompLoadMessage(Message::controlCharacter, std::to_string(first));
    }
    return lexeme.text.size() > maxShownTokenLength ? phrase(Message::constant) : lexeme.text;
}

void CompSyntaxError(CompileContext& c, const LexicalContext& where, const Lexeme& unexpected,
                     const TerminalSet& acceptable) {
    reportKnownMistake(c, where, unexpected.token);
    if (const std::string& keyword = where.keywordAsMember(); !keyword.empty()) {
        const bool inType = c.body() == Body::typeMembers;
        CompReportError(c, inType ? Message::illegalInTypeBlock : Message::illegalInClassBlock, keyword);
        reportUnexpected(c, keyword, {phrase(Message::statement)});
    }
    reportUnexpected(c, describeToken(unexpected), ParseAcceptableTokens(where, acceptable));
}

}  // namespace vss
