#pragma once

#include <span>
#include <string>

namespace vireo {

/// What a start of the program was asked to do.
struct CommandLine {
    /// Started as a server for a container, with its window hidden.
    bool embedded = false;
    /// The file to open, in the system's own bytes; empty for none.
    std::string fileName;
    /// All the arguments with blanks between them, likewise.
    std::string whole;
};

/// Reads the arguments that follow the program's name. "/Embedding" and "/F", also with a minus sign and in any case,
/// are switches where they come first; all that follows is one file name.
CommandLine parseCommandLine(std::span<const std::string> arguments);

}  // namespace vireo
