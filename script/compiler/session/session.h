#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/compiler/module/linker.h"
#include "script/compiler/session/errors.h"
#include "script/compiler/strings/script_string.h"
#include "script/runtime/dates/clock.h"
#include "script/runtime/dates/locale.h"
#include "script/runtime/files/file_table.h"
#include "script/runtime/keys/key_queue.h"
#include "script/runtime/storage/data_type.h"
#include "script/vsi.h"

struct TAG_VSSINSTANCE {};

namespace vss {

class Breakpoints;
class Context;
class AdtIdTable;
class Module;
class ObjTables;
enum class StepMode : uint8_t;

/// The interpreter's whole state for one host.
class Session : public TAG_VSSINSTANCE {
public:
    Session(std::string_view applicationName, std::string_view documentName, VSSCLIENTPROC clientProc);
    /// Ends every run, unloads every module and closes every script file.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Sends a request to the client procedure. An error that the host notes meanwhile is raised on its return.
    int SesCallClient(int request, void* first = nullptr, void* second = nullptr) {
        return callHost(clientProc, request, first, second);
    }
    int callHost(VSSCLIENTPROC procedure, int request, void* first, void* second);
    /// Sends a request whose answer does not matter, where no error can be raised.
    int notifyHost(VSSCLIENTPROC procedure, int request, void* first, void* second) noexcept;
    /// Tells the host of a module that comes or goes, unless it is one that EXECUTE makes.
    void announceModule(int request, void* subject);

    Cell newString(std::string_view text) { return Cell::ofString(StrCreate(text, strings)); }
    /// A string as the host sees it. No reference is added.
    VSSSTRING hostString(Str string) const { return (string ? string : strings.empty()).c_str(); }
    /// A string or plain text that the host hands over, with its reference.
    Cell adoptString(VSSSTRING string) { return Cell::ofString(StrFromText(string, strings)); }

    // Modules.

    /// A module that is on no list yet. The session owns it until it is unloaded.
    Module& newModule(std::string_view name);
    void ModAddToSession(Module& module);
    Module* ModFindByName(std::string_view name) const;
    bool ModIsKnown(const TAG_VSSMODULE* module) const;
    void ModNewDefault();
    void ModNewRegistry();
    /// Runs the module's SUB TERMINATE, tells the host and frees it. Raises error 48 while calls run in it.
    void ModUnload(Module& module);
    /// Frees a module whose compilation or loading has failed.
    void abandon(Module& module);

    // Contexts.

    Context& newContext();
    /// Ends the context's runs and frees it.
    void freeContext(Context& context);
    Context& firstContext() const { return *contexts.front(); }
    bool running() const { return !nestedRuns.empty(); }
    bool mayNestRun() const { return nestedRuns.size() < mostNestedRuns; }
    /// A run begins or goes on in the context, and ends or pauses.
    void SesPushThread(Context& context) { nestedRuns.push_back(&context); }
    void SesPopThread() { nestedRuns.pop_back(); }

    /// These come first, as all the rest points into them.
    StrPool strings;
    OwnedHeap listHeap;
    TypeTable types;

    std::string applicationName;
    std::string documentName;
    VSSCLIENTPROC clientProc;
    void* refCon = nullptr;
    /// Directories, separated by semicolons.
    Value sourcePath;

    std::vector<std::unique_ptr<Module>> allModules;
    /// The Default module, then the others that were compiled or loaded, newest first.
    std::vector<Module*> modules;
    /// The modules whose PUBLIC names every module sees.
    std::vector<Module*> globalModules;
    Module* defaultModule = nullptr;
    Module* currentModule = nullptr;
    Module* registryModule = nullptr;
    /// The host class of `[name]` and `.member`; empty when there is none.
    SymbolRef defaultClass;
    /// Changes whenever a module goes, so that cached bindings can tell that they are stale.
    uint32_t linkEpoch = 1;

    std::vector<std::unique_ptr<Context>> contexts;
    Context* currentContext = nullptr;
    /// The contexts whose runs are under way, outermost first.
    std::vector<Context*> nestedRuns;
    size_t mostNestedRuns = 20;

    std::unique_ptr<AdtIdTable> hostClasses;
    std::unique_ptr<ObjTables> objects;
    std::unique_ptr<Breakpoints> breakpoints;

    Locale locale;
    FileTable files;
    KeyQueue keys;
    /// The state of RND.
    float seed = secondsSinceMidnight();

    StepMode stepMode{};
    bool pollingOff = false;

    struct NotedError {
        uint16_t number;
        std::optional<std::string> message;
    };
    std::optional<NotedError> notedError;
    /// For each EXECUTE under way, the text of the last error in it.
    std::vector<std::optional<std::string>> executeErrors;

private:
    bool isBusy(const Module& module) const;
    /// Makes the context of the innermost run current, or else the first.
    void SesRestoreThread() { currentContext = running() ? nestedRuns.back() : &firstContext(); }
    void ModRemoveFromSession(Module& module);
    int invokeHost(VSSCLIENTPROC procedure, int request, void* first, void* second);

    int defaultModulesMade = 0;
    int registryModulesMade = 0;
};

inline Session& sessionOf(VSSINSTANCE handle) {
    return *static_cast<Session*>(handle);
}

}  // namespace vss
