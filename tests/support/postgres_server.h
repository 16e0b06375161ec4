#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Process;
}

namespace test {

/// A PostgreSQL server with a new cluster, which listens only on a socket in a private folder. Under root it runs as
/// "nobody". It does not outlive the test's process.
class PostgresServer {
public:
    /// Logs in without a password.
    static constexpr const char* trustedUser = "tester";

    /// `user` must give the password. Throws when the server does not come up.
    PostgresServer(std::string_view user, std::string_view password);
    ~PostgresServer();

    const std::string& socketFolder() const { return folder; }

    void start();
    /// As a power cut would.
    void stop();
    /// Stops every process of the server with SIGSTOP, as a network that drops without a word looks to its clients.
    /// The server goes on when it is thawed or stopped, and also when the test's process ends without that.
    void freeze();
    void thaw();

private:
    std::vector<std::string> commandFor(std::string_view program, const std::vector<std::string>& arguments) const;
    bool succeeds(std::string_view program, const std::vector<std::string>& arguments) const;

    std::string folder;
    std::unique_ptr<platform::Process> server;
    std::vector<int> frozen;
    std::unique_ptr<platform::Process> thawer;
};

}  // namespace test
