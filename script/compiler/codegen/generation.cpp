#include "script/compiler/codegen/generation.h"

#include <cmath>
#include <limits>

#include "script/compiler/codegen/statement_generator.h"
#include "script/compiler/session/calls.h"
#include "script/compiler/session/session.h"

namespace vss {
namespace {

/// Ends the initialisation code, with room for a jump to take its place.
void endInitialisation(CompileContext& c) {
    Emitter out(c.module);
    const uint16_t end = out.position();
    out.op(Opcode::endProcedure, 0);
    c.initialisationEnd = end;
}

/// Makes the code from a position to the end of the module the last piece of its initialisation.
void linkIntoInitialisation(CompileContext& c, uint16_t start) {
    const uint16_t previousEnd = c.initialisationEnd;
    endInitialisation(c);
    c.module.code[previousEnd] = static_cast<uint8_t>(Opcode::jump);
    Emitter(c.module).patch(previousEnd + 1, start);
}

uint16_t findInitialisationEnd(const Module& module) {
    size_t position = 0;
    for (;;) {
        const size_t next = position + instructionLength(module.code, position);
        const auto opcode = static_cast<Opcode>(module.code[position]);
        if (opcode == Opcode::endProcedure) return static_cast<uint16_t>(position);
        position = next + (opcode == Opcode::jump ? module.codeWord(position + 1) : 0);
    }
}

/// Whether the statement is part of what makes the module ready, and must run again when it is loaded from a file.
bool initialises(const TreeNode& statement) {
    return statement.kind == NodeKind::LINENUM &&
           (statement[0].kind == NodeKind::USESTMT || statement[0].kind == NodeKind::DIMIDLIST);
}

void runNow(CompileContext& c, uint16_t start) {
    const TentativeCode end(c.module);
    Emitter(c.module).op(Opcode::endProcedure);
    if (runToEndAt(c.module, start, *c.module.session.currentContext) != VSI_OK) raiseResult(VSI_COMPILE_FAILED);
}

}  // namespace

void CompEmitUseList(CompileContext& c, const std::vector<std::string>& modules) {
    const bool continues = !c.module.code.empty();
    if (continues) c.initialisationEnd = findInitialisationEnd(c.module);
    if (continues && modules.empty()) return;

    TentativeCode code(c.module);
    for (const std::string& name : modules) {
        Module* used = c.module.session.ModFindByName(name);
        if (!used) raise(Error::cannotFindModule, name);
        ModUseBind(c.module, *used);
        Emitter(c.module).op(Opcode::use, c.module.names.NameIntern(name));
    }
    if (continues) {
        linkIntoInitialisation(c, code.start());
    } else {
        endInitialisation(c);
    }
    code.keep();
}

void GenStatement(CompileContext& c, const TreeNode* statement) {
    if (!statement || c.generationOff) return;
    TentativeCode code(c.module);
    StatementGenerator generator(c);
    generator.statement(*statement);
    if (c.errorCount > 0) return;

    const bool keep = initialises(*statement);
    const bool allowed = (c.module.options & moduleOption::moduleLevelCode) || (keep && !generator.callsScriptCode());
    if (!allowed) return CompGenerationError(c, Message::moduleLevelCode);
    runNow(c, code.start());
    if (!keep) return;
    linkIntoInitialisation(c, code.start());
    code.keep();
}

void GenProcedure(CompileContext& c, const TreeNode* procedure) {
    if (c.generationOff) return;
    TentativeCode code(c.module);
    StatementGenerator generator(c);
    generator.procedure(procedure);
    if (c.errorCount > 0) return;

    auto& record = c.module.at<ProcedureRecord>(c.procedure.symbol);
    record.localsSize = static_cast<uint16_t>(c.procedure.localsSize);
    record.stackDepth = static_cast<uint16_t>(generator.stackDepth());
    record.entry = code.start();
    code.keep();
}

std::optional<Constant> SemEvalConst(CompileContext& c, TreeNode& expression, Type requested) {
    Emitter out(c.module);
    return ExpressionGenerator(c, out, true).evaluate(expression, requested);
}

std::optional<int16_t> constantInteger(CompileContext& c, TreeNode& expression) {
    if (expression.kind == NodeKind::NCONST && expression.type == declared::integer)
        return int16_t{expression.number.integer};
    const std::optional<Constant> constant = SemEvalConst(c, expression, declared::doubleReal);
    if (!constant) return {};
    const double value = constant->number.real;
    using Limits = std::numeric_limits<int16_t>;
    if (value != std::trunc(value) || value < Limits::min() || value > Limits::max()) return {};
    return static_cast<int16_t>(value);
}

}  // namespace vss
