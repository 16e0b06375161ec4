#pragma once

// An X server of a test's own, for the real program on a desktop.

#include <memory>
#include <string>
#include <vector>

#include "tests/support/programs.h"

namespace test {

/// On a display that no other uses, which any user of this machine may connect to. With a window manager, windows
/// come in frames and get the keyboard as on a user's desktop; without one, a window must take it itself.
class XServer {
public:
    enum class Manager { none, openbox };
    explicit XServer(Manager manager = Manager::none);
    /// A server that is killed leaves its lock and its socket behind.
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// Whether a window whose title matches the pattern shows.
    bool shows(const std::string& title) const;
    /// Whether the window with that title has the focus, so that keys go to it.
    bool focusIn(const std::string& title) const;
    /// Presses and releases a key in whichever window has the focus.
    void key(const std::string& name) const;

    /// As in ":3"; ":" when the server did not start.
    std::string display;

private:
    int run(const std::vector<std::string>& arguments) const;

    std::unique_ptr<Child> server;
    std::unique_ptr<Child> manager;
};

}  // namespace test
