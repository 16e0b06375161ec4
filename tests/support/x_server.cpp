#include "tests/support/x_server.h"

#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/system/process.h"

namespace test {

/// Numbers that other X servers of this machine leave alone: a desktop's and xvfb-run's lie below them. Servers that
/// chose for themselves would all take the lowest free numbers, which the servers of tests that end free again all the
/// time, and a test could then be given the number of a server that is on its way out.
constexpr int firstDisplayOfTests = 1000;
constexpr int displaysOfTests = 50'000;
constexpr int displayAttempts = 20;

namespace {

/// Whether a client of a user other than the test's is answered on the display.
bool answersOtherUsers(const std::string& display) {
    return platform::Process({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "env",
                              "DISPLAY=" + display, "sh", "-c", "xdotool getdisplaygeometry >/dev/null"})
               .wait() == 0;
}

}  // namespace

XServer::XServer(Manager wanted) {
    const int first = firstDisplayOfTests + static_cast<int>(getpid() % displaysOfTests);
    for (int attempt = 0; attempt < displayAttempts && display.empty(); ++attempt) {
        const std::string number = std::to_string(first + attempt);
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        server = std::make_unique<Child>(std::vector<std::string>{"Xvfb", ":" + number, "-displayfd",
                                                                  std::to_string(ends[1]), "-nolisten", "tcp",
                                                                  "-screen", "0", "1024x768x24"});
        close(ends[1]);
        // The number comes once the server takes connections; nothing, if another server has the display.
        std::string reported;
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) reported += digit;
        close(ends[0]);
        // The display counts as this server's once a client of another user has been answered on it.
        const auto answered = [&] { return !server->running() || answersOtherUsers(":" + reported); };
        if (!reported.empty() && eventually(answered) && server->running()) display = reported;
    }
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
