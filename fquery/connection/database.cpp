/*
 * Connects to a data source, runs statements and ends transactions on it, and drops the connection
 * once it is lost. `CONNECT` tries a built-in source first, then a plain login with the known
 * properties, and then a dialogue between the driver and the user. Statements and transactions
 * check for a connection before they start and look afterwards whether it was lost, so
 * `connection` may be null after any of them. A time-out also sets `silent`, which holds back
 * further attempts until the main window gets to a posted call.
 */
#include "fquery/connection/database.h"

#include <limits>

#include "fcore/object/core/scoped.h"
#include "fcore/object/settings/private_ini.h"
#include "fquery/browse/browse_connect.h"
#include "fquery/connection/built_in_source.h"
#include "fquery/connection/fetched_values.h"
#include "fquery/library/library.h"
#include "fquery/library/messages.h"
#include "fquery/odbc/connection.h"
#include "fquery/odbc/statement.h"
#include "platform/gui/window.h"
#include "platform/system/code_page.h"

namespace vireo {
namespace {

uint32_t _NEXTDATABASEID = 0;

/// In seconds, from the program's settings. Every wait ends, so a value that is not above 0 gives the default.
uint16_t answerTimeout() {
    constexpr int longest = std::numeric_limits<uint16_t>::max();
    // A setting of 0 gives the default of 15 seconds. One of 100000 is cut to 65535, since the
    // cast alone would wrap it to a much shorter time.
    const int seconds = ReadFromPrivateIni("DatabaseTimeout", ConnectionSettings().answerTimeout);
    return seconds > 0 ? static_cast<uint16_t>(std::min(seconds, longest)) : ConnectionSettings().answerTimeout;
}

/// Rather than ask for a login, which would not help.
void reportSilentServer(std::string_view dataSource, const ConnectionSettings& settings) {
    const uint16_t limit = settings.loginTimeout > 0 ? settings.loginTimeout : settings.answerTimeout;
    DBDLLERRORMESSAGE(DatabaseText::serverSilent, {dataSource, limit});
}

bool connectWith(odbc::Connection& connection, std::string_view dataSource, const ConnectionProperties& properties) {
    const auto sent = [&](std::string_view name) {
        const std::optional<std::string> value = GETPROP(name, properties);
        return value ? std::optional(platform::toUtf8(*value)) : std::nullopt;
    };
    return connection.connect(platform::toUtf8(dataSource), sent(userProperty), sent(passwordProperty));
}

/// Browses a real driver. For one that cannot be browsed it asks for what a plain connect takes.
class DriverDialogue {
public:
    DriverDialogue(odbc::Connection& attempt, std::string_view source) : connection(attempt), dataSource(source) {}

    BrowseReply operator()(const ConnectionProperties& attributes) {
        std::string answer;
        switch (send(attributes, answer)) {
        case odbc::BrowseStatus::connected: return {.connected = true};
        case odbc::BrowseStatus::needsData: return {.request = platform::fromUtf8(answer)};
        // From here on `send` makes a plain connect with the user's answers instead of browsing.
        case odbc::BrowseStatus::notSupported: standingIn = true; return {.request = "UID:Login ID=?;PWD:Password=?"};
        case odbc::BrowseStatus::failed: break;
        }
        if (connection.timedOut()) {
            serverSilent = true;
        } else {
            connection.diagnostics().REPORTODBCDBERROR({}, LOADDRCSTRING(DatabaseText::browseConnect));
        }
        return {};
    }

    /// The user has not been told yet.
    bool serverSilent = false;

private:
    odbc::BrowseStatus send(const ConnectionProperties& attributes, std::string& answer) {
        const ConnectingCursor wait;
        if (!standingIn) return connection.browse(platform::toUtf8(CREATEBROWSESTRING(attributes)), answer);
        return connectWith(connection, dataSource, attributes) ? odbc::BrowseStatus::connected
                                                               : odbc::BrowseStatus::failed;
    }

