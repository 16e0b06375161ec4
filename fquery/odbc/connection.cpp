#include "fquery/odbc/connection.h"

#include <algorithm>
#include <condition_variable>
#include <iterator>

#include "fcore/object/strings/text.h"
#include "fquery/odbc/calls.h"
#include "platform/system/code_page.h"

namespace vireo::odbc {
namespace {

using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

SQLHENV _GLOBALHENV = SQL_NULL_HENV;

/// Those with which a driver or a server gives up waiting.
constexpr std::string_view timeoutStates[] = {"HYT00", "HYT01", "S1T00", "57014"};
constexpr std::string_view noAnswerState = "HYT00";
/// So that the message of a statement that waited for a lock is up by the time that the settings give.
constexpr auto toShowTheMessage = std::chrono::milliseconds(100);

bool isTimeout(const Diagnostics& failure) {
    return std::any_of(std::begin(timeoutStates), std::end(timeoutStates),
                       [&](std::string_view state) { return failure.hasState(state); });
}

/// A limit of 0 means none to ODBC, but the program waits for nothing without end.
seconds limitOf(uint16_t wanted, seconds otherwise) {
    return wanted > 0 ? seconds(wanted) : otherwise;
}

/// A driver reports a time-out of its own once the time is up; one that counts whole seconds may do so early.
bool tookAllOf(Clock::duration taken, seconds limit) {
    return taken >= limit - std::min<Clock::duration>(seconds(1), limit / 2);
}

/// SQLAllocEnv selects ODBC 2, whose codes for date types are those that form files hold.
SQLHENV environment() {
    if (!_GLOBALHENV && !SQL_SUCCEEDED(SQLAllocEnv(&_GLOBALHENV))) _GLOBALHENV = SQL_NULL_HENV;
    return _GLOBALHENV;
}

SQLULEN isolationBit(Isolation isolation) {
    return SQLULEN{1} << static_cast<int>(std::min(isolation, Isolation::versioning));
}

}  // namespace

Diagnostics Diagnostics::take(void* connection, void* statement) {
    constexpr size_t mostRecords = 20;
    Diagnostics found;
    while (found.records.size() < mostRecords) {
        TextBuffer<SQL_SQLSTATE_SIZE> state;
        TextBuffer<256> message;
        SQLINTEGER nativeCode = 0;
        if (!SQL_SUCCEEDED(SQLError(_GLOBALHENV, connection, statement, state.chars, &nativeCode, message.chars,
                                    message.size, &message.length))) {
            break;
        }
        found.records.push_back({state.text(), platform::fromUtf8(message.text())});
    }
    return found;
}

bool Diagnostics::hasState(std::string_view prefix) const {
    return std::any_of(records.begin(), records.end(),
                       [=](const Record& record) { return record.state.starts_with(prefix); });
}

void Diagnostics::REPORTODBCDBERROR(std::string_view sql, std::string_view caption) const {
    const std::string_view general = LOADDRCSTRING(DatabaseText::databaseError);

    std::string text(records.empty() ? general : "");
    for (const Record& record : records) text += (text.empty() ? "" : "\n") + record.message;
    if (!sql.empty()) {
        text.append("\n").append(mayStillRun ? fillIn(LOADDRCSTRING(DatabaseText::mayStillRun), shownStatement(sql))
                                             : shownStatement(sql));
    }
    DBERRORMESSAGESTRING(text, caption.empty() ? general : caption);
}

bool Diagnostics::EXTREPORTODBCDBERROR(std::string_view sql, std::string_view state, DatabaseText plainer,
                                       std::string_view stopState) const {
    const auto firstOf = [this](std::string_view wanted) {
        return std::find_if(records.begin(), records.end(),
                            [=](const Record& record) { return platform::equalsIgnoringCase(record.state, wanted); });
    };
    const auto stop = firstOf(stopState);
    if (stop == records.begin()) return false;
    if (firstOf(state) < stop) {
        DBDLLERRORMESSAGE(plainer);
    } else {
        Diagnostics{{records.begin(), stop}}.REPORTODBCDBERROR(sql);
    }
    return true;
}

Connection::Connection(const ConnectionSettings& settings)
    : answerLimit(limitOf(settings.answerTimeout, seconds(ConnectionSettings().answerTimeout))) {
    loginLimit = limitOf(settings.loginTimeout, answerLimit);
    if (!environment() || !SQL_SUCCEEDED(SQLAllocConnect(_GLOBALHENV, &connection))) {
        connection = nullptr;
        return;
    }
    // A driver that lacks one of these works without it.
    SQLSetConnectOption(connection, SQL_LOGIN_TIMEOUT, settings.loginTimeout);
    if (!settings.autocommit) setAutocommit(false);
    SQLSetConnectOption(connection, SQL_TXN_ISOLATION, isolationBit(settings.isolation));
}

Connection::~Connection() {
    if (!connection) return;
    const auto free = [handle = connection] {
        SQLDisconnect(handle);
        SQLFreeConnect(handle);
    };
    // A cancel may still wait for a server that does not answer, whose sockets have been shut.
    if (afterCancel(free)) return;
    // A driver refuses to disconnect in the middle of a transaction.
    complete(Completion::rollBack);
    bounded(nullptr, [&] { return SQLDisconnect(connection); });
    SQLFreeConnect(connection);
}

Diagnostics Connection::diagnostics() const {
    Diagnostics found = Diagnostics::take(connection);
    // Those of the driver would speak of a lost connection, or of an interruption.
    return silent ? noAnswer() : found;
}

Diagnostics Connection::noAnswer() const {
    const std::string words = fillIn(LOADDRCSTRING(DatabaseText::noAnswer), static_cast<int>(answerLimit.count()));
    return Diagnostics{{{std::string(noAnswerState), words}}};
}

struct Connection::Cancel {
    std::mutex lock;
    std::condition_variable ended;
    bool returned = false;
    /// Run on its thread once it has returned: the freeing of the handles whose owners have gone meanwhile.
    std::vector<std::function<void()>> afterwards;
};

bool Connection::askToCancel(void* statement) {
    auto cancel = std::make_shared<Cancel>();
    {
        const std::lock_guard held(cancelLock);
        if (cancelling) {
            const std::lock_guard last(cancelling->lock);
            if (!cancelling->returned) return false;
        }
        cancelling = cancel;
    }
    // The handles stay until it has returned, also when their owners go first.
    const bool started = startQuietThread([cancel, statement] {
        SQLCancel(statement);
        std::vector<std::function<void()>> afterwards;
        {
            const std::lock_guard held(cancel->lock);
            cancel->returned = true;
            afterwards.swap(cancel->afterwards);
        }
        cancel->ended.notify_all();
        for (const std::function<void()>& free : afterwards) free();
    });
    if (!started) {
        const std::lock_guard held(cancelLock);
        cancelling = nullptr;
    }
    return started;
}

bool Connection::cancelReturned(std::chrono::milliseconds wait) {
    std::shared_ptr<Cancel> cancel;
    {
        const std::lock_guard held(cancelLock);
        cancel = cancelling;
    }
    if (!cancel) return true;
    std::unique_lock held(cancel->lock);
    return cancel->ended.wait_for(held, wait, [&] { return cancel->returned; });
}

void Connection::stop(void* statement, bool asked) {
    // A driver cancels by telling the server, which may be the one that does not answer.
    for (const platform::SocketId socket : sockets) platform::shutDownSocket(socket);
    if (sockets.empty() && statement && !asked) SQLCancel(statement);
}

void Connection::endInTime(void* statement) {
    // So that the driver has sent the cancel, or found that it cannot, before its sockets go.
    constexpr auto cancelSentWithin = std::chrono::milliseconds(100);
    const bool asked = statement && askToCancel(statement);
    if (asked) cancelReturned(cancelSentWithin);
    stop(statement, asked);
}

Ending Connection::endingOf(void* statement) {
    // Shared by the two steps, which run one after the other on the program's thread.
    auto asked = std::make_shared<bool>(false);
    return {[=, this] { return *asked = statement && askToCancel(statement); },
            [=, this] {
                forced = true;
                stop(statement, *asked);
            }};
}

void Connection::end() {
    serverGone = true;
    stop(nullptr, false);
}

bool Connection::afterCancel(std::function<void()> work) {
    std::shared_ptr<Cancel> cancel;
    {
        const std::lock_guard held(cancelLock);
        cancel = cancelling;
    }
    if (!cancel) return false;
    const std::lock_guard held(cancel->lock);
    if (cancel->returned) return false;
    cancel->afterwards.push_back(std::move(work));
    return true;
}

void Connection::freeStatement(void* statement) {
    const auto free = [statement] { SQLFreeStmt(statement, SQL_DROP); };
    if (!afterCancel(free)) free();
}

std::chrono::seconds Connection::statementTimeout() const {
    return std::max(seconds(1), answerLimit - seconds(1));
}

bool Connection::connecting(const std::function<int()>& call) {
    // Sockets have no owner to ask for. Those that the driver opens meanwhile are the connection's when they lead to
    // its server, also in a step of a browse that asks for more, as a driver may connect to list the server's
    // databases. Another thread may open one meanwhile too, as the bus does.
    const std::vector<platform::SocketId> before = platform::connectedSockets();
    const auto opened = [&before] {
        std::vector<platform::SocketId> now = platform::connectedSockets();
        std::erase_if(now, [&](platform::SocketId socket) { return std::count(before.begin(), before.end(), socket); });
        return now;
    };

    const Clock::time_point start = Clock::now();
    int result = SQL_ERROR;
    {
        // Until the login is through, the driver names no server.
        const auto end = [&] {
            for (const platform::SocketId socket : sockets) platform::shutDownSocket(socket);
            for (const platform::SocketId socket : opened()) platform::shutDownSocket(socket);
        };
        const Watch watch(loginLimit, end);
        result = runWaiting(DriverCall(call), {[] { return false; }, end}, abandoned);
        silent = watch.expired();
        abandoned = abandoned && !silent;
    }
    if (SQL_SUCCEEDED(result) || result == SQL_NEED_DATA)
        std::ranges::copy(ofServer(opened()), std::back_inserter(sockets));
    if (!SQL_SUCCEEDED(result)) {
        silent = silent || (!abandoned && tookAllOf(Clock::now() - start, loginLimit));
        return false;
    }
    return true;
}

std::vector<platform::SocketId> Connection::ofServer(std::vector<platform::SocketId> found) const {
    const std::string server = text(Info::serverName).value_or("");
    if (server.empty()) return found;
    std::vector<platform::SocketId> leading = platform::socketsLeadingTo(found, server);
    return leading.empty() ? found : leading;
}

bool Connection::connect(std::string dataSource, std::optional<std::string> user, std::optional<std::string> password) {
    return connecting([&] {
        return SQLConnect(connection, charsOf(dataSource), SQL_NTS, charsOf(user), lengthOf(user), charsOf(password),
                          lengthOf(password));
    });
}

bool Connection::connect(std::string attributes) {
    return connecting([&] {
        return SQLDriverConnect(connection, nullptr, charsOf(attributes), SQL_NTS, nullptr, 0, nullptr,
                                SQL_DRIVER_NOPROMPT);
    });
}

BrowseStatus Connection::browse(std::string request, std::string& answer) {
    TextBuffer<1024> out;
    SQLRETURN result = SQL_ERROR;
    if (connecting([&] {
            return result = SQLBrowseConnect(connection, charsOf(request), SQL_NTS, out.chars, out.size, &out.length);
        })) {
        return BrowseStatus::connected;
    }
    if (result == SQL_NEED_DATA) {
        answer = out.text();
        return BrowseStatus::needsData;
    }

    // Unlike SQLError, this leaves the records pending.
    TextBuffer<SQL_SQLSTATE_SIZE + 1> state;
    SQLGetDiagField(SQL_HANDLE_DBC, connection, 1, SQL_DIAG_SQLSTATE, state.chars, state.size, &state.length);
    const bool missing = state.text() == "IM001" || state.text() == "S1C00" || state.text() == "HYC00";
    return missing ? BrowseStatus::notSupported : BrowseStatus::failed;
}

std::optional<int16_t> Connection::number(Info item) const {
    // Some drivers give four bytes where two are due.
    uint32_t value = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(connection, static_cast<SQLUSMALLINT>(item), &value, sizeof(int16_t), nullptr))) {
        return std::nullopt;
    }
    return static_cast<int16_t>(value);
}

