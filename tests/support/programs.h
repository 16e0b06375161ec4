#pragma once

// Running other programs, and waiting for what they do.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Whether the condition comes to hold within a minute. No events are handled meanwhile: see Ui::waitUntil.
bool eventually(const std::function<bool()>& holds);

/// Runs a command line in the folder, without a shell, and fails the test unless it succeeds.
void runIn(const std::string& folder, std::string_view commandLine);

/// A program started without a shell, and what ended it: platform::Process cannot tell an exit with 143 from a
/// SIGTERM. It starts with the default action for every signal, whatever the test runner ignores. One that still runs
/// when this object goes is killed.
class Child {
public:
    explicit Child(std::vector<std::string> arguments);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    int id() const { return pid; }
    bool running();
    /// The signal that ended the program, or 0 when it exited by itself or did not end within a minute.
    int endingSignal();

private:
    int pid = 0;
    std::optional<int> status;
};

}  // namespace test
