#pragma once

// The driver manager's connections. This folder alone includes its headers. Texts are UTF-8, except in diagnostics.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fquery/connection/database.h"
#include "fquery/library/messages.h"
#include "fquery/odbc/threads.h"
#include "fquery/odbc/watchdog.h"
#include "platform/system/sockets.h"

namespace vireo::odbc {

/// The error records of a call.
struct Diagnostics {
    /// Drains those that are pending on the last of the handles that is not null.
    static Diagnostics take(void* connection, void* statement = nullptr);

    /// Whether the state of any record starts so.
    bool hasState(std::string_view prefix) const;
    /// Shows the messages, followed by the statement, in the error box; with `mayStillRun` also that the server may
    /// carry it out yet.
    void REPORTODBCDBERROR(std::string_view sql = {}, std::string_view caption = {}) const;
    /// The same for the records before the first of `stopState`. One of `state` has the `plainer` text shown in place
    /// of all that. False, with nothing shown, when there are no such records.
    bool EXTREPORTODBCDBERROR(std::string_view sql, std::string_view state, DatabaseText plainer,
                              std::string_view stopState) const;

    struct Record {
        std::string state;
        /// In the code page.
        std::string message;
    };
    std::vector<Record> records;
    /// The call was ended without the server's answer, and the server may still carry out the statement.
    bool mayStillRun = false;
};

/// What can be asked of a driver.
enum class Info : uint16_t {
    apiConformance = 9,
    sagConformance = 12,
    serverName = 13,
    sqlConformance = 15,
    databaseName = 16,
    dbmsName = 17,
    dbmsVersion = 18,
    nameQuote = 29,
    maximumColumnNameLength = 30,
    maximumTableNameLength = 35,
    outerJoins = 38,
    userName = 47,
};

enum class BrowseStatus { connected, needsData, failed, notSupported };

/// A connection handle, which disconnects when it goes. Nothing here shows an error: see `diagnostics`.
///
/// No call that waits for the server waits longer than the settings allow. One that would is ended by the watchdog
/// (watchdog.h): it asks the driver to cancel the statement, so that a server that still answers stops it, and then
/// shuts the connection's sockets, which loses the connection; a driver that reaches its data without any is only
/// asked to cancel. The cancel runs on a thread of its own, since the driver waits for the server to take note of it,
/// and a server that does not answer never does. The user may give up on a call before that, where `Waiting` lets them
/// (threads.h): the statement is cancelled in the same way, and the sockets are shut only when the call has not
/// returned a moment later, so that a server that answers keeps the connection.
class Connection {
public:
    explicit Connection(const ConnectionSettings& settings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// False when the driver manager gave no handle.
    explicit operator bool() const { return connection != nullptr; }
    void* handle() const { return connection; }
    /// The records of the last failure, or the plain words for one that came of waiting too long.
    Diagnostics diagnostics() const;
    /// Says that the database did not answer in time.
    Diagnostics noAnswer() const;

    /// Runs a call on the connection or one of its `statement`s, which may wait for the server. One that starts work
    /// there, such as a statement, the user may also give up on (threads.h). One that reads what came of it, such as a
    /// row, only the limit ends: most drivers hold the rows by then, and running each such call apart would cost more
    /// than the call.
    template <class Call>
    int bounded(void* statement, Call call, bool startsWork = true) {
        const Watch watch(answerLimit, [this, statement] { endInTime(statement); });
        abandoned = forced = false;
        const int result = startsWork ? runWaiting(DriverCall(call), endingOf(statement), abandoned) : call();
        silent = watch.expired();
        abandoned = abandoned && !silent;
        unanswered = (silent || forced) && !sockets.empty();
        if (unanswered) serverGone = true;
        return result;
    }
    /// Whether the last call that could wait for the server gave up waiting, or the driver did.
    bool timedOut() const { return silent; }
    /// Whether the user gave up on the last call that could wait for the server, before its time was up. Its failure
    /// is no news to them.
    bool gaveUp() const { return abandoned; }
    /// Whether that call had to be ended without the server's word that it stopped the statement: a server that goes
    /// on later may still carry it out. A driver that reaches its data without a server has returned by itself.
    bool endedUnconfirmed() const { return abandoned && forced && !sockets.empty(); }
    /// Whether that call was ended without the server's answer, by the time limit or by the user: the server may
    /// still carry out what it was asked, once it goes on.
    bool endedUnanswered() const { return unanswered; }
    /// Whether a statement outside a transaction is committed as it runs.
    bool autocommits() const { return autocommitting; }
    /// How long a call may wait for the server.
    std::chrono::seconds answerTime() const { return answerLimit; }
    /// How long the server may take to begin answering a statement. Drivers that honour it end the statement
    /// themselves, a moment before the watchdog would.
    std::chrono::seconds statementTimeout() const;

    bool connect(std::string dataSource, std::optional<std::string> user, std::optional<std::string> password);
    /// By a connection string that names a driver.
    bool connect(std::string attributes);
    BrowseStatus browse(std::string request, std::string& answer);

    std::optional<int16_t> number(Info item) const;
    std::optional<std::string> text(Info item) const;
    char nameQuote() const;

    bool setAutocommit(bool on);
    bool complete(Completion completion);

    /// For a driver that waits by itself for the lock that another program holds, a turn at a time, and then refuses
    /// the statement with that native code: a statement so refused is sent again while there is time for another
    /// send, so that it waits for the settings' time from its first send at most.
    void waitForLocksInTurns(std::chrono::milliseconds turn, int lockedCode);
    /// Has the statements that follow, and begin before then, wait for the lock until then at most, as one step of
    /// the user's, which began before them: until one of them is no longer refused for the lock, or is refused for the
    /// last time.
    void waitForLocksUntil(std::chrono::steady_clock::time_point end);
    /// Whether the statement's last call is to be made again. It took `waited`, and the first was made at `first`.
    bool sendAgain(void* statement, int result, std::chrono::steady_clock::duration waited,
                   std::chrono::steady_clock::time_point first);
    /// Whether the last statement was refused for the lock, for the last time.
    bool refusedForLock() const { return lockRefusal; }

    /// Takes note of a failure, which may mean that the server has gone.
    void notice(const Diagnostics& failure);
    bool lost() const { return serverGone; }
    /// Loses the connection at once, as a time-out does, so that the server rolls back what it holds.
    void end();

    /// Frees a handle of one of its statements, once no cancel of it runs any longer.
    void freeStatement(void* statement);

private:
    /// Also finds the sockets that the connection uses.
    bool connecting(const std::function<int()>& call);
    /// Those of the sockets that lead to the server that the driver says it has reached. All of them when it names
    /// none, or none of them leads there, since a connection whose sockets are unknown could not be ended in time.
    std::vector<platform::SocketId> ofServer(std::vector<platform::SocketId> found) const;
    /// A cancel that runs on a thread of its own, and what waits for it to return.
    struct Cancel;
    /// Has the driver ask the server to stop the statement, without waiting for it. False when that cannot be asked
    /// now: there is no thread, or the last cancel has not returned yet.
    bool askToCancel(void* statement);
    /// Whether the last cancel has returned, after up to that long.
    bool cancelReturned(std::chrono::milliseconds wait);
    /// Hands the work to the thread of the last cancel, to be done once that has returned. False when it has, and
    /// the work is the caller's.
    bool afterCancel(std::function<void()> work);
    /// Makes the driver return from the call at once: shuts the sockets that lead to the server, or, where there are
    /// none, cancels the statement here unless that has been asked already.
    void stop(void* statement, bool asked);
    /// On the watchdog's thread when the limit is reached.
    void endInTime(void* statement);
    /// When the user gives up.
    Ending endingOf(void* statement);

    void* connection = nullptr;
    bool serverGone = false;
    bool silent = false;
    bool abandoned = false;
    bool unanswered = false;
    bool autocommitting = true;
    /// Whether the user gave up on the last call, and it had to be ended without the server.
    bool forced = false;
    /// The last cancel, kept by its thread too. Also the watchdog's thread makes one.
    std::mutex cancelLock;
    std::shared_ptr<Cancel> cancelling;
    std::chrono::seconds loginLimit, answerLimit;
    std::optional<std::pair<std::chrono::milliseconds, int>> lockTurns;
    std::optional<std::chrono::steady_clock::time_point> lockWaitsEnd;
    bool lockRefusal = false;
    std::vector<platform::SocketId> sockets;
};

std::vector<std::string> dataSourceNames();
/// Does nothing while a connection lives.
void freeEnvironment();

}  // namespace vireo::odbc
