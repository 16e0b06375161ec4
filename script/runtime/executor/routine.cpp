/*
 * Works out the front of a procedure's frame from its symbol record, has the byte code translated
 * on demand, and maps an instruction back to its statement. The lookups read what the translator
 * fills in, so prepare has to succeed before they are used. They search by instruction index,
 * which needs `statements` sorted by first instruction.
 */
#include "script/runtime/executor/routine.h"

#include <algorithm>

#include "script/compiler/module/module.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/translator/translator.h"

namespace vss {
namespace {

bool fitsInCell(const DataType& type) {
    return type.kind <= DataType::Kind::string || type.isObject();
}

}  // namespace

Routine::Routine(Module& module, SymbolOffset procedure) : module(module), procedure(procedure) {
    if (procedure) {
        const auto& record = module.at<ProcedureRecord>(procedure);
        requireSound(record.kind == SymbolKind::function || record.kind == SymbolKind::sub);
        procedureName = module.nameOf(procedure);
        if (record.hasResult()) {
            result = &module.runtime().typeOf(record.type, record.typeDetail);
            requireSound(fitsInCell(*result));
            resultWord = uint16_t(result->cellType());
        }
        for (const SymbolOffset parameter : module.parametersOf(procedure)) {
            const DataType& type = module.runtime().typeOfVariable(parameter);
            parameters.push_back({&type, (module.at(parameter).type & declared::byValueBit) && fitsInCell(type)});
        }
    }
    // The result cell, if any, comes first, then one cell per parameter: a FUNCTION with two has
    // its locals from 3 * sizeof(Cell) on.
    localsOffset = firstParameterOffset() + uint32_t(parameters.size() * sizeof(Cell));
}

void Routine::prepare() {
    if (entry) return;
    const uint16_t position = module.at<ProcedureRecord>(procedure).entry;
    if (position == 0) raise(Error::procedureNotDefined);
    translate(*this, position);
}

std::string_view Routine::name() const {
    return procedure ? procedureName : module.name();
}

size_t Routine::stretchAt(const Instruction* instruction) const {
    // With statements that start at 0, 4 and 9, index 6 finds the one at 9 and steps back to
    // number 1. The first starts at 0, so the step back stays in range.
    const auto after = std::upper_bound(statements.begin(), statements.end(), instruction - entry,
                                        [](ptrdiff_t index, const Statement& s) { return index < s.firstInstruction; });
    return size_t(after - statements.begin()) - 1;
}

const Routine::Statement& Routine::statementAt(const Instruction* instruction) const {
    const Statement& stretch = statements[stretchAt(instruction)];
    return stretch.partOf ? statements[*stretch.partOf] : stretch;
}

// Goes by the stretch itself, not the SELECT it may be part of, and stays on the last statement at
// the end.
const Routine::Statement& Routine::CodeNextStatement(const Instruction* instruction) const {
    return statements[std::min(stretchAt(instruction) + 1, statements.size() - 1)];
}

}  // namespace vss
