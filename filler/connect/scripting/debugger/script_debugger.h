#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/vsi_types.h"

namespace vireo {

class DebuggerFrame;

/// One procedure of a script that has stopped.
struct SCRIPTFRAMEINFO {
    VSSMODULE module;
    std::string procedure;
    /// In the module's text.
    int line;
};

/// Stops scripts at STOP statements and after steps for as long as its window is shown, and shows where they stand.
class SCRIPTDEBUGGER {
public:
    SCRIPTDEBUGGER();
    ~SCRIPTDEBUGGER();

    /// Shows the window. The next script stops at its first statement.
    void ACTIVATE();
    bool visibleP() const;

    /// Takes a run, whose last result is given, through its breaks to its end, and gives the result of that.
    static int HANDLEYIELD(int result);
    /// The answer to a request of the interpreter: a break at a STOP, a breakpoint or a step, if one is wanted.
    static int HANDLEYIELDTEST(bool breakWanted, int request);

private:
    /// Shows where the script stands, and keeps the user from the forms until it is to go on.
    void waitAtBreak();
    /// Outermost first.
    void show(const std::vector<SCRIPTFRAMEINFO>& frames);
    void goOn(std::optional<int> mode);
    void close();

    std::unique_ptr<DebuggerFrame> window;
    bool waiting = false;
};

/// Makes the debugger if there is none, and shows it.
void STARTUPDEBUGGER();
void KILLDEBUGGER();
bool ISDEBUGGERVISIBLE();

/// The value of a variable as a debugger shows it; for an object, its class.
std::string WRITEDEBUGVALUE(const VSSVARINFO& variable);

}  // namespace vireo
