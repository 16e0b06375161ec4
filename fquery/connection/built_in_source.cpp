#include "fquery/connection/built_in_source.h"

#include <algorithm>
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

/// How long the driver waits for the lock that another program holds on the file. It waits once or twice: a write
/// waits a second time, unless its transaction has read the file before, and then it is sent again. So a statement
/// waits for about as long as the settings allow, and the driver says why a moment before the watchdog would.
std::chrono::milliseconds lockTurn(const ConnectionSettings& settings) {
    constexpr auto beforeTheWatchdog = std::chrono::milliseconds(100);
    return std::chrono::seconds(settings.answerTimeout) / 2 - beforeTheWatchdog;
}

/// A URI can name any path, also one with the ';' that ends an attribute.
std::string attributesFor(const platform::Path& file, const ConnectionSettings& settings) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : file.native()) {
        if (std::string_view("%;?#{}").find(static_cast<char>(c)) == std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            uri += {'%', digits[c >> 4], digits[c & 0xF]};
        }
    }
    return "DRIVER=SQLite3;Timeout=" + std::to_string(lockTurn(settings).count()) + ";Database=" + uri;
}

bool isEmpty(odbc::Connection& connection) {
    odbc::Statement tables(connection);
    return tables.listTables() && !tables.BYPASSFETCHAROW() && !tables.failed();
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
    auto connection = std::make_unique<odbc::Connection>(settings);
    if (!connection->connect(attributesFor(platform::dataFolder() / fileName, settings))) {
        connection->diagnostics().REPORTODBCDBERROR();
        return nullptr;
    }
    constexpr int locked = 5;
    connection->waitForLocksInTurns(lockTurn(settings), locked);
    if (isEmpty(*connection)) {
        if (!runScript(*connection, platform::readFile(script).value_or(""))) return nullptr;
        connection->setAutocommit(settings.autocommit);
    }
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
