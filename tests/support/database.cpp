/*
 * Lets a test read and change a database beside the program under test, and sets up the ODBC data
 * sources that both use. Statements pass through execute(), which calls CONNECT() each time, so a
 * client works again after disconnect(). The destructors close connections first and only then
 * remove the files behind them.
 */
#include "tests/support/database.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include <odbcinst.h>

#include "filler/connect/database/sample_database.h"
#include "fquery/connection/connections.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/support/postgres_server.h"

namespace test {

using namespace vireo;

namespace {

/// In the home folder of the test run.
const char* settingsFile() {
    // The variable must be set: the destructor of TestDatabase builds a string from this pointer.
    return std::getenv("ODBCINI");
}

}  // namespace

DatabaseClient::DatabaseClient(std::string_view dataSource)
    : database(makeRef<DATABASE>(dataSource, DatabaseType::odbc, ConnectionProperties())) {}

SqlResult DatabaseClient::execute(const SqlStatement& sql, bool isQuery) {
    SqlResult result = database->CONNECT() ? database->EXECUTESQL(sql, isQuery) : SqlResult();
    if (result.failed) throw std::runtime_error("The database refused: " + sql.literalText());
    return result;
}

void DatabaseClient::run(const SqlStatement& sql) {
    execute(sql, false);
}

std::vector<std::string> DatabaseClient::rows(std::string_view select) {
    std::vector<std::string> lines;
    for (const Ref<DBRECORD>& record : execute(SqlStatement(select), true).records) {
        std::string line;
        // Each cell adds a bar before itself, and substr(1) drops the first: 7 and a null give
        // "|7|NULL", then "7|NULL". A null looks the same as the text "NULL". A record without
        // cells would make substr() throw.
        for (const StoredCell& cell : record->cells) line += "|" + cell.bytes.value_or("NULL");
        lines.push_back(line.substr(1));
    }
    return lines;
}

void DatabaseClient::begin() {
    // Connects first, as no statement need have run on this client before.
    if (!database->CONNECT() || !database->beginTransaction()) throw std::runtime_error("No transaction");
}

void DatabaseClient::rollBack() {
    database->TRANSACTION(Completion::rollBack);
}

SampleDatabase::SampleDatabase() : DatabaseClient(sampleDataSource) {}

SampleDatabase::~SampleDatabase() {
    disconnect();
    CLOSEDATABASES();
    platform::removeFile(platform::dataFolder() / sampleDatabaseFile);
}

void PrintTo(Engine engine, std::ostream* out) {
    *out << (engine == Engine::sqlite ? "SQLite" : "PostgreSQL");
}

// The server comes before the sources, since addSource() tells the engine by whether `postgres` is
// set and asks it for the socket folder. The base class gets the name before the source is
// defined, which works as CONNECT() is called only with the first statement or transaction.
TestDatabase::TestDatabase(Engine engine)
    : DatabaseClient(testing::PrintToString(engine)), name(testing::PrintToString(engine)) {
    if (engine == Engine::postgres) postgres = std::make_unique<PostgresServer>(user, password);
    addSource(name, true);
    if (postgres) addSource(nameWithoutLogin, false);
}

TestDatabase::~TestDatabase() {
    // A test that failed may have left it frozen.
    if (postgres) postgres->thaw();
    disconnect();
    CLOSEDATABASES();
    DEALLOCATEODBC();
    // Takes all sources away at once, the aliases included.
    platform::removeFile(platform::Path(std::string(settingsFile())));
}

void TestDatabase::addAlias(std::string_view alias) {
    addSource(alias, true);
}

// Gives up this client's connection before the server stops; the next statement makes a new one.
void TestDatabase::restartServer() {
    disconnect();
    postgres->stop();
    postgres->start();
}

void TestDatabase::freezeServer() {
    postgres->freeze();
}

void TestDatabase::thawServer() {
    postgres->thaw();
}

void TestDatabase::addSource(std::string_view source, bool withLogin) {
    // Writing through the library empties its cache, which would otherwise hold the settings of the test before.
    const auto set = [&](const char* key, const std::string& value) {
        SQLWritePrivateProfileString(std::string(source).c_str(), key, value.c_str(), settingsFile());
    };
    set("Driver", postgres ? "PostgreSQL Unicode" : "SQLite3");
    set("Database", postgres ? "postgres" : folder.path("office.db"));
    // SQLite needs only the driver and the file; the rest concerns the server.
    if (!postgres) return;
    set("Servername", postgres->socketFolder());
    set("CommLog", "0");
    // Only a user name is written, not a password. Without it, whoever connects must supply the
    // login.
    if (withLogin) set("Username", PostgresServer::trustedUser);
}

}  // namespace test
