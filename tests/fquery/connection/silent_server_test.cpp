// A server that stops answering, as behind a network that drops without closing the connection.

#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "fcore/object/settings/private_ini.h"
#include "fquery/connection/built_in_source.h"
#include "fquery/connection/connections.h"
#include "fquery/connection/database.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/sockets.h"
#include "tests/support/database.h"
#include "tests/support/message_log.h"
#include "tests/support/programs.h"

namespace test {
namespace {

using namespace vireo;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using Clock = std::chrono::steady_clock;

constexpr int timeout = 2;
/// Each call ends well within this, which lies far below the default time-out.
constexpr auto bound = std::chrono::seconds(8);
// The 2 is the value of `timeout` written out, so the two have to change together.
constexpr const char* noAnswer = "The database did not answer within 2 seconds";

/// Has the settings give up on a server after `timeout` seconds.
class ShortTimeout : public testing::Test {
protected:
    // The base is built before the members of a derived fixture, so the setting is in place before
    // any of them connects. The destructor removes it again for the tests that follow.
    ShortTimeout() { WriteToPrivateIni("DatabaseTimeout", timeout); }
    ~ShortTimeout() override { privateIni().remove("DatabaseTimeout"); }

    /// How long the call takes.
    template <class Call>
    static Clock::duration timed(Call call) {
        // A steady clock, so that a change of the system time cannot spoil the measurement.
        const Clock::time_point start = Clock::now();
        call();
        return Clock::now() - start;
    }

    // Takes the connection as an argument because several tests work with two of them.
    static SqlResult change(DATABASE& database, std::string_view sql) {
        return database.EXECUTESQL(SqlStatement(sql), false);
    }

    MessageLog messages;
};

// Starts with a table and an open connection while the server still answers; each test then
// freezes it at the moment it is about. The login has a time-out of its own, set before
// connecting.
class FrozenServer : public ShortTimeout {
protected:
    FrozenServer() {
        office.run("CREATE TABLE t (n INTEGER)");
        database->SETCONNECTPROPS({.loginTimeout = timeout});
        EXPECT_TRUE(database->CONNECT());
    }

    /// Once the server goes on, the next statement connects again and works.
    void expectAWorkingServerAfterThawing() {
        office.thawServer();
        EXPECT_TRUE(database->CONNECT());
        EXPECT_FALSE(change(*database, "INSERT INTO t VALUES (7)").failed);
        // A test has to take the messages it expects before it calls this, or they count as
        // failures here.
        EXPECT_THAT(messages.take(), IsEmpty());
    }

