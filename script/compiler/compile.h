#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vss {

class Module;

/// Gives the next character of a source text, and 0 at its end. Lines may end in CR, LF or both.
using SourceReader = std::function<char()>;

/// One compile error, as the host is told of it.
struct CompileReport {
    uint16_t id = 0;
    uint16_t line = 0;
    std::string text;
    std::string includeName;  ///< Empty for an error in the module's own source.
};

/// What a compilation reads from and reports to.
struct CompileSource {
    SourceReader read;
    /// Opens the file of a %INCLUDE directive; an empty reader when it cannot.
    std::function<SourceReader(std::string_view name)> openInclude;
    /// Receives each error; answering true ends the compilation.
    std::function<bool(const CompileReport&)> report;
    /// Modules of the session that the source sees as if it began with a USE of each.
    std::vector<std::string> useList;
};

/// Compiles the source into the module, whose compile flags are set, and runs the module-level statements as it
/// meets them. When errors were reported it raises VSI_COMPILE_FAILED.
void CompCompile(Module& module, const CompileSource& source);

}  // namespace vss
