#pragma once

// Running other programs, and waiting for what they do.

#include <functional>
#include <string>
#include <string_view>

namespace test {

/// Whether the condition comes to hold within a minute. No events are handled meanwhile: see Ui::waitUntil.
bool eventually(const std::function<bool()>& holds);

/// Runs a command line in the folder, without a shell, and fails the test unless it succeeds.
void runIn(const std::string& folder, std::string_view commandLine);

}  // namespace test