std::optional<std::string> Connection::text(Info item) const {
    TextBuffer<256> out;
    if (!SQL_SUCCEEDED(SQLGetInfo(connection, static_cast<SQLUSMALLINT>(item), out.chars, out.size, &out.length))) {
        return std::nullopt;
    }
    return out.text();
}

char Connection::nameQuote() const {
    const std::string quote = text(Info::nameQuote).value_or("");
    return quote.size() == 1 && quote != " " ? quote.front() : '"';
}

bool Connection::setAutocommit(bool on) {
    // Turning it on commits what is pending.
    const bool set = SQL_SUCCEEDED(bounded(nullptr, [&] {
        return SQLSetConnectOption(connection, SQL_AUTOCOMMIT, on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF);
    }));
    if (set) autocommitting = on;
    return set;
}

bool Connection::complete(Completion completion) {
    return SQL_SUCCEEDED(bounded(nullptr, [&] {
        return SQLTransact(_GLOBALHENV, connection, completion == Completion::commit ? SQL_COMMIT : SQL_ROLLBACK);
    }));
}

void Connection::waitForLocksInTurns(std::chrono::milliseconds turn, int lockedCode) {
    lockTurns = {turn, lockedCode};
}

void Connection::waitForLocksUntil(Clock::time_point end) {
    lockWaitsEnd = end;
}

