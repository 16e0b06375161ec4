#pragma once

// What a save writes to one linked table, worked out before anything is written.

#include <functional>
#include <optional>
#include <vector>

#include "fquery/links/table.h"

namespace vireo {

/// What a table takes in once the transaction that wrote it has been committed.
struct Adoption {
    DBTABLE* table;
    WrittenState state;
};
using AfterCommit = std::vector<Adoption>;

/// Whether the database holds the same lines, in any order.
bool sameLines(const Records& some, const Records& others);

/// The statements that bring a table to what the form shows, worked out from what the database holds.
struct Plan {
    std::vector<std::function<bool()>> statements;
    /// Run after them in the same transaction: they read what was stored, for the next save to start from.
    std::vector<std::function<bool(AfterCommit&)>> rereads;

    void append(Plan&& other) {
        std::move(other.statements.begin(), other.statements.end(), std::back_inserter(statements));
        std::move(other.rereads.begin(), other.rereads.end(), std::back_inserter(rereads));
    }
};

/// Works out what a save writes to one table. Nothing when that fails, and the user has been told why.
using Planner = std::function<std::optional<Plan>()>;

/// Whether the row's keys are those that were read, and not only alike. Tells the user when they are not.
bool keysAreExact(const DBTABLE& table, const Row& row);

/// The values of one of the table's records, shown or not, together with those of the plain fields. Nothing when it
/// has no value of its own.
std::optional<Row> rowOfRecord(const DBTABLE& table, const DBRECORD& record);
bool keysFilled(const Row& row);

}  // namespace vireo
