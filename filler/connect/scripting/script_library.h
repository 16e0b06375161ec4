#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/system/library.h"

namespace vireo {

/// A library that a form names, which adds classes and functions of its own to the session. It may export
/// "RegisterClasses" and "Terminate", which take the session and are called when it is loaded and before it goes.
class SCRIPTLIBRARY {
public:
    SCRIPTLIBRARY(std::string_view name, platform::Library module);
    ~SCRIPTLIBRARY();
    SCRIPTLIBRARY(const SCRIPTLIBRARY&) = delete;
    SCRIPTLIBRARY& operator=(const SCRIPTLIBRARY&) = delete;

    const std::string name;

private:
    void call(const std::string& entry) const;

    platform::Library module;
};

/// Loads a library from the program directory, or shares the one of that name that is loaded. It goes with the last
/// form that holds it. Null, after a message, when it cannot be loaded.
std::shared_ptr<SCRIPTLIBRARY> REGISTERSCRIPTLIBRARY(std::string_view name);

}  // namespace vireo