    // Only an engine with a server process can be frozen; SQLite works inside the program.
    TestDatabase office{Engine::postgres};
    const Ref<DATABASE> database = GETDATABASECONNECTION(office.name);
};

TEST_F(FrozenServer, AStatementEndsWithItselfInTheMessageAndLosesTheConnection) {
    office.freezeServer();
    SqlResult found;
    EXPECT_LT(timed([&] { found = database->EXECUTESQL(SqlStatement("SELECT n FROM t"), true); }), bound);
    EXPECT_TRUE(found.failed);
    EXPECT_THAT(messages.take(), ElementsAre(noAnswer + std::string("\nSELECT n FROM t")));
    // The late answer could still arrive on the old connection, so that connection is not kept for
    // the next statement.
    EXPECT_FALSE(database->connected());
    expectAWorkingServerAfterThawing();
}

TEST_F(FrozenServer, AChangeOutsideATransactionMayStillBeCarriedOutAndTheMessageSaysSo) {
    // Alone, the INSERT commits by itself, so a server that wakes up later may still store the
    // row. In a transaction it is lost along with the connection, since no commit follows, and the
    // message leaves the warning out.
    const std::string mayStillRun =
        "\nThe database server did not confirm that it stopped this statement, and may still carry it out:";
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction, which goes with the connection" : "alone");
        // The second round relies on the first having connected again.
        ASSERT_TRUE(database->CONNECT());
        ASSERT_TRUE(!inTransaction || database->beginTransaction());
        office.freezeServer();
        EXPECT_LT(timed([&] { EXPECT_TRUE(change(*database, "INSERT INTO t VALUES (1)").failed); }), bound);
        EXPECT_THAT(messages.take(),
                    ElementsAre(noAnswer + (inTransaction ? "" : mayStillRun) + "\nINSERT INTO t VALUES (1)"));
        // Ends the transaction on this side as well, although its connection is gone. Whatever
        // that reports is dropped by the next line, as the closing check wants an empty log.
        if (inTransaction) database->TRANSACTION(Completion::rollBack);
        messages.take();
        expectAWorkingServerAfterThawing();
    }
}

TEST_F(FrozenServer, ACommitEnds) {
    ASSERT_TRUE(database->beginTransaction());
    // The insert is answered before the freeze, so only the commit runs into the time-out.
    ASSERT_FALSE(change(*database, "INSERT INTO t VALUES (1)").failed);
    office.freezeServer();
    EXPECT_LT(timed([&] { EXPECT_FALSE(database->TRANSACTION(Completion::commit)); }), bound);
    // The caller can tell this from a commit that was refused: here the outcome stays open, and
    // the message quotes COMMIT as the statement.
    EXPECT_TRUE(database->commitUnconfirmed());
    // Whether the server still commits once it goes on cannot be known.
    EXPECT_THAT(messages.take(), ElementsAre(noAnswer + std::string("\nThe database server did not confirm that it "
                                                                    "stopped this statement, and may still carry it "
                                                                    "out:\nCOMMIT")));
    expectAWorkingServerAfterThawing();
}

TEST_F(FrozenServer, AConnectionSaysThatTheServerDidNotAnswerAndAsksForNoLogin) {
    // Made directly, because GETDATABASECONNECTION would hand back the shared connection, which is
    // already open.
    const Ref<DATABASE> another = makeRef<DATABASE>(office.name, DatabaseType::odbc, ConnectionProperties());
    another->SETCONNECTPROPS({.loginTimeout = timeout});
    office.freezeServer();
    EXPECT_LT(timed([&] { EXPECT_FALSE(another->CONNECT()); }), bound);
    // A login that times out has a message of its own, which names the server and quotes no
    // statement.
    EXPECT_THAT(messages.take(), ElementsAre("The database server of PostgreSQL did not answer within 2 seconds"));
    office.thawServer();
    EXPECT_TRUE(another->CONNECT());
}

/// A stream socket of the process's own that leads to a listener of its own, as the bus's does.
class OtherSocket {
public:
    OtherSocket() : listener(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{.sun_family = AF_UNIX};
        // The structure starts out as zeros and one byte is left over, so the copied path stays
        // terminated.
        folder.path("bus").copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener, 1), 0);
        at = address;
    }
    ~OtherSocket() {
        // Ends that were never opened are still -1, which close refuses without harm.
        for (const int end : {listener, client, served}) close(end);
    }

    void connect() {
        client = socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
        // The listener's queue takes the connection in before accept is called, so one thread can
        // do both ends in turn.
        served = accept(listener, nullptr, nullptr);
    }

    /// Whether a byte still gets through.
    bool works() const {
        char byte = 'x';
        // MSG_NOSIGNAL turns a broken connection into a failed send instead of a signal that would
        // end the test program. The receive, which would block without data, runs only after a
        // send that worked.
        return send(client, &byte, 1, MSG_NOSIGNAL) == 1 && recv(served, &byte, 1, 0) == 1;
    }

private:
    const ScratchFolder folder;
    const int listener;
    sockaddr_un at{};
    int client = -1, served = -1;
};

// The other socket appears while the driver is logging in, so a connection that took every new
// socket for its own would close this one too when it times out.
TEST_F(FrozenServer, ATimeOutLeavesAloneASocketThatAnotherThreadOpenedDuringTheLogin) {
    const Ref<DATABASE> another = makeRef<DATABASE>(office.name, DatabaseType::odbc, ConnectionProperties());
    another->SETCONNECTPROPS({.loginTimeout = timeout});
    OtherSocket bus;
    // Counted before the login starts and before the bus connects, so the next socket to appear is
    // the driver's.
    const size_t before = platform::connectedSockets().size();
    office.freezeServer();
    // Once the driver has reached the server and waits for its answer.
    std::thread other([&] {
        // One more connected socket means that the login is under way. The main thread is inside
        // CONNECT meanwhile and goes on once this thread thaws the server, which has to happen
        // within the login time-out.
        EXPECT_TRUE(eventually([&] { return platform::connectedSockets().size() > before; }));
        bus.connect();
        office.thawServer();
    });
    EXPECT_TRUE(another->CONNECT());
    // After this the bus is surely connected, and no thread is left to thaw the server that is
    // frozen next.
    other.join();

    office.freezeServer();
    EXPECT_TRUE(another->EXECUTESQL(SqlStatement("SELECT n FROM t"), true).failed);
    EXPECT_THAT(messages.take(), ElementsAre(noAnswer + std::string("\nSELECT n FROM t")));
    // The time-out has ended the driver's connection, yet a byte must still pass through the other
    // socket.
    EXPECT_TRUE(bus.works());
    expectAWorkingServerAfterThawing();
}

