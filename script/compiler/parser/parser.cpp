#include "script/compiler/parser/parser.h"

#include <array>
#include <memory>
#include <new>
#include <unordered_map>

#include "script/compiler/compile_context.h"
#include "script/compiler/parser/grammar.h"
#include "script/compiler/parser/lexical_context.h"
#include "script/compiler/parser/syntax_error.h"

namespace vss {
namespace {

enum ParseStatus { accepted, syntaxError, stackFull, wantsMore = YYPUSH_MORE };

/// The grammar's terminal of the same name, looked up by name once for every token.
std::optional<int> terminalNamed(Token token) {
    static const auto terminals = [] {
        std::unordered_map<std::string_view, int> byName;
        for (int terminal = 0; terminal < terminalCount(); ++terminal) byName[terminalName(terminal)] = terminal;
        std::array<std::optional<int>, tokenNames.size()> byToken;
        for (size_t number = 0; number < tokenNames.size(); ++number) {
            const auto found = byName.find(tokenNames[number]);
            if (found != byName.end()) byToken[number] = found->second;
        }
        return byToken;
    }();
    return terminals.at(static_cast<size_t>(numberOf(token)));
}

bool isNumber(Token token) {
    return isBetween(token, "<binaryconst>"_token, "<octalconst>"_token);
}

bool needsNoArguments(Token token) {
    return isAnyOf(token, "IMESTATUS"_token, "NOW"_token, "RND"_token, "TIMER"_token, "TODAY"_token, "COMMAND"_token,
                   "COMMAND$"_token, "FREEFILE"_token, "CURDIR"_token, "CURDIR$"_token, "DIR"_token, "DIR$"_token);
}

int terminalOf(Token token, const LexicalContext& where) {
    if (token == "<eof>"_token) return TERMINAL_YYEOF;
    if (token == "ERROR"_token && where.previous() == "ON"_token) return TERMINAL_ERROR_AFTER_ON;
    if (token == "<eos>"_token && where.inSingleLineIf()) return TERMINAL_COLON_IN_IF;
    if (const std::optional<int> terminal = terminalNamed(token)) return *terminal;
    if (isNumber(token)) return TERMINAL_NUMBER;
    if (needsNoArguments(token)) return TERMINAL_FUNCTION_WITHOUT_ARGUMENTS;
    if (isBetween(token, "ACOS"_token, "DIR$"_token)) return TERMINAL_FUNCTION_WITH_ARGUMENTS;
    if (isBetween(token, "CCUR"_token, "CDAT"_token)) return TERMINAL_CONVERSION;
    if (isBetween(token, "DEFVAR"_token, "DEFSTR"_token)) return TERMINAL_DEF_TYPE;
    return TERMINAL_VSSUNDEF;
}

/// The kind of leaf for a token whose text matters.
std::optional<NodeKind> leafKindOf(Token token) {
    switch (token) {
    case "<id>"_token:
    case "LabelName"_token:
    case "SubName"_token: return NodeKind::IDEXPR;
    case "<strconst>"_token: return NodeKind::SCONST;
    case "<prodconst>"_token: return NodeKind::PCONST;
    case "<productstr>"_token: return NodeKind::PRODUCTNAME;
    default: return isNumber(token) ? std::optional(NodeKind::NCONST) : std::nullopt;
    }
}

class Parser {
public:
    explicit Parser(CompileContext& context) : c(context), where(context, context.scanner) {
        if (!state) throw std::bad_alloc();
    }

    /// False at the end of the source.
    bool parseToken() {
        const Lexeme lexeme = where.next();
        switch (push(lexeme)) {
        case accepted: return false;
        case syntaxError: CompSyntaxError(c, where, lexeme, acceptable);
        case stackFull: CompFatalError(c, Message::stackOverflow, describeToken(lexeme));
        default: where.LexContextUpdate(lexeme.token); return true;
        }
    }

private:
    int push(const Lexeme& lexeme) {
        VSSSTYPE value{};
        if (const std::optional<NodeKind> kind = leafKindOf(lexeme.token)) {
            value.node = c.tree.node(*kind, lexeme.token);
            value.node->text = lexeme.text;
        } else {
            value.token = lexeme.token;
        }
        try {
            return vsspush_parse(state.get(), terminalOf(lexeme.token, where), &value, c, c.tree, acceptable);
        } catch (const Tree::TooDeep&) {
            CompFatalError(c, Message::statementStackOverflow, describeToken(lexeme));
        }
    }

    CompileContext& c;
    LexicalContext where;
    TerminalSet acceptable;
    std::unique_ptr<vsspstate, decltype(&vsspstate_delete)> state{vsspstate_new(), vsspstate_delete};
};

}  // namespace

void ParseRun(CompileContext& c) {
    try {
        Parser parser(c);
        while (parser.parseToken()) {
        }
    } catch (const ScanError& error) {
        CompFatalError(c, error.message, error.argument);
    }
}

}  // namespace vss
