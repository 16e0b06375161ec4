#include "script/compiler/compile_context.h"

#include "script/compiler/session/session.h"

namespace vss {
namespace {

constexpr int errorLimit = 20;

/// Whether the host wants the compilation to end.
bool tellHost(CompileContext& c, Message id, const std::string& text, const SourcePosition& position) {
    return c.source.report({static_cast<uint16_t>(id), position.line, text, position.includeName});
}

void report(CompileContext& c, Message id, const std::string& text, const SourcePosition& position) {
    ++c.errorCount;
    if (tellHost(c, id, text, position)) raiseResult(VSI_COMPILE_FAILED);
    if (c.errorCount < errorLimit) return;
    tellHost(c, Message::tooManyErrors, CompLoadMessage(Message::tooManyErrors), {position.line, position.line, {}});
    raiseResult(VSI_COMPILE_FAILED);
}

}  // namespace

CompileContext::~CompileContext() {
    if (foldingContext) module.session.freeContext(*foldingContext);
}

Body CompileContext::body() const {
    if (inProcedure()) return Body::procedure;
    if (!container) return Body::module;
    return inClass() ? Body::classMembers : Body::typeMembers;
}

std::string CompLoadMessage(Message id, std::string_view argument) {
    const auto number = static_cast<uint16_t>(id);
    std::string text(number > errorTextBase ? SesLoadMessage(number) : compileMessageText(number));
    for (const std::string_view conversion : {"%s", "%d"}) {
        if (const size_t at = text.find(conversion); at != std::string::npos) {
            return text.replace(at, conversion.size(), argument);
        }
    }
    return text;
}

void CompReportError(CompileContext& c, Message id, std::string_view argument) {
    c.generationOff = true;
    report(c, id, CompLoadMessage(id, argument), c.scanner.position());
}

void CompReportNameError(CompileContext& c, Message id, const TreeNode& named) {
    CompReportError(c, id, named.name);
}

void CompGenerationError(CompileContext& c, Message id, std::string_view argument) {
    report(c, id, CompLoadMessage(id, argument), c.statementPosition);
}

void CompFatalError(CompileContext& c, Message id, std::string_view argument) {
    CompFatalText(c, id, CompLoadMessage(id, argument));
}

void CompFatalText(CompileContext& c, Message id, const std::string& text) {
    tellHost(c, id, text, c.scanner.position());
    raiseResult(VSI_COMPILE_FAILED);
}

}  // namespace vss
