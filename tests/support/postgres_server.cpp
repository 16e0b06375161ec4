/*
 * Makes a throwaway PostgreSQL cluster in a folder under /tmp and runs a server on it that tests
 * can stop, start again, freeze and thaw. The constructor makes the folder, the cluster and its
 * login rules, starts the server and then adds the user, each step needing the one before. The
 * server and its helper programs are launched through the same command prefix, which sets the user
 * and the log. Freezing remembers the stopped process ids until thaw, which stop also calls.
 */
#include "tests/support/postgres_server.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <pwd.h>
#include <unistd.h>

#include "platform/system/process.h"
#include "tests/support/programs.h"

namespace test {
namespace {

namespace fs = std::filesystem;

/// Debian keeps the server's programs off the PATH, in a folder for each version.
fs::path programFolder() {
    fs::path newest;
    for (const fs::directory_entry& version : fs::directory_iterator("/usr/lib/postgresql")) {
        if (fs::exists(version.path() / "bin/postgres")) newest = std::max(newest, version.path());
    }
    return newest / "bin";
}

/// Null when the tests run as a user whom the server accepts.
const passwd* standIn() {
    return geteuid() == 0 ? getpwnam("nobody") : nullptr;
}

/// The postmaster and the processes that it has started.
std::vector<int> familyOf(int postmaster) {
    std::vector<int> family = {postmaster};
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        // An entry without a readable stat file, such as a process that has just ended, is passed
        // over.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        // "pid (name) state ppid ...", where the name may hold anything.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state;
        int parent = 0;
        // The parent's id decides, so direct children of the postmaster are found but not their
        // own children.
        if (rest >> state >> parent && parent == postmaster) family.push_back(std::stoi(entry.path().filename()));
    }
    return family;
}

void require(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("PostgreSQL: cannot ") + what);
}

}  // namespace

PostgresServer::PostgresServer(std::string_view user, std::string_view password) : folder("/tmp/vireo-pg-XXXXXX") {
    // The test's own temporary folder is closed to the stand-in, and too long a path for a socket.
    require(mkdtemp(folder.data()), "make a folder");
    if (const passwd* owner = standIn()) require(chown(folder.c_str(), owner->pw_uid, owner->pw_gid) == 0, "hand over");
    require(succeeds("initdb", {"-D", folder + "/data", "-U", trustedUser, "-E", "UTF8", "--no-locale", "--no-sync",
                                "--wal-segsize=1", "-A", "trust"}),
            "make a cluster");
    // Replaces the rules from initdb before the first start. The first line that matches counts,
    // so the trusted user must stand before the line that asks all others for a password.
    std::ofstream(folder + "/data/pg_hba.conf")
        << "local all " << trustedUser << " trust\nlocal all all scram-sha-256\n";
    start();
    const std::string role = "CREATE USER " + std::string(user) + " SUPERUSER PASSWORD '" + std::string(password) + "'";
    require(succeeds("psql", {"-X", "-h", folder, "-U", trustedUser, "-d", "postgres", "-c", role}), "add a user");
}

PostgresServer::~PostgresServer() {
    // The server must be gone before its folder is removed.
    stop();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

void PostgresServer::start() {
    server = std::make_unique<platform::Process>(
        commandFor("postgres", {"-D", folder + "/data", "-k", folder, "-h", "", "-F", "-B", "4MB"}),
        platform::Path(folder));
    const bool ready = eventually([&] {
        // A server that has already ended throws here at once instead of using up the minute.
        require(server->started() && !server->poll(), "start the server");
        return succeeds("pg_isready", {"-h", folder, "-U", trustedUser, "-d", "postgres"});
    });
    require(ready, "reach the server");
}

void PostgresServer::freeze() {
    require(server && frozen.empty(), "freeze a server that is not running");
    frozen = familyOf(server->id());
    // Should the test's process end first, the server takes its death signal once it goes on.
    std::vector<std::string> command = {
        "sh", "-c", "while kill -0 $0; do sleep 0.2; done 2>/dev/null; kill -CONT \"$@\"", std::to_string(getpid())};
    for (const int id : frozen) command.push_back(std::to_string(id));
    // Started before the first SIGSTOP, so that the processes are at no moment frozen without
    // something to wake them.
    thawer = std::make_unique<platform::Process>(command);
    for (const int id : frozen) kill(id, SIGSTOP);
}

void PostgresServer::thaw() {
    // The list is emptied as it is read, so thawing twice, or with nothing frozen, does no harm.
    for (const int id : std::exchange(frozen, {})) kill(id, SIGCONT);
    if (thawer) thawer->kill();
    thawer.reset();
}

void PostgresServer::stop() {
    // A process stopped by SIGSTOP would not act on SIGQUIT until it goes on, and the wait below
    // would hang.
    thaw();
    if (server && server->started() && !server->poll()) {
        // SIGQUIT makes PostgreSQL quit without a checkpoint, so the next start has to recover
        // from its log.
        kill(server->id(), SIGQUIT);
        server->wait();
    }
    server.reset();
}

std::vector<std::string> PostgresServer::commandFor(std::string_view program,
                                                    const std::vector<std::string>& arguments) const {
    // setpriv and the shell each replace themselves with the next program, so the process id is
    // the server's own. familyOf and the signal in stop depend on that.
    std::vector<std::string> command = {"setpriv", "--pdeathsig=QUIT"};
    if (const passwd* owner = standIn()) {
        command.insert(command.end(), {"--reuid=" + std::to_string(owner->pw_uid),
                                       "--regid=" + std::to_string(owner->pw_gid), "--clear-groups"});
    }
    // The second "sh" fills $0, which leaves the program and its arguments as "$@".
    command.insert(command.end(), {"sh", "-c", R"(exec "$@" >>log 2>&1)", "sh", programFolder() / program});
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

bool PostgresServer::succeeds(std::string_view program, const std::vector<std::string>& arguments) const {
    platform::Process process(commandFor(program, arguments), platform::Path(folder));
    return process.started() && process.wait() == 0;
}

}  // namespace test
