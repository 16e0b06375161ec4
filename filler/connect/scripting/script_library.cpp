/*
 * Loads script libraries and shares each among its holders through a list of weak references,
 * which keeps nothing alive by itself. `REGISTERSCRIPTLIBRARY` looks in that list before it loads.
 * Construction and destruction call the library's exports with the session, so registering and
 * terminating follow the object's lifetime.
 */
#include "filler/connect/scripting/script_library.h"

#include <vector>

#include "filler/connect/scripting/interpreter_client.h"
#include "filler/document/host/messages.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

constexpr size_t longestName = 79;

std::vector<std::weak_ptr<SCRIPTLIBRARY>> _SCRIPTLIBRARIES;

std::shared_ptr<SCRIPTLIBRARY> findLoaded(std::string_view name) {
    // Expired entries go first, since the loop uses `lock()` without a check.
    std::erase_if(_SCRIPTLIBRARIES, [](const auto& library) { return library.expired(); });
    for (const auto& library : _SCRIPTLIBRARIES) {
        if (platform::equalsIgnoringCase(library.lock()->name, name)) return library.lock();
    }
    return nullptr;
}

}  // namespace

SCRIPTLIBRARY::SCRIPTLIBRARY(std::string_view name, platform::Library module) : name(name), module(std::move(module)) {
    if (INITIALIZEVIREOSCRIPTDLL()) call("RegisterClasses");
}

SCRIPTLIBRARY::~SCRIPTLIBRARY() {
    // This runs before the member `module` is destroyed, so the export can still be called.
    // Without a session there is nothing to terminate.
    if (_SCRIPTINSTANCE) call("Terminate");
}

void SCRIPTLIBRARY::call(const std::string& entry) const {
    // An export that the library lacks is passed over.
    if (auto* function = module.function<void(VSSINSTANCE)>(entry)) function(_SCRIPTINSTANCE);
}

std::shared_ptr<SCRIPTLIBRARY> REGISTERSCRIPTLIBRARY(std::string_view name) {
    if (std::shared_ptr<SCRIPTLIBRARY> loaded = findLoaded(name)) return loaded;
    if (name.size() > longestName) {
        ERRORMESSAGE(Msg::libraryNameTooLong, true, name);
        return nullptr;
    }
    std::optional<platform::Library> module =
        platform::Library::loadFromProgramDirectory(platform::Path::fromStored(name));
    if (!module) {
        ERRORMESSAGE(Msg::cannotLoadScriptLibrary, true, name);
        return nullptr;
    }
    auto library = std::make_shared<SCRIPTLIBRARY>(name, std::move(*module));
    _SCRIPTLIBRARIES.push_back(library);
    return library;
}

}  // namespace vireo
