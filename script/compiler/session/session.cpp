/*
 * Builds and tears down the interpreter's state for one host, carries requests to the host's
 * procedures, and manages the lifetimes of modules and contexts. allModules and contexts own their
 * objects, while the other lists and the current and default pointers merely refer to them, so
 * those are cleared or redirected before an owner lets go. Host calls can run scripts that call
 * the host again, which is why noted errors and run depths are saved around each call. Unloading
 * runs such code too, and so checks twice that the module is idle.
 */
#include "script/compiler/session/session.h"

#include <algorithm>

#include "platform/system/scoped.h"
#include "script/compiler/module/module.h"
#include "script/compiler/session/breakpoints.h"
#include "script/compiler/session/calls.h"
#include "script/compiler/session/host_classes.h"
#include "script/runtime/builtins/builtins.h"
#include "script/runtime/executor/executor.h"
#include "script/runtime/executor/module_runtime.h"
#include "script/runtime/objects/object_tables.h"
#include "script/services/sam.h"

namespace vss {

Session::Session(std::string_view applicationName, std::string_view documentName, VSSCLIENTPROC clientProc)
    : listHeap(_VASMMHEAPCREATE(nullptr, "Dynamic List Heap", asset::unrecorded)),
      applicationName(applicationName),
      documentName(documentName),
      clientProc(clientProc),
      hostClasses(std::make_unique<AdtIdTable>()),
      objects(std::make_unique<ObjTables>(*this)),
      breakpoints(std::make_unique<Breakpoints>()) {
    ModNewDefault();
    ModNewRegistry();
    currentContext = &newContext();
}

Session::~Session() {
    while (contexts.size() > 1) freeContext(*contexts.back());
    // Runs must end before the modules go, since ModUnload refuses a module that still has a frame
    // in some context.
    abandonRuns(firstContext());
    firstContext().returnValue = Value();
    // The newest go first, since they may use the older ones.
    while (!modules.empty()) {
        // The index is 0 or 1. While the Default module heads the list and others remain, the
        // second entry is taken, so Default goes last.
        Module& module = *modules[modules.size() > 1 && modules[0] == defaultModule];
        try {
            ModUnload(module);
        } catch (const Exception&) {
            // A module that refuses to unload must still leave the list, or the loop would not
            // end. allModules keeps it alive until the final clear.
            std::erase(modules, &module);
        }
    }
    // Unloading ran TERMINATE routines and host code, which may have left new runs or return
    // values behind.
    for (const auto& context : contexts) {
        abandonRuns(*context);
        context->returnValue = Value();
    }
    for (const auto& module : allModules) module->runtime().clearVariables();
    objects->ObjTablesFree();
    KeysForgetContext(firstContext());
    contexts.clear();
    allModules.clear();
}

int Session::invokeHost(VSSCLIENTPROC procedure, int request, void* first, void* second) {
    Context* context = running() ? nestedRuns.back() : nullptr;
    // The depth is noted before the call, as the procedure may start runs of its own. If two were
    // there and a third is left suspended, only the third is abandoned.
    const size_t runs = context ? context->runs.size() : 0;
    const int reply = procedure ? procedure(this, request, first, second) : 0;
    // A run that the host began in this context and left suspended is in the way of the one that goes on now.
    if (context) abandonRuns(*context, runs);
    return reply;
}

int Session::callHost(VSSCLIENTPROC procedure, int request, void* first, void* second) {
    // The call starts with no noted error, and the outer call's is put back on leaving, even by an
    // exception. Without this, a nested call could raise or wipe an error that belongs to the
    // outer one.
    const platform::Scoped outer(notedError, std::nullopt);
    const int reply = invokeHost(procedure, request, first, second);
    // A message from the host travels as the whole wording; a number alone gets its text from the
    // error table.
    if (notedError && notedError->message) throw WordedError{{notedError->number, *notedError->message}};
    if (notedError) raise(Error(notedError->number));
    return reply;
}

int Session::notifyHost(VSSCLIENTPROC procedure, int request, void* first, void* second) noexcept {
    // Nobody reads what the host notes during this call; it is dropped when the scope ends.
    const platform::Scoped outer(notedError, std::nullopt);
    return invokeHost(procedure, request, first, second);
}

void Session::announceModule(int request, void* subject) {
    if (executeErrors.empty()) notifyHost(clientProc, request, subject, nullptr);
}

Module& Session::newModule(std::string_view name) {
    return *allModules.emplace_back(std::make_unique<Module>(*this, name));
}

void Session::ModAddToSession(Module& module) {
    // The offset is 0 for an empty list and 1 otherwise, so the first module keeps its place:
    // adding B to Default, A gives Default, B, A.
    modules.insert(modules.begin() + !modules.empty(), &module);
}

Module* Session::ModFindByName(std::string_view name) const {
    const std::string wanted = canonicalName(name);
    for (Module* module : modules)
        if (module->name() == wanted) return module;
    // A module still being compiled may not be on the list yet, but can already be found by name.
    // Listed modules win.
    for (const auto& module : allModules)
        if (module->compiling && module->name() == wanted) return module.get();
    return nullptr;
}

bool Session::ModIsKnown(const TAG_VSSMODULE* module) const {
    // Compares addresses without following the handle, so a handle to a freed module can be asked
    // about.
    return std::any_of(allModules.begin(), allModules.end(), [&](const auto& own) { return own.get() == module; });
}

void Session::ModNewDefault() {
    // The first is "Default", the second "DefaultB", the third "DefaultC".
    const std::string letter = defaultModulesMade > 0 ? std::string(1, char('A' + defaultModulesMade)) : "";
    defaultModule = currentModule = &newModule("Default" + letter);
    defaultModule->moduleCodeRan = true;
    ModAddToSession(*defaultModule);
    ++defaultModulesMade;
}

void Session::ModNewRegistry() {
    registryModule = &newModule("Registry_" + std::to_string(registryModulesMade++));
    registryModule->isRegistry = registryModule->moduleCodeRan = true;
    globalModules.push_back(registryModule);
}

bool Session::isBusy(const Module& module) const {
    if (module.compiling || module.pendingCalls > 0) return true;
    for (const auto& context : contexts)
        for (const ExecState& frame : context->frames())
            if (&frame.routine->module == &module) return true;
    return false;
}

void Session::ModUnload(Module& module) {
    if (isBusy(module)) raise(Error::errorLoadingDll);
    {
        // Scripts and the host run meanwhile, and must not unload the module under us.
        const platform::Scoped busy(module.pendingCalls, 1);
        // The flag is set before the routine runs, so TERMINATE is not started again if it leads
        // back here or if the unload fails and is retried.
        if (!std::exchange(module.terminated, true) && module.terminate) runAside({&module, module.terminate}, nullptr);
        module.runtime().clearVariables();
        objects->deletePending();
        announceModule(VSS_REQUEST_MODULE_GONE, module.refCon);
    }
    // Checked again once the guard above is gone, because the routine or the host may have left
    // calls running in the module.
    if (isBusy(module)) raise(Error::errorLoadingDll);
    ModRemoveFromSession(module);
}

void Session::abandon(Module& module) {
    // Cleared first, since isBusy counts a compiling module as busy and the module would otherwise
    // stay.
    module.compiling = false;
    if (!isBusy(module)) ModRemoveFromSession(module);
}

void Session::ModRemoveFromSession(Module& module) {
    std::erase(modules, &module);
    std::erase(globalModules, &module);
    // The default pointer is cleared before the current one falls back to it; the other order
    // could leave currentModule pointing at the freed module.
    if (defaultModule == &module) defaultModule = nullptr;
    if (currentModule == &module) currentModule = defaultModule;
    ModReleaseLinks(module);
    breakpoints->forget(module);
    objects->forgetHandlersIn(module);
    // This destroys the module, so every reference to it has to be dropped above, and `module`
    // must not be used below.
    std::erase_if(allModules, [&](const auto& own) { return own.get() == &module; });
    objects->deletePending();
}

Context& Session::newContext() {
    return *contexts.emplace_back(std::make_unique<Context>(*this));
}

void Session::freeContext(Context& context) {
    abandonRuns(context);
    KeysForgetContext(context);
    if (currentContext == &context) SesRestoreThread();
    std::erase_if(contexts, [&](const auto& own) { return own.get() == &context; });
    objects->deletePending();
}

}  // namespace vss
