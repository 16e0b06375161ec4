#pragma once

#include <cstdint>
#include <vector>

namespace vss {

class Module;

struct Breakpoint {
    Module* module;
    /// Of the statement marker in the module's code.
    uint16_t position;
    uint16_t line;
    uint16_t id;
    bool enabled;
};

class Breakpoints {
public:
    /// Gives a result code. The marker in the code becomes a break marker.
    int set(uint16_t id, Module& module, uint16_t line, bool orLater);
    void clear(const Breakpoint& breakpoint);
    void forget(const Module& module);

    bool empty() const { return list.empty(); }
    /// Both give null when there is none.
    Breakpoint* find(uint16_t id);
    Breakpoint* find(const Module& module, uint16_t line);
    bool stopsAt(const Module& module, uint16_t position) const;
    /// The module's code as it is without them.
    std::vector<uint8_t> plainCode(const Module& module) const;

private:
    std::vector<Breakpoint> list;
};

}  // namespace vss