TEST_F(ShortTimeout, ABuiltInSQLiteFileThatAnotherConnectionHoldsKeepsAStatementWaitingAsLongAsTheSettingsSay) {
    const ScratchFolder folder;
    setBuiltInSource({"Built In", platform::Path("built-in.db"),
                      platform::Path(folder.write("built-in.sql", "CREATE TABLE t (n INTEGER);\n"))});
    const Ref<DATABASE> holder = GETDATABASECONNECTION("Built In");
    // The open transaction with its INSERT keeps SQLite's write lock until the commit further
    // down, so the other connection cannot write.
    ASSERT_TRUE(holder->CONNECT() && holder->beginTransaction());
    ASSERT_FALSE(change(*holder, "INSERT INTO t VALUES (1)").failed);

    // A connection of its own; asking for the shared one would give the holder again, which does
    // not wait for itself.
    const Ref<DATABASE> waiter = makeRef<DATABASE>("Built In", DatabaseType::odbc, ConnectionProperties());
    ASSERT_TRUE(waiter->CONNECT());
    // The driver waits twice for a write of its own, and once for one after a read in its transaction, as a Save's.
    for (const bool afterARead : {false, true}) {
        SCOPED_TRACE(afterARead ? "after a read" : "alone");
        if (afterARead) {
            ASSERT_TRUE(waiter->beginTransaction());
            ASSERT_FALSE(waiter->EXECUTESQL(SqlStatement("SELECT COUNT(*) FROM t"), true).failed);
        }
        const Clock::duration waited = timed([&] { EXPECT_TRUE(change(*waiter, "INSERT INTO t VALUES (2)").failed); });
        // Half a second of slack for a driver that gives up a little early. The lower limit shows
        // that the statement really waited.
        EXPECT_GT(waited, std::chrono::seconds(timeout) - std::chrono::milliseconds(500));
        EXPECT_LT(waited, bound);
        EXPECT_THAT(messages.take(), ElementsAre(EndsWith("\nINSERT INTO t VALUES (2)")));
        // Ends the read as well, so that the insert after the loop starts outside any transaction.
        if (afterARead) waiter->TRANSACTION(Completion::rollBack);
    }

    EXPECT_TRUE(holder->TRANSACTION(Completion::commit));
    EXPECT_FALSE(change(*waiter, "INSERT INTO t VALUES (2)").failed);
    const SqlResult found = waiter->EXECUTESQL(SqlStatement("SELECT COUNT(*) FROM t"), true);
    // One row from the holder and one from the last insert: the two attempts that timed out left
    // nothing behind.
    EXPECT_EQ(Value::printText(found.records.at(0)->getValue(0)), "2");
    // The waiter was not made through the shared connections, so it is closed by hand. The file
    // goes last, and the next test then fills a new one from its script.
    waiter->disconnect();
    CLOSEDATABASES();
    platform::removeFile(platform::dataFolder() / "built-in.db");
}

TEST_F(ShortTimeout, ConnectingToABuiltInSQLiteFileThatAnotherConnectionHoldsWholeIsPartOfTheWaitOfTheFirstStatement) {
    constexpr int longer = 4;
    // Replaces the fixture's 2 seconds. The longer wait sets one wait, about 4 seconds, clearly
    // apart from two, about 8, with the upper limit of 6 between them.
    WriteToPrivateIni("DatabaseTimeout", longer);
    const ScratchFolder folder;
    setBuiltInSource({"Built In", platform::Path("built-in.db"),
                      platform::Path(folder.write("built-in.sql", "CREATE TABLE t (n INTEGER);\n"))});
    // It holds the file after its write, so that no one else can read it either.
    const Ref<DATABASE> holder = GETDATABASECONNECTION("Built In");
    ASSERT_TRUE(holder->CONNECT());
    ASSERT_FALSE(change(*holder, "PRAGMA locking_mode = EXCLUSIVE").failed);
    ASSERT_FALSE(change(*holder, "INSERT INTO t VALUES (1)").failed);

    const Ref<DATABASE> waiter = makeRef<DATABASE>("Built In", DatabaseType::odbc, ConnectionProperties());
    const Clock::duration waited = timed([&] {
        // Connecting succeeds although the file is locked, and the failure shows up at the
        // statement, in a single message.
        EXPECT_TRUE(waiter->CONNECT());
        EXPECT_TRUE(change(*waiter, "INSERT INTO t VALUES (2)").failed);
    });
    EXPECT_THAT(messages.take(), ElementsAre("[SQLite]database is locked (5)\nINSERT INTO t VALUES (2)"));
    EXPECT_GT(waited, std::chrono::seconds(longer - 1));
    // Far below the time of two waits, for the connection and for the statement.
    EXPECT_LT(waited, std::chrono::milliseconds(longer * 1500));

    // Disconnecting gives up the exclusive lock, after which the same waiter can write without
    // connecting anew.
    holder->disconnect();
    EXPECT_FALSE(change(*waiter, "INSERT INTO t VALUES (2)").failed);
    const SqlResult found = waiter->EXECUTESQL(SqlStatement("SELECT COUNT(*) FROM t"), true);
    EXPECT_EQ(Value::printText(found.records.at(0)->getValue(0)), "2") << "the file is not filled again";
    waiter->disconnect();
    CLOSEDATABASES();
    platform::removeFile(platform::dataFolder() / "built-in.db");
}

}  // namespace
}  // namespace test
