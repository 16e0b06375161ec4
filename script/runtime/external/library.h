#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vss {

/// How a library's procedure is found: by its exported name, or without one by its ordinal.
struct EntryPoint {
    std::string name;
    uint16_t ordinal = 0;
};

/// A library that a DECLARE or a registration names. It is loaded on first use and freed with this object.
class ExternalLibrary {
public:
    explicit ExternalLibrary(std::string_view name) : name(name) {}
    ~ExternalLibrary();
    ExternalLibrary(const ExternalLibrary&) = delete;
    ExternalLibrary& operator=(const ExternalLibrary&) = delete;

    /// Gives whether it is loaded. A failure is not remembered.
    bool load();
    void* handle() const { return loaded; }
    /// Null when the loaded library has no such procedure.
    void* find(const EntryPoint& entry) const;

private:
    std::string name;
    void* loaded = nullptr;
};

}  // namespace vss
