#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "fquery/connection/database.h"
#include "tests/support/scratch_folder.h"

namespace test {

class PostgresServer;

/// Looks into a data source over a connection of its own, so it sees only what has been committed.
class DatabaseClient {
public:
    explicit DatabaseClient(std::string_view dataSource);

    /// Throws when the statement fails.
    void run(const vireo::SqlStatement& sql);
    void run(std::string_view sql) { run(vireo::SqlStatement(sql)); }
    /// Each row as the database holds it, in UTF-8: "7|O'Hara|NULL".
    std::vector<std::string> rows(std::string_view select);
    /// Holds what follows in one transaction, with its locks, until it is rolled back.
    void begin();
    void rollBack();

protected:
    void disconnect() { database->disconnect(); }

private:
    vireo::SqlResult execute(const vireo::SqlStatement& sql, bool isQuery);

    vireo::Ref<vireo::DATABASE> database;
};

/// The database of the sample forms, new for each test. Make it after the `Filler`.
class SampleDatabase : public DatabaseClient {
public:
    SampleDatabase();
    ~SampleDatabase();
};

enum class Engine { sqlite, postgres };

/// Names the instances of a test that runs on each engine.
void PrintTo(Engine engine, std::ostream* out);
inline auto everyEngine() {
    return testing::Values(Engine::sqlite, Engine::postgres);
}

/// An empty database behind the data source `name`, with ODBC settings that last as long as it does.
class TestDatabase : public DatabaseClient {
public:
    /// Leads to the same PostgreSQL database, but has no login in its settings.
    static constexpr const char* nameWithoutLogin = "Guarded";
    static constexpr const char* user = "clerk";
    static constexpr const char* password = "Se;cret9";

    explicit TestDatabase(Engine engine);
    ~TestDatabase();

    /// Defines one more data source that leads here.
    void addAlias(std::string_view alias);

    /// Only for PostgreSQL. The server may have stopped already.
    void restartServer();
    /// Only for PostgreSQL: its server stops answering, until it is thawed or the database goes.
    void freezeServer();
    void thawServer();

    /// Differs by engine, because the driver manager remembers a name's driver for some time.
    const std::string name;

private:
    void addSource(std::string_view source, bool withLogin);

    const ScratchFolder folder;
    std::unique_ptr<PostgresServer> postgres;
};

}  // namespace test