bool Connection::sendAgain(void* statement, int result, Clock::duration waited, Clock::time_point first) {
    lockRefusal = false;
    if (!lockTurns || SQL_SUCCEEDED(result) || silent || abandoned) {
        lockWaitsEnd.reset();
        return false;
    }
    const auto [turn, lockedCode] = *lockTurns;
    // Unlike SQLError, this leaves the records pending.
    SQLINTEGER code = 0;
    SQLGetDiagField(SQL_HANDLE_STMT, statement, 1, SQL_DIAG_NATIVE, &code, 0, nullptr);
    lockRefusal = code == lockedCode;
    // A refusal that came at once, as one that would deadlock does, would only come again. The next send is likely to
    // wait as long as the last.
    const Clock::time_point end =
        lockWaitsEnd && first < *lockWaitsEnd ? *lockWaitsEnd : first + answerLimit - toShowTheMessage;
    if (lockRefusal && waited >= turn / 2 && Clock::now() + waited <= end) return true;
    lockWaitsEnd.reset();
    return false;
}

void Connection::notice(const Diagnostics& failure) {
    constexpr std::string_view connectionException = "08";
    SQLUINTEGER dead = SQL_CD_FALSE;
    SQLGetConnectAttr(connection, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    if (dead == SQL_CD_TRUE || failure.hasState(connectionException)) serverGone = true;
    // The cancel of a call that the user gave up on has its own state.
    if (isTimeout(failure) && !abandoned) silent = true;
}

std::vector<std::string> dataSourceNames() {
    std::vector<std::string> names;
    TextBuffer<256> name, description;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (environment() && SQL_SUCCEEDED(SQLDataSources(_GLOBALHENV, direction, name.chars, name.size, &name.length,
                                                         description.chars, description.size, &description.length))) {
        names.push_back(name.text());
        direction = SQL_FETCH_NEXT;
    }
    return names;
}

void freeEnvironment() {
    if (_GLOBALHENV && SQL_SUCCEEDED(SQLFreeEnv(_GLOBALHENV))) _GLOBALHENV = SQL_NULL_HENV;
}

}  // namespace vireo::odbc
