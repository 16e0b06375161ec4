/*
 * Compiles a text into a temporary module, runs it, unloads it and turns any failure into a single
 * compiler error. The text of the real error travels through session.executeErrors, which has one
 * entry for each EXECUTE under way, the innermost last; both the compiler's callback and the
 * executor's error report write there.
 */
#include "script/runtime/executor/execute.h"

#include "platform/system/scoped.h"
#include "script/compiler/module/module.h"
#include "script/compiler/session/calls.h"
#include "script/compiler/session/session.h"
#include "script/runtime/executor/context.h"

namespace vss {
namespace {

int holdCompileError(VSSINSTANCE handle, VSSMODULE module, uint16_t, uint16_t, uint16_t line, const char* message,
                     const char*) {
    sessionOf(handle).executeErrors.back() = formatReport(static_cast<Module*>(module)->name(), line, message);
    return 0;
}

int compileAndRun(Context& context, const Cell& text, const std::string& name) {
    Session& session = context.session;
    const platform::Scoped current(session.currentContext, &context);
    const std::string caller = context.module().name();
    // The list of modules whose names the text may use ends with a null.
    const char* const uses[] = {caller.c_str(), nullptr};
    VSSSOURCE source{text.string.c_str(), nullptr};
    VSSMODULE module = nullptr;
    int result = VSICOMPILE(&session, name.c_str(), &source, uses, nullptr, holdCompileError,
                            VSS_COMPILE_REPLACE | VSS_COMPILE_MODULE_CODE, &module);
    if (result != VSI_OK) return result;
    result = finishRun(VSIRUN(&session, module, 0, 0, nullptr), context);
    // Reached whether or not the run went well, so a module that was compiled does not stay
    // loaded.
    VSIMODULEUNLOAD(&session, module);
    return result;
}

}  // namespace

void ExecExecute(Context& context, const Cell& text) {
    if (text.type() != ValType::string) raise(Error::illegalFunctionCall);
    auto& held = context.session.executeErrors;
    // The outermost is named $EXECUTE$, one nested in it $EXECUTE1$. Without the number, compiling
    // the inner one would replace the module that is still running, as VSS_COMPILE_REPLACE is set.
    const std::string name = "$EXECUTE" + (held.empty() ? "" : std::to_string(held.size())) + '$';

    held.emplace_back();
    const int result = compileAndRun(context, text, name);
    // The message is moved out before its entry is popped. It stays unset if nothing was reported.
    const std::optional<std::string> message = std::move(held.back());
    held.pop_back();
    if (message) throw WordedError{{uint32_t(Error::compilerError), *message}};
    if (result != VSI_OK) raise(Error::compilerError);
}

}  // namespace vss
