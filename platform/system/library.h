#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/path.h"

namespace platform {

/// A shared library loaded at run time. It stays loaded while any copy of this object lives.
class Library {
public:
    /// Loads a library that a form or a script names. Only a bare name is accepted and only the program directory
    /// is searched: for the name itself, then with ".so" for its extension, then with "lib" in front as well.
    static std::optional<Library> loadFromProgramDirectory(const Path& name);
    /// Loads by full path, or one of the system's libraries by its name. Never give it a name from outside.
    static std::optional<Library> load(const Path& path);
    /// Loads one of the suite's own modules, `lib<name>.so`, from the folder of its libraries beside the programs'
    /// (`lib/vireo` next to `bin`). Never give it a name from outside.
    static std::optional<Library> loadModule(std::string_view name);
    /// The table of entry points that such a module hands out from its function `entry`; null when the module or the
    /// function is missing. The module is never unloaded, as if it were linked: what it holds must outlive the
    /// program's own clean-up. Call it once and keep what it gives.
    template <class Table>
    static const Table* moduleTable(std::string_view name, const std::string& entry) {
        const Library* module = keepModule(name);
        const auto give = module ? module->function<const Table*()>(entry) : nullptr;
        return give ? give() : nullptr;
    }

    /// Null when the library exports no such symbol.
    void* symbol(const std::string& name) const;

    template <class Function>
    Function* function(const std::string& name) const {
        return reinterpret_cast<Function*>(symbol(name));
    }

    bool operator==(const Library&) const = default;

private:
    explicit Library(void* loaded);
    /// Loads a module for good; null when it cannot be loaded.
    static const Library* keepModule(std::string_view name);

    std::shared_ptr<void> handle;
};

}  // namespace platform
