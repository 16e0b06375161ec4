#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fquery/connection/properties.h"
#include "fquery/links/object_name.h"
#include "fquery/links/record.h"
#include "fquery/sql/sql_statement.h"

namespace vireo {

namespace odbc {
class Connection;
}

/// Files may hold other numbers too. Only an ODBC database connects.
enum class DatabaseType : uint8_t { odbc = 0, dde = 1 };

DatabaseType GETDATABASETYPEFROMNAME(std::string_view name);

/// Files may hold up to 7, which all mean `versioning`.
enum class Isolation : uint8_t { readUncommitted, readCommitted, repeatableRead, serializable, versioning };

struct ConnectionSettings {
    bool readOnly = false;
    Isolation isolation = Isolation::versioning;
    bool autocommit = true;
    /// In seconds.
    uint16_t loginTimeout = 15;
    /// How long a statement, a fetch or a commit may wait for the server, in seconds. Files do not hold it: a
    /// connection takes it from the user's settings.
    uint16_t answerTimeout = 15;
};

enum class Completion { commit, rollBack };

struct ResultColumn {
    std::string name;
    SqlType sqlType = SqlType::character;
    uint16_t length = 0;
};

struct SqlResult {
    /// The user has been told why.
    bool failed = true;
    /// How many rows a statement that is no query has changed.
    int64_t rowCount = 0;
    /// What a query has found.
    Records records;
    std::vector<ResultColumn> columns;
};

/// What a driver knows about one of the column types.
struct TypeInformation {
    static constexpr int unknownSearchability = -1;

    /// Empty when the driver has no such type.
    std::string name;
    std::optional<std::string> createParameters;
    int32_t precision = 0;
    /// Whether literals stand in quotes.
    bool quoted = true;
    int searchable = unknownSearchability;
};

/// What a driver tells about itself; -1 or 0 until known.
struct DriverLimits {
    int16_t apiConformance = -1;
    int16_t sagConformance = -1;
    int16_t sqlConformance = -1;
    int16_t maximumColumnNameLength = 0;
    int16_t maximumTableNameLength = 0;
};

/// A connection to a data source, which all who ask for the same one share (see connections.h). It stays connected
/// until the program ends, whether or not anyone holds it. Whatever fails is shown to the user before the call returns.
class DATABASE : public RefObject {
public:
    VIREO_OBJECT(type::database);

    DATABASE(std::string_view sourceName, DatabaseType kind, ConnectionProperties given);
    ~DATABASE() override;

    /// Connects, asking the user for what is missing, unless it is connected. That is also how a connection that was
    /// lost is taken up again.
    bool CONNECT();
    bool connected() const { return connection != nullptr; }
    /// Commits what is pending and lets go of the data source.
    void disconnect();
    /// For the next `CONNECT`.
    void SETCONNECTPROPS(const ConnectionSettings& wanted) { settings = wanted; }
    /// Whether this is the connection that someone with these details is asking for.
    bool serves(std::string_view sourceName, DatabaseType kind, const ConnectionProperties& wanted) const;

    static constexpr int64_t allRows = -1;

    SqlResult EXECUTEODBCSQL(const SqlStatement& sql, bool isQuery, int64_t rowLimit = allRows);
    /// The same, except that a DDE database knows no limit.
    SqlResult EXECUTESQL(const SqlStatement& sql, bool isQuery, int64_t rowLimit = allRows);
    bool TRANSACTION(Completion completion);
    /// Whether the last commit that failed was ended without the server's answer: the server may still have carried
    /// it out. The user has been told so.
    bool commitUnconfirmed() const { return commitUnanswered; }
    /// Rolls back what is pending. When the server does not take that, the connection is let go at once, which has the
    /// server roll it back, so that no lock stays held.
    void rollBackOrLetGo();
    /// Makes all statements up to the next `TRANSACTION` stand or fall together, also under autocommit.
    bool beginTransaction();
    /// Whether a statement outside `beginTransaction` is committed by itself. Without, it waits for a `TRANSACTION`.
    bool autocommits() const { return settings.autocommit; }

    // The catalog.

    /// Sorted.
    std::vector<DBOBJECTNAME> FINDTABLENAMESFORSOURCE();
    std::vector<std::string> GETDBTABLEATTRIBUTENAMES(const DBOBJECTNAME& table);
    /// Nothing when there is no such column, in this or any other case.
    std::optional<SqlType> GETCOLUMNATTRIBUTES(const DBOBJECTNAME& table, std::string_view column);
    /// The driver is asked once for each type. Null when it refuses.
    const TypeInformation* GETDATATYPEINFORMATION(SqlType sqlType);
    /// Writes what is known about the data source into the describe window.
    void DESCRIBECONNECTION();

    const std::string dataSource;
    const DatabaseType databaseType;
    const uint32_t connectionId;
    /// As they were given, or those that the user has asked to save since. A password may be sealed.
    ConnectionProperties properties;
    DriverLimits limits;

private:
    std::unique_ptr<odbc::Connection> logIn();
    bool BROWSECONNECT(odbc::Connection& attempt);
    void readDriverLimits();
    std::vector<ResultColumn> columnsOf(const DBOBJECTNAME& table);
    bool requireConnection() const;
    /// Also after a time-out, which the user has been told of.
    void forgetLostConnection();
    /// A server that has not answered is not asked again until the program next waits for the user, so that what the
    /// user does waits for it once and says so once.
    void fallSilent();

    const ConnectionProperties requested;
    ConnectionSettings settings;
    std::unique_ptr<odbc::Connection> connection;
    bool connecting = false;
    bool silent = false;
    bool commitUnanswered = false;
    std::map<SqlType, TypeInformation> knownTypes;
};

}  // namespace vireo
