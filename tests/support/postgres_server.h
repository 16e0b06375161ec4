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

private:
    std::vector<std::string> commandFor(std::string_view program, const std::vector<std::string>& arguments) const;
    bool succeeds(std::string_view program, const std::vector<std::string>& arguments) const;

    std::string folder;
    std::unique_ptr<platform::Process> server;
};

}  // namespace test
