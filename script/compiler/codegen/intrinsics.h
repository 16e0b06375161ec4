#pragma once

#include <cstdint>

#include "script/compiler/scanner/token.h"
#include "script/compiler/semantics/type.h"
#include "script/runtime/builtins/builtin_info.h"
#include "script/runtime/executor/opcodes.h"

namespace vss {

/// How the function of a keyword is called.
struct Intrinsic {
    Opcode opcode;
    uint8_t id;
    const BiInfo& info;
    bool dollarForm;

    Type resultType() const {
        if (dollarForm) return declared::string;
        return info.result & signature::asIs ? declared::variant : declared::base(info.result);
    }
};

/// For the tokens ACOS to DIR$.
Intrinsic intrinsicOf(Token keyword);

}  // namespace vss