    odbc::Connection& connection;
    std::string_view dataSource;
    bool standingIn = false;
};

Ref<DBRECORD> FETCHAROW(odbc::Statement& statement, const std::vector<ResultColumn>& columns) {
    if (!statement.BYPASSFETCHAROW()) return nullptr;
    std::vector<StoredCell> cells;
    for (const ResultColumn& column : columns) {
        // Columns are numbered from 1, and the cells read so far give the number: with two stored,
        // the third is next.
        const int number = static_cast<int>(cells.size()) + 1;
        cells.push_back(fetchedCell(statement.read(number, isBinaryType(column.sqlType)), column.sqlType));
    }
    return makeRef<DBRECORD>(std::move(cells));
}

SqlResult run(odbc::Connection& connection, const SqlStatement& sql, bool isQuery, int64_t rowLimit) {
    odbc::Statement statement(connection);
    if (!isQuery) statement.mayChangeData();
    if (!statement.execute(sql)) return {};

    SqlResult result{.failed = false};
    if (isQuery) {
        result.columns = statement.describeColumns();
        // Fetching stops at the limit without asking for one more row. `allRows` is -1, which no
        // size equals, so it reads to the end; a limit of 0 gives the columns alone.
        while (!result.columns.empty() && std::ssize(result.records) != rowLimit) {
            Ref<DBRECORD> record = FETCHAROW(statement, result.columns);
            if (!record) break;
            result.records.push_back(std::move(record));
        }
    } else {
        result.rowCount = statement.rowCount();
    }
    // A missing record can mean the end of the rows or a failed fetch, and only this check tells
    // them apart. A failure drops the rows read so far, so that they do not pass for the whole
    // result.
    if (statement.failed()) return {};
    return result;
}

}  // namespace

DatabaseType GETDATABASETYPEFROMNAME(std::string_view name) {
    return name == "DDE" ? DatabaseType::dde : DatabaseType::odbc;
}

// `properties` is declared before `requested`, so it copies `given` before the other moves from
// it. With the declarations swapped, it would copy what the move has left.
DATABASE::DATABASE(std::string_view sourceName, DatabaseType kind, ConnectionProperties given)
    : dataSource(sourceName),
      databaseType(kind == DatabaseType::dde ? kind : DatabaseType::odbc),
      connectionId(_NEXTDATABASEID++),
      properties(given),
      requested(std::move(given)) {}

DATABASE::~DATABASE() {
    disconnect();
}

bool DATABASE::serves(std::string_view sourceName, DatabaseType kind, const ConnectionProperties& wanted) const {
    if (kind != databaseType || !platform::equalsIgnoringCase(sourceName, dataSource)) return false;
    // A template goes on asking with its own properties after the user has completed them.
    const ConnectionProperties opened = openedProperties(wanted, dataSource);
    // Passwords may be sealed, so both sides are opened before they are compared. If a caller gave
    // only a UID and the user has since saved a DATABASE too, the UID alone still matches through
    // `requested`.
    return sameProperties(opened, openedProperties(properties, dataSource)) ||
           sameProperties(opened, openedProperties(requested, dataSource));
}

bool DATABASE::CONNECT() {
    // While the login dialog is up, painting a list may ask for the same connection.
    if (connected() || connecting || silent || databaseType != DatabaseType::odbc || dataSource.empty()) {
        return connected();
    }
    const Scoped once(connecting, true);
    const ConnectingCursor wait;
    // This has to come before `logIn`, which hands the settings to the new connection.
    // `SETCONNECTPROPS` may have replaced the value since the last time.
    settings.answerTimeout = answerTimeout();
    connection = logIn();
    if (connection) readDriverLimits();
    return connected();
}

std::unique_ptr<odbc::Connection> DATABASE::logIn() {
    if (const BuiltInSource* source = findBuiltInSource(dataSource)) return source->connect(settings);

    auto attempt = std::make_unique<odbc::Connection>(settings);
    if (!*attempt) return nullptr;
    if (connectWith(*attempt, dataSource, openedProperties(properties, dataSource))) return attempt;
    if (attempt->gaveUp()) return nullptr;
    if (attempt->timedOut()) {
        reportSilentServer(dataSource, settings);
        fallSilent();
        return nullptr;
    }

    attempt = std::make_unique<odbc::Connection>(settings);
    return BROWSECONNECT(*attempt) ? std::move(attempt) : nullptr;
}

bool DATABASE::BROWSECONNECT(odbc::Connection& attempt) {
    DriverDialogue driver(attempt, dataSource);
    // `std::ref` makes the dialogue run on this very `driver`. A copy inside the `std::function`
    // would set its own `serverSilent`, and the check below would miss it.
    const std::optional<ConnectionProperties> saved =
        browseConnect(dataSource, openedProperties(properties, dataSource), std::ref(driver));
    if (saved) properties = sealedProperties(*saved, dataSource);
    if (driver.serverSilent) {
        reportSilentServer(dataSource, settings);
        fallSilent();
    }
    // An empty set of properties still means connected, with nothing to save; only the absence of
    // a set means that there is no connection.
    return saved.has_value();
}

void DATABASE::readDriverLimits() {
    using odbc::Info;
    const std::pair<Info, int16_t*> items[] = {
        {Info::apiConformance, &limits.apiConformance},
        {Info::sagConformance, &limits.sagConformance},
        {Info::sqlConformance, &limits.sqlConformance},
        {Info::maximumColumnNameLength, &limits.maximumColumnNameLength},
        {Info::maximumTableNameLength, &limits.maximumTableNameLength},
    };
    // An item that the driver does not answer keeps the value it had.
    for (const auto& [item, limit] : items) *limit = connection->number(item).value_or(*limit);
}

void DATABASE::disconnect() {
    if (connection && !settings.autocommit) TRANSACTION(Completion::commit);
    // The commit may have dropped a lost connection already, and then this does nothing.
    connection.reset();
}

bool DATABASE::requireConnection() const {
    // The user has been told why.
    if (silent) return false;
    if (!connection) DBDLLERRORMESSAGE(DatabaseText::notConnected);
    return connected();
}

void DATABASE::forgetLostConnection() {
    // The time-out is looked at first, while the connection is still there to tell of it.
    if (connection && connection->timedOut()) fallSilent();
    if (connection && connection->lost()) connection.reset();
}

void DATABASE::fallSilent() {
    platform::Window* frame = windowAccessors()._DBMAINWND;
    // Without a main window nothing could end the silence, so it does not begin. While it lasts,
    // one posted call is enough.
    if (silent || !frame) return;
    silent = true;
    // The call waits until the window handles its messages, and its reference keeps this object
    // alive until then.
    frame->post([database = Ref<DATABASE>(this)] { database->silent = false; });
}

SqlResult DATABASE::EXECUTEODBCSQL(const SqlStatement& sql, bool isQuery, int64_t rowLimit) {
    if (!requireConnection()) return {};
    SqlResult result = run(*connection, sql, isQuery, rowLimit);
    // The statement in `run` is gone by now, so it does not outlive a connection that is dropped
    // here.
    forgetLostConnection();
    return result;
}

SqlResult DATABASE::EXECUTESQL(const SqlStatement& sql, bool isQuery, int64_t rowLimit) {
    return EXECUTEODBCSQL(sql, isQuery, databaseType == DatabaseType::odbc ? rowLimit : allRows);
}

bool DATABASE::beginTransaction() {
    if (!requireConnection()) return false;
    // Autocommit stays off until `TRANSACTION` puts the setting back.
    if (connection->setAutocommit(false)) return true;
    // The diagnostics belong to the connection, so they are shown before it may be dropped.
    connection->diagnostics().REPORTODBCDBERROR();
    forgetLostConnection();
    return false;
}

bool DATABASE::TRANSACTION(Completion completion) {
    // What was pending on a lost connection has been rolled back by the server.
    if (completion == Completion::commit ? !requireConnection() : !connected()) return false;

    std::optional<odbc::Diagnostics> failure;
    bool late = false;
    commitUnanswered = false;
    if (!connection->complete(completion)) {
        // Copied, as the rollback below uses the same connection and the message is shown only
        // after it.
        failure = connection->diagnostics();
        connection->notice(*failure);
        late = connection->timedOut();
        // A server that goes on commits all the same.
        commitUnanswered = completion == Completion::commit && connection->endedUnanswered();
        failure->mayStillRun = commitUnanswered;
        // Returning to autocommit must not commit it after all.
        connection->complete(Completion::rollBack);
    }
    // After a success too, since this is what ends the state that `beginTransaction` set up.
    connection->setAutocommit(settings.autocommit);
    // The message comes after the rollback, so that a user who takes time to read it does not hold
    // that up.
    if (failure) failure->REPORTODBCDBERROR(completion == Completion::commit ? "COMMIT" : "ROLLBACK");
    if (late) fallSilent();
    forgetLostConnection();
    return !failure;
}

void DATABASE::rollBackOrLetGo() {
    // `TRANSACTION` may have dropped the connection itself, which leaves nothing to end. Otherwise
    // a refused rollback gets here, and the next `CONNECT` has to log in anew.
    if (TRANSACTION(Completion::rollBack) || !connection) return;
    connection->end();
    connection.reset();
}

}  // namespace vireo
