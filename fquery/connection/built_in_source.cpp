#include "fquery/connection/built_in_source.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "fquery/connection/connections.h"
#include "fquery/odbc/connection.h"
#include "fquery/odbc/statement.h"
#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace vireo {
namespace {

std::optional<BuiltInSource> builtIn;

using Clock = std::chrono::steady_clock;

/// How long the driver waits at a time for the lock that another program holds on the file: once for the connection
/// and for a read, twice for a write that its transaction has not read before. A statement so refused is sent again
/// while the settings' time allows, so a short turn ends the wait close to that time.
constexpr std::chrono::milliseconds lockTurn(250);
/// The longest that one send waits.
constexpr auto longestSend = 2 * lockTurn;
/// So that the message is up by the time that the settings say.
constexpr std::chrono::milliseconds toShowTheMessage(100);
constexpr int lockedCode = 5;

/// A URI can name any path, also one with the ';' that ends an attribute.
std::string attributesFor(const platform::Path& file) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.native()) {
        if (std::string_view("%;?#{}").find(static_cast<char>(c)) == std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            uri += {'%', digits[c >> 4], digits[c & 0xF]};
        }
    }
    return "DRIVER=SQLite3;Timeout=" + std::to_string(lockTurn.count()) + ";Database=" + uri;
}

/// Whether the file has no tables yet. Unlike the driver's list of tables, which is empty while another program holds
/// the file, a count is refused then. A file that another program writes to is not new, and is left as it is.
bool isEmpty(odbc::Connection& connection) {
    odbc::Statement count(connection);
    if (count.execute("SELECT COUNT(*) FROM sqlite_master") && count.BYPASSFETCHAROW()) return count.read(1) == "0";
    if (connection.refusedForLock()) count.keepFailureQuiet();
    return false;
}

/// All of the script takes effect, or nothing.
bool runScript(odbc::Connection& connection, std::string_view script) {
    constexpr std::string_view separator = ";\n";
    connection.setAutocommit(false);
    for (size_t end = 0; (end = script.find(separator)) != std::string_view::npos;) {
        if (!odbc::Statement(connection).execute(std::string(script.substr(0, end)))) return false;
        script.remove_prefix(end + separator.size());
    }
    if (connection.complete(Completion::commit)) return true;
    connection.diagnostics().REPORTODBCDBERROR();
    return false;
}

}  // namespace

std::unique_ptr<odbc::Connection> BuiltInSource::connect(const ConnectionSettings& settings) const {
    const Clock::time_point start = Clock::now();
    auto connection = std::make_unique<odbc::Connection>(settings);
    if (!connection->connect(attributesFor(platform::dataFolder() / fileName))) {
        connection->diagnostics().REPORTODBCDBERROR();
        return nullptr;
    }
    // Connecting is a part of what the user is doing, which waits for the lock as long as the settings say in all.
    // The check of the file leaves the time of one whole send to the statement that follows it.
    const Clock::time_point waitsEnd = start + connection->answerTime() - toShowTheMessage;
    connection->waitForLocksInTurns(lockTurn, lockedCode);
    connection->waitForLocksUntil(waitsEnd - longestSend);
    if (isEmpty(*connection)) {
        if (!runScript(*connection, platform::readFile(script).value_or(""))) return nullptr;
        connection->setAutocommit(settings.autocommit);
    }
    // The statement that follows has what is left of the time.
    if (connection->refusedForLock()) connection->waitForLocksUntil(waitsEnd);
    return connection;
}

void setBuiltInSource(BuiltInSource source) {
    builtIn = std::move(source);
}

const BuiltInSource* findBuiltInSource(std::string_view dataSource) {
    const auto isWanted = [=](std::string_view name) { return platform::equalsIgnoringCase(name, dataSource); };
    if (!builtIn || !isWanted(builtIn->name)) return nullptr;
    const std::vector<std::string> configured = GETDATASOURCES();
    return std::any_of(configured.begin(), configured.end(), isWanted) ? nullptr : &*builtIn;
}

}  // namespace vireo
