#pragma once

#include <memory>
#include <span>
#include <string>

#include "filler/shell/app/command_line.h"

namespace vireo {

class Frame;

/// Runs the filler until the user leaves it, or hands the arguments to one that runs already. Gives the exit status.
int WINMAIN(std::span<const std::string> arguments);

/// The filler from its start to its end. There is one at a time, and an event loop has to drive it.
class Instance {
public:
    /// Reads the settings and makes the frame, still hidden.
    Instance();
    /// Closes the forms that are left, without a question, and shuts everything down.
    ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    /// Shows the frame and sets about what the command line asks. False, after a message, when that cannot be done.
    bool INITINSTANCE(const CommandLine& commandLine);

    Frame& frame() const { return *mainWindow; }

private:
    std::unique_ptr<Frame> mainWindow;
};

}  // namespace vireo
