/*
 * Carries one SQL statement or catalog call from its handle, through sending, to reading rows and
 * columns as text or bytes. Calls that may wait for the server go through `bounded`, which records
 * how the wait ended; the `check` after it reads that record and turns the driver's result into
 * success or a lasting `failure`. The records of a failure are collected at once, but shown by the
 * destructor, together with `shownText`.
 */
#include "fquery/odbc/statement.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "fcore/object/core/scoped.h"
#include "fquery/library/library.h"
#include "fquery/odbc/calls.h"
#include "platform/system/code_page.h"

namespace vireo::odbc {
namespace {

std::optional<std::string> inUtf8(const std::optional<std::string>& text) {
    return text ? std::optional(platform::toUtf8(*text)) : std::nullopt;
}

// Length counts in bytes: a text of 255 still goes as SQL_VARCHAR, one of 256 as SQL_LONGVARCHAR.
// Binary is decided first, whatever its length.
SQLSMALLINT parameterType(const SqlStatement::Parameter& parameter) {
    constexpr size_t longestVarChar = 255;
    if (parameter.binary) return SQL_VARBINARY;
    return parameter.bytes.size() > longestVarChar ? SQL_LONGVARCHAR : SQL_VARCHAR;
}

}  // namespace

SqlType sqlTypeOf(int code) {
    switch (code) {
    case SQL_TYPE_DATE: return SqlType::date;
    case SQL_TYPE_TIME: return SqlType::time;
    case SQL_TYPE_TIMESTAMP: return SqlType::timestamp;
    // Any other code keeps its number, even one for which `SqlType` has no name.
    default: return static_cast<SqlType>(code);
    }
}

Statement::Statement(Connection& owner) : connection(owner) {
    // Without a handle, `check` takes the records from the connection, and the `failure` it sets
    // keeps later calls off the null statement.
    if (!check(SQLAllocStmt(connection.handle(), &statement))) return;
    // A driver that lacks it is stopped by the watchdog alone.
    SQLSetStmtOption(statement, SQL_QUERY_TIMEOUT, static_cast<SQLULEN>(connection.statementTimeout().count()));
}

Statement::~Statement() {
    // No lock is held while the user reads the message.
    if (statement) connection.freeStatement(statement);
    // `check` has already copied the records, so they outlive the handle.
    if (failure && !givenUp && !quiet) diagnostics.REPORTODBCDBERROR(shownText);
}

template <class Call>
int Statement::bounded(Call call, bool startsWork) {
    const int result = connection.bounded(statement, call, startsWork);
    waitedTooLong = connection.timedOut();
    // The connection resets its answer at each call. Here it sticks, so that `check` goes on
    // refusing and the destructor stays silent.
    givenUp = givenUp || connection.gaveUp();
    if (connection.endedUnconfirmed() && !shownText.empty()) noteStatementLeftRunning(shownText);
    return result;
}

bool Statement::check(int result) {
    // Cleared as it is read, so that a later failure of a call made without `bounded`, such as
    // SQLRowCount, is not taken for a time-out.
    const bool late = std::exchange(waitedTooLong, false);
    // Until its cancel has returned, nothing else may touch the statement; the user knows why it ended.
    if (givenUp) {
        failure = true;
        return false;
    }
    // SQL_NO_DATA is no error here: an UPDATE or DELETE that matches no row may return it.
    if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA) return true;
    diagnostics = late ? connection.noAnswer() : Diagnostics::take(connection.handle(), statement);
    diagnostics.mayStillRun = late && changesData && connection.endedUnanswered() && connection.autocommits();
    connection.notice(diagnostics);
    failure = true;
    return false;
}

bool Statement::execute(const SqlStatement& sql) {
    const char quote = connection.nameQuote();
    shownText = sql.literalText(quote);

    // Numbers and dates travel as text too: the database converts it exactly, which no C type would.
    const std::vector<SqlStatement::Parameter>& parameters = sql.parameters();
    // The driver keeps the addresses of these lengths and of the parameters' bytes, and reads them
    // only in SQLExecDirect. The vector therefore has its full size from the start and must live
    // until `run` returns.
    std::vector<SQLLEN> lengths(parameters.size());
    for (size_t i = 0; i < parameters.size() && !failure; ++i) {
        const SqlStatement::Parameter& parameter = parameters[i];
        lengths[i] = static_cast<SQLLEN>(parameter.bytes.size());
        // An empty text is declared with size 1, since drivers may refuse a size of 0; its length
        // stays 0.
        check(SQLBindParameter(statement, i + 1, SQL_PARAM_INPUT, parameter.binary ? SQL_C_BINARY : SQL_C_CHAR,
                               parameterType(parameter), std::max<SQLLEN>(lengths[i], 1), 0,
                               const_cast<char*>(parameter.bytes.data()), lengths[i], &lengths[i]));
    }
    return run(sql.sentText(quote));
}

