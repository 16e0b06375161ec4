#pragma once

// The driver manager's connections. This folder alone includes its headers. Texts are UTF-8, except in diagnostics.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fquery/connection/database.h"
#include "fquery/library/messages.h"

namespace vireo::odbc {

/// The error records of a call.
struct Diagnostics {
    /// Drains those that are pending on the last of the handles that is not null.
    static Diagnostics take(void* connection, void* statement = nullptr);

    /// Whether the state of any record starts so.
    bool hasState(std::string_view prefix) const;
    /// Shows the messages, followed by the statement, in the error box.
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
};

/// What can be asked of a driver.
enum class Info : uint16_t {
    apiConformance = 9,
    sagConformance = 12,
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
class Connection {
public:
    explicit Connection(const ConnectionSettings& settings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// False when the driver manager gave no handle.
    explicit operator bool() const { return connection != nullptr; }
    void* handle() const { return connection; }
    Diagnostics diagnostics() const { return Diagnostics::take(connection); }

    bool connect(std::string dataSource, std::optional<std::string> user, std::optional<std::string> password);
    /// By a connection string that names a driver.
    bool connect(std::string attributes);
    BrowseStatus browse(std::string request, std::string& answer);

    std::optional<int16_t> number(Info item) const;
    std::optional<std::string> text(Info item) const;
    char nameQuote() const;

    bool setAutocommit(bool on);
    bool complete(Completion completion);

    /// Takes note of a failure, which may mean that the server has gone.
    void notice(const Diagnostics& failure);
    bool lost() const { return serverGone; }

private:
    void* connection = nullptr;
    bool serverGone = false;
};

std::vector<std::string> dataSourceNames();
/// Does nothing while a connection lives.
void freeEnvironment();

}  // namespace vireo::odbc
