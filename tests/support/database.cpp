#include "tests/support/database.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "filler/connect/database/sample_database.h"
#include "fquery/connection/connections.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/support/postgres_server.h"

namespace test {

using namespace vireo;

DatabaseClient::DatabaseClient(std::string_view dataSource)
    : database(makeRef<DATABASE>(dataSource, DatabaseType::odbc, ConnectionProperties())) {}

SqlResult DatabaseClient::execute(std::string_view sql, bool isQuery) {
    SqlResult result = database->CONNECT() ? database->EXECUTESQL(SqlStatement(sql), isQuery) : SqlResult();
    if (result.failed) throw std::runtime_error("The database refused: " + std::string(sql));
    return result;
}

void DatabaseClient::run(std::string_view sql) {
    execute(sql, false);
}

std::vector<std::string> DatabaseClient::rows(std::string_view select) {
    std::vector<std::string> lines;
    for (const Ref<DBRECORD>& record : execute(select, true).records) {
        std::string line;
        for (const StoredCell& cell : record->cells) line += "|" + cell.bytes.value_or("NULL");
        lines.push_back(line.substr(1));
    }
    return lines;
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

TestDatabase::TestDatabase(Engine engine) : DatabaseClient(name) {
    if (engine == Engine::postgres) postgres = std::make_unique<PostgresServer>(user, password);
    addSource(name, true);
    addSource(nameWithoutLogin, false);
    setenv("ODBCINI", folder.path("odbc.ini").c_str(), true);
}

TestDatabase::~TestDatabase() {
    disconnect();
    CLOSEDATABASES();
    DEALLOCATEODBC();
    unsetenv("ODBCINI");
}

void TestDatabase::addAlias(std::string_view alias) {
    addSource(alias, true);
}

void TestDatabase::restartServer() {
    disconnect();
    postgres->stop();
    postgres->start();
}

void TestDatabase::addSource(std::string_view source, bool withLogin) {
    settings += "[" + std::string(source) + "]\n";
    if (postgres) {
        settings += "Driver = PostgreSQL Unicode\nDatabase = postgres\nCommLog = 0\n";
        settings += "Servername = " + postgres->socketFolder() + "\n";
        if (withLogin) settings += "Username = " + std::string(PostgresServer::trustedUser) + "\n";
    } else {
        settings += "Driver = SQLite3\nDatabase = " + folder.path("office.db") + "\n";
    }
    folder.write("odbc.ini", settings);
}

}  // namespace test