bool Statement::execute(std::string text) {
    shownText = platform::fromUtf8(text);
    return run(std::move(text));
}

bool Statement::run(std::string text) {
    if (failure) return false;
    const Scoped running(databaseLibraryState()._PROCESSINGDBQUERY, true);
    using Clock = std::chrono::steady_clock;
    // `first` stays fixed while `sent` is renewed. With sends at 0 s and 2 s, the second refused
    // at 4 s, `sendAgain` gets a wait of 2 s and a start of 0 s.
    const Clock::time_point first = Clock::now();
    for (;;) {
        const Clock::time_point sent = Clock::now();
        const int result =
            bounded([&] { return SQLExecDirect(statement, charsOf(text), static_cast<SQLINTEGER>(text.size())); });
        // Only the final result reaches `check`; a refusal that is retried must not set `failure`.
        if (!connection.sendAgain(statement, result, Clock::now() - sent, first)) return check(result);
    }
}

bool Statement::listTables() {
    return !failure &&
           check(bounded([&] { return SQLTables(statement, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0); }));
}

bool Statement::listColumns(const DBOBJECTNAME& table) {
    std::optional<std::string> owner = inUtf8(table.owner), name = inUtf8(table.name);
    return !failure && check(bounded([&] {
        return SQLColumns(statement, nullptr, 0, charsOf(owner), lengthOf(owner), charsOf(name), lengthOf(name),
                          nullptr, 0);
    }));
}

bool Statement::listTypes(SqlType type) {
    return !failure && check(bounded([&] { return SQLGetTypeInfo(statement, static_cast<SQLSMALLINT>(type)); }));
}

int64_t Statement::rowCount() {
    SQLLEN count = 0;
    // 0 also stands for a failure, and a driver that cannot tell the count gives -1.
    return !failure && check(SQLRowCount(statement, &count)) ? count : 0;
}

std::vector<ResultColumn> Statement::describeColumns() {
    SQLSMALLINT count = 0;
    if (!failure) check(SQLNumResultCols(statement, &count));

    std::vector<ResultColumn> columns;
    for (int column = 1; column <= count && !failure; ++column) {
        TextBuffer<256> name;
        SQLSMALLINT type = 0, scale = 0, nullable = 0;
        SQLULEN precision = 0;
        check(SQLDescribeCol(statement, column, name.chars, name.size, &name.length, &type, &precision, &scale,
                             &nullable));
        // Larger sizes are capped, not wrapped: 2147483647 becomes 65535.
        columns.push_back({platform::fromUtf8(name.text()), sqlTypeOf(type),
                           static_cast<uint16_t>(std::min<SQLULEN>(precision, UINT16_MAX))});
    }
    return columns;
}

bool Statement::BYPASSFETCHAROW() {
    if (failure) return false;
    const SQLRETURN result = bounded([&] { return SQLFetch(statement); }, false);
    // The end of the rows is tested first, because `check` would count it as success.
    return result != SQL_NO_DATA && check(result);
}

std::optional<std::string> Statement::read(int column, bool binary) {
    std::array<char, 4096> piece;
    // For text the driver ends each piece with a null character, which leaves 4095 bytes of 4096.
    const SQLLEN room = piece.size() - (binary ? 0 : 1);
    std::string bytes;
    while (!failure) {
        SQLLEN left = 0;
        const SQLRETURN result = bounded(
            [&] {
                return SQLGetData(statement, column, binary ? SQL_C_BINARY : SQL_C_CHAR, piece.data(), piece.size(),
                                  &left);
            },
            false);
        if (result == SQL_NO_DATA) return bytes;
        // NULL and failure both give nothing; `failed` tells them apart.
        if (!check(result) || left == SQL_NULL_DATA) break;

        // `left` is what remained before this piece, or negative when the driver cannot tell. A
        // text of 10000 bytes reports 10000, 5905 and 1810, and arrives as 4095 + 4095 + 1810.
        const bool complete = left >= 0 && left <= room;
        std::string_view part(piece.data(), complete ? left : room);
        // A driver may end a piece early rather than split a character.
        if (!binary && !complete) part = part.substr(0, part.find('\0'));
        bytes += part;
        // Plain SQL_SUCCESS means that nothing was cut off, which ends the loop even when the
        // length is unknown.
        if (complete || result == SQL_SUCCESS) return bytes;
    }
    return std::nullopt;
}

}  // namespace vireo::odbc
