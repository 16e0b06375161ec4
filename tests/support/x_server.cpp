#include "tests/support/x_server.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/system/process.h"

namespace test {

XServer::XServer(Manager wanted) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]),
                                                              "-nolisten", "tcp", "-screen", "0", "1024x768x24"});
    close(ends[1]);
    // The number of the display comes once the server takes connections; nothing, if it failed.
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    display.insert(0, ":");
    if (wanted == Manager::none || display == ":") return;
    // It runs the command once it manages the screen.
    const std::filesystem::path ready =
        std::filesystem::path(std::getenv("TMPDIR")) / ("window-manager-ready" + display);
    manager = std::make_unique<Child>(std::vector<std::string>{"env", "DISPLAY=" + display, "openbox", "--sm-disable",
                                                               "--startup", "touch '" + ready.native() + "'"});
    EXPECT_TRUE(eventually([&] { return std::filesystem::exists(ready) || !manager->running(); }));
    EXPECT_TRUE(manager->running());
}

XServer::~XServer() {
    if (manager) {
        kill(manager->id(), SIGTERM);
        manager->endingSignal();
    }
    kill(server->id(), SIGTERM);
    server->endingSignal();
}

bool XServer::shows(const std::string& title) const {
    return run({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}) == 0;
}

bool XServer::focusIn(const std::string& title) const {
    return run({"sh", "-c", R"sh(test "$(xdotool getwindowfocus getwindowname)" = "$0")sh", title}) == 0;
}

void XServer::key(const std::string& name) const {
    EXPECT_EQ(run({"xdotool", "key", name}), 0);
}

int XServer::run(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command = {"env", "DISPLAY=" + display};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return platform::Process(command).wait();
}

}  // namespace test
