#pragma once

// Values on their way to and from the host. The host's form of a cell differs in objects, which are handles.

#include "script/compiler/module/linker.h"
#include "script/compiler/session/errors.h"
#include "script/runtime/value/cell.h"
#include "script/vsi_types.h"

namespace vss {

static_assert(sizeof(VSSVALUE) == sizeof(Cell));

inline VSSVALUE* hostCells(Cell* cells) {
    return reinterpret_cast<VSSVALUE*>(cells);
}
inline const Cell* cellsOf(const VSSVALUE* values) {
    return reinterpret_cast<const Cell*>(values);
}

/// The host's form of a cell. It holds no references, so the cell must outlive it.
Cell lendToHost(const Cell& cell);

/// A value converted to the declared type of a property or a parameter. It holds references of its own.
Cell valueForHost(SymbolRef declaration, const Cell& value);

/// A number, date, string, EMPTY or NULL that the host filled in, rid of stray flags; a string that is none reads as
/// empty. The result has the reference that the host's cell had. Any other type gives EMPTY.
Cell adoptHostValue(const Cell& cell);

/// The cell in which the host answers with the value of a property, a method or a registered function.
class HostResult {
public:
    /// The cell starts as the zero of the declared type.
    explicit HostResult(SymbolRef declaration);
    ~HostResult();
    HostResult(const HostResult&) = delete;
    HostResult& operator=(const HostResult&) = delete;

    /// The answer as a script value. It goes by the type of the cell, whatever was declared; a type that no script
    /// can hold raises the given error.
    Cell take(Error unsupported);

    Cell cell{};

private:
    SymbolRef declaration;
};

}  // namespace vss
