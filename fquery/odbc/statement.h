#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fquery/odbc/connection.h"

namespace vireo::odbc {

/// Drivers of ODBC 3 do not always translate their codes for dates and times.
SqlType sqlTypeOf(int code);

/// A statement handle, for one statement or catalog call. The user is told of a failure when it goes, unless they gave
/// up on one of its calls.
class Statement {
public:
    explicit Statement(Connection& owner);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool execute(const SqlStatement& sql);
    /// `text` is UTF-8.
    bool execute(std::string text);
    bool listTables();
    bool listColumns(const DBOBJECTNAME& table);
    bool listTypes(SqlType type);

    int64_t rowCount();
    std::vector<ResultColumn> describeColumns();
    /// Moves to the next row; false after the last, and after a failure.
    bool BYPASSFETCHAROW();
    /// All of a column of that row, counted from 1; nothing for NULL. Columns must be read from left to right.
    std::optional<std::string> read(int column, bool binary = false);

    /// Once a call has failed, the others do nothing.
    bool failed() const { return failure; }
    /// The user is not told of the failure: the caller has dealt with it.
    void keepFailureQuiet() { quiet = true; }
    /// For a statement that may change what the database holds: when the server may still carry it out after it was
    /// given up on, without a transaction that would be lost with the connection, the user is told so.
    void mayChangeData() { changesData = true; }

private:
    bool run(std::string text);
    /// For the calls that may wait for the server.
    template <class Call>
    int bounded(Call call, bool startsWork = true);
    bool check(int result);

    Connection& connection;
    void* statement = nullptr;
    bool failure = false;
    bool waitedTooLong = false;
    bool givenUp = false;
    bool quiet = false;
    bool changesData = false;
    Diagnostics diagnostics;
    std::string shownText;
};

}  // namespace vireo::odbc
