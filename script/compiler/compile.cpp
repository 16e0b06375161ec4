#include "script/compiler/compile.h"

#include "script/compiler/codegen/generation.h"
#include "script/compiler/compile_context.h"
#include "script/compiler/parser/parser.h"
#include "script/vsi.h"

namespace vss {

void CompCompile(Module& module, const CompileSource& source) {
    CompileContext c(module, source);
    try {
        CompEmitUseList(c, source.useList);
        ParseRun(c);
    } catch (const Exception& failure) {
        switch (failure.kind()) {
        case ExceptionClass::result: raiseResult(VSI_COMPILE_FAILED);
        case ExceptionClass::compile: CompFatalError(c, static_cast<Message>(failure.id()));
        case ExceptionClass::runTime:
            CompFatalText(c, static_cast<Message>(errorTextBase + failure.id()),
                          ErrLoadMessage(failure.id(), failure.insert));
        }
    }
    if (c.errorCount > 0) raiseResult(VSI_COMPILE_FAILED);
}

}  // namespace vss
