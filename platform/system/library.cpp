/*
 * Loads shared libraries with dlopen and looks up their symbols. Every way of loading ends in
 * `load`, and the handle sits in a shared_ptr that calls dlclose, so copies share one library and
 * the last to go closes it.
 */
#include "platform/system/library.h"

#include <deque>

#include <dlfcn.h>

#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace platform {

Library::Library(void* loaded) : handle(loaded, dlclose) {}

std::optional<Library> Library::loadFromProgramDirectory(const Path& name) {
    if (!name.isBareName()) return std::nullopt;
    const Path sharedObject = name.withExtension(".so");
    for (const Path& candidate : {name, sharedObject, Path("lib" + sharedObject.native())}) {
        if (const auto found = findInFolders(candidate, {programDirectory()})) return load(*found);
    }
    return std::nullopt;
}

std::optional<Library> Library::load(const Path& path) {
    // RTLD_NOW makes a library with unresolved functions fail here and not at a later call. An
    // empty path is refused, since dlopen takes "" for the program itself.
    void* loaded = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!loaded) return std::nullopt;
    return Library(loaded);
}

std::optional<Library> Library::loadModule(std::string_view name) {
    return load(executablePath().folder().folder() / "lib/vireo" / ("lib" + std::string(name) + ".so"));
}

const Library* Library::keepModule(std::string_view name) {
    // A deque, so that what was handed out before never moves.
    static auto& kept = *new std::deque<Library>;
    std::optional<Library> module = loadModule(name);
    return module ? &kept.emplace_back(std::move(*module)) : nullptr;
}

void* Library::symbol(const std::string& name) const {
    return dlsym(handle.get(), name.c_str());
}

}  // namespace platform
