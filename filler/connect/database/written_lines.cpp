#include "filler/connect/database/written_lines.h"

#include <algorithm>

#include "fcore/object/strings/text.h"
#include "filler/connect/database/field_links.h"
#include "filler/connect/database/field_values.h"
#include "filler/connect/database/record_changes.h"
#include "filler/connect/database/shown_records.h"
#include "filler/connect/database/stored_texts.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/host/messages.h"

namespace vireo {
namespace {

bool isLineColumn(const DBTABLE& table, size_t column) {
    return column < table.attributes.size() && spansCellsP(*table.attributes[column]) && !table.attributes[column]->key;
}

/// Whether a form file showed the line as the database holds it.
bool showedLine(const DBTABLE& table, const DBRECORD& record, const DBRECORD& line) {
    for (size_t column = 0; column < line.cells.size(); ++column) {
        if (isLineColumn(table, column) && storedChangedP(table, column, record, line.cells[column])) return false;
    }
    return true;
}

/// Of the lines that nothing else stands for, the one that someone else has most likely made of the record: the
/// one that still holds what the record held in the most columns, at least in half of them.
std::optional<size_t> likeliestLine(const DBTABLE& table, const DBRECORD& record, const Records& lines,
                                    const std::vector<bool>& taken) {
    std::optional<size_t> best;
    int bestMatches = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        int columns = 0, matches = 0;
        for (size_t column = 0; column < lines[index]->cells.size(); ++column) {
            if (!isLineColumn(table, column)) continue;
            ++columns;
            matches += !storedChangedP(table, column, record, lines[index]->cells[column]);
        }
        if (!taken[index] && matches > bestMatches && 2 * matches >= columns) {
            std::tie(best, bestMatches) = std::pair(index, matches);
        }
    }
    return best;
}

/// A line exactly as the database holds it, to find it by.
Row rowOfLine(const DBRECORD& line, const std::vector<ResultColumn>& columns) {
    Row row;
    for (size_t column = 0; column < std::min(line.cells.size(), columns.size()); ++column) {
        row.push_back({.name = columns[column].name, .kept = line.cells[column], .stays = true});
    }
    return row;
}

/// A line with the form's values in the `changed` columns, and else what `line` holds; without `line`, the form's
/// values and nothing in the columns that the link does not know.
Row changedLine(DBTABLE& table, const DBRECORD& record, const DBRECORD* line, const std::vector<ResultColumn>& columns,
                const std::vector<size_t>& changed) {
    Row row = table.linkedRow(0);
    const size_t count = line ? std::min(line->cells.size(), columns.size()) : row.size();
    for (size_t column = 0; column < count; ++column) {
        if (column >= row.size()) {
            row.push_back({.name = columns[column].name, .kept = line->cells[column], .stays = true});
            continue;
        }
        ColumnValue& value = row[column];
        if (std::count(changed.begin(), changed.end(), column) > 0) {
            value.value = record.getValue(static_cast<int>(column));
            if (line) storeText(table, column, value, line->cells[column]);
        } else if (line) {
            value.kept = line->cells[column];
            value.stays = true;
        } else if (spansCellsP(*table.attributes[column])) {
            value.value = record.getValue(static_cast<int>(column));
        }
    }
    return row;
}

/// What a save does to one line of the database: `replacement` takes the place of `line`, or it goes.
struct LineChange {
    Ref<DBRECORD> record;
    /// Null for a line that is added.
    Ref<DBRECORD> line;
    std::optional<Row> replacement;
    /// The columns that the replacement writes.
    std::vector<size_t> written;
};

/// Changes the lines that hold what `line` holds. The database may hold several such lines, which no statement tells
/// apart: then they all go, and those that stay are added again.
bool changeLines(DBTABLE& table, const Records& lines, const std::vector<ResultColumn>& columns,
                 const std::vector<LineChange>& changes) {
    const DBRECORD& line = *changes.front().line;
    const Row match = rowOfLine(line, columns);
    const auto copies =
        std::count_if(lines.begin(), lines.end(), [&](const Ref<DBRECORD>& other) { return other->storedAlike(line); });
    if (copies == 1) {
        const LineChange& change = changes.front();
        return (change.replacement ? table.UPDATEDB(*change.replacement, match) : table.DELETEDB(match, true))
            .has_value();
    }
    if (!table.DELETEDB(match, true)) return false;
    for (auto kept = copies - std::ssize(changes); kept > 0; --kept) {
        if (!table.INSERTDB(match)) return false;
    }
    return std::all_of(changes.begin(), changes.end(), [&](const LineChange& change) {
        return !change.replacement || table.INSERTDB(*change.replacement).has_value();
    });
}

/// Once the lines have been written, the form takes each of its records to hold what it has stored.
void takeWrittenLines(DBTABLE& table, const std::vector<LineChange>& changes, const Records& stored) {
    std::vector<bool> taken(stored.size());
    for (const LineChange& change : changes) {
        DBRECORD& record = *change.record;
        if (!change.replacement) {
            record.cells.clear();
            record.opened.clear();
            continue;
        }
        const auto holdsWritten = [&](size_t index) {
            const DBRECORD& line = *stored[index];
            for (size_t column = 0; column < line.cells.size(); ++column) {
                const bool wasWritten = std::count(change.written.begin(), change.written.end(), column) > 0;
                if (wasWritten ? !showsFetchedValue(*fieldOfColumn(table, column), record.getValue(column),
                                                    line.getValue(column))
                               : change.line && line.cells[column].bytes != change.line->cells[column].bytes) {
                    return false;
                }
            }
            return true;
        };
        size_t index = 0;
        while (index < stored.size() && (taken[index] || !holdsWritten(index))) ++index;
        if (index == stored.size()) {
            // It shows what it has stored, as a form file would.
            record.cells.clear();
            record.opened.clear();
            for (size_t column = 0; column < record.count(); ++column) {
                record.opened.push_back(record.getValue(static_cast<int>(column)));
            }
            continue;
        }
        taken[index] = true;
        const std::vector<StoredCell> read = record.cells;
        if (read.empty() && change.line && !showedLine(table, record, *change.line)) {
            // A form file showed what someone else has changed since in the columns that were not written.
            for (const size_t column : change.written) {
                if (column < record.opened.size()) record.opened[column] = record.getValue(static_cast<int>(column));
            }
            continue;
        }
        record.cells = stored[index]->cells;
        record.opened.clear();
        // In the columns that it has not written, the record still holds what the form read, which others may have
        // changed since.
        for (size_t column = 0; change.line && column < std::min(read.size(), record.cells.size()); ++column) {
            if (std::count(change.written.begin(), change.written.end(), column) == 0)
                record.cells[column] = read[column];
        }
    }
}

/// Which line each of the form's records stands for: the one that it was read from, or that a form file showed.
struct LineMatch {
    std::vector<std::optional<size_t>> lineOf;
    /// The lines that a record stands for.
    std::vector<bool> taken;
};

LineMatch matchLines(DBTABLE& table, const Records& lines) {
    LineMatch match{std::vector<std::optional<size_t>>(table.records.size()), std::vector<bool>(lines.size())};
    const auto findLine = [&](size_t recordIndex, auto same) {
        for (size_t index = 0; index < lines.size() && !match.lineOf[recordIndex]; ++index) {
            if (!match.taken[index] && same(*table.records[recordIndex], *lines[index])) {
                match.taken[index] = true;
                match.lineOf[recordIndex] = index;
            }
        }
    };
    for (size_t index = 0; index < table.records.size(); ++index) {
        if (!table.records[index]->cells.empty()) {
            findLine(index, [](const DBRECORD& record, const DBRECORD& line) { return record.storedAlike(line); });
        }
    }
    for (size_t index = 0; index < table.records.size(); ++index) {
        if (table.records[index]->cells.empty() && !table.records[index]->opened.empty()) {
            findLine(index,
                     [&](const DBRECORD& record, const DBRECORD& line) { return showedLine(table, record, line); });
        }
    }
    return match;
}

std::vector<size_t> lineColumns(const DBTABLE& table) {
    std::vector<size_t> columns;
    for (size_t column = 0; column < table.attributes.size(); ++column) {
        if (isLineColumn(table, column)) columns.push_back(column);
    }
    return columns;
}

Values valuesOf(const DBRECORD& record, const std::vector<size_t>& columns) {
    Values values;
    for (const size_t column : columns) values.push_back(record.getValue(static_cast<int>(column)));
    return values;
}

bool contains(const std::vector<size_t>& columns, size_t column) {
    return std::count(columns.begin(), columns.end(), column) > 0;
}

/// What the save does for the record at `index`; nothing when it leaves the database as it is.
std::optional<LineChange> changeOfRecord(DBTABLE& table, const Row& keys, size_t index, const SqlResult& stored,
                                         LineMatch& match) {
    const Records& lines = stored.records;
    const Ref<DBRECORD>& record = table.records[index];
    const std::optional<Row> row = rowOfRecord(table, *record);
    // Where the database holds no line of these keys, what a form file showed has not been stored yet.
    const bool known = knownP(record.get()) && !(lines.empty() && record->cells.empty());
    std::vector<size_t> changed = lineColumns(table);
    std::erase_if(changed, [&](size_t column) {
        return known && !changedP(table, column, record->getValue(static_cast<int>(column)), *record);
    });
    const int shownRow = static_cast<int>(index) - table.currentRecord;
    if (!known) {
        if (!row || !keysFilled(*row)) return std::nullopt;
        Row added = *row;
        for (const size_t column : changed) keepTextReadByLinks(table, column, shownRow, added[column]);
        return LineChange{record, nullptr, added, changed};
    }
    if (row && changed.empty()) return std::nullopt;

    std::optional<size_t> line = match.lineOf[index];
    if (!line) {
        // Someone else has changed the line or deleted it.
        line = likeliestLine(table, *record, lines, match.taken);
        if (!line && !row) return std::nullopt;
        std::vector<size_t> conflicts;
        for (const size_t column : line ? lineColumns(table) : std::vector<size_t>()) {
            if ((!row || contains(changed, column)) &&
                storedChangedP(table, column, *record, lines[*line]->cells[column])) {
                conflicts.push_back(column);
            }
        }
        if (line) match.taken[*line] = true;
        if ((!line || !conflicts.empty()) &&
            !overwrites(table, *record, line ? lines[*line].get() : nullptr,
                        valuesOf(*record, line ? conflicts : changed), lineName(table, keys, *record),
                        line ? fieldNamesOf(table, conflicts, shownRow) : "")) {
            if (!line || !row) return std::nullopt;
            std::erase_if(changed, [&](size_t column) { return contains(conflicts, column); });
            if (changed.empty()) return std::nullopt;
        }
    }
    if (!row) return LineChange{record, lines[*line], std::nullopt, {}};

    const Ref<DBRECORD> held = line ? lines[*line] : nullptr;
    // A line that is stored again takes with it what the form read of the columns that it does not show.
    if (!held) changed = lineColumns(table);
    const DBRECORD* base = held ? held.get() : record->cells.empty() ? nullptr : record.get();
    Row replacement = changedLine(table, *record, base, stored.columns, changed);
    for (const size_t column : base ? std::vector<size_t>() : changed) {
        keepTextReadByLinks(table, column, shownRow, replacement[column]);
    }
    std::erase_if(changed, [&](size_t column) { return replacement[column].stays; });
    if (held && changed.empty()) return std::nullopt;
    return LineChange{record, held, std::move(replacement), changed};
}

/// Changes alike lines together.
Plan planChanges(DBTABLE& table, const Row& keys, const SqlResult& stored, const std::vector<LineChange>& changes) {
    Plan plan;
    Records done;
    for (const LineChange& change : changes) {
        if (!change.line) {
            plan.statements.push_back([&table, row = *change.replacement] { return table.INSERTDB(row).has_value(); });
            continue;
        }
        const auto sameLine = [&](const Ref<DBRECORD>& line) { return line && line->storedAlike(*change.line); };
        if (std::any_of(done.begin(), done.end(), sameLine)) continue;
        done.push_back(change.line);
        std::vector<LineChange> alike;
        std::copy_if(changes.begin(), changes.end(), std::back_inserter(alike),
                     [&](const LineChange& other) { return sameLine(other.line); });
        plan.statements.push_back([&table, lines = stored.records, columns = stored.columns, alike] {
            return changeLines(table, lines, columns, alike);
        });
    }
    if (changes.empty()) return plan;
    plan.rereads.push_back([&table, keys, changes](AfterCommit& afterCommit) {
        const SqlResult written = table.QUERYDB(keys);
        if (written.failed) return false;
        const auto adopt = [&table, changes, records = written.records] {
            takeWrittenLines(table, changes, records);
            setLastRead(table, records);
            forgetOverwrites(table);
        };
        const auto held = [&table, keys, records = written.records]() -> std::optional<bool> {
            const SqlResult found = table.QUERYDB(keys);
            if (found.failed) return std::nullopt;
            return sameLines(found.records, records);
        };
        Records changed;
        for (const LineChange& change : changes) changed.push_back(change.record);
        afterCommit.push_back({&table, {adopt, held, changed}});
        return true;
    });
    return plan;
}

}  // namespace

std::optional<Plan> planLines(DBTABLE& table) {
    const Row keys = table.linkedRow(0);
    if (!keysAreExact(table, keys)) return std::nullopt;
    const SqlResult stored = table.QUERYDB(keys);
    if (stored.failed) return std::nullopt;
    LineMatch match = matchLines(table, stored.records);
    std::vector<LineChange> changes;
    for (size_t index = 0; index < table.records.size(); ++index) {
        if (std::optional<LineChange> change = changeOfRecord(table, keys, index, stored, match)) {
            changes.push_back(std::move(*change));
        }
    }
    return planChanges(table, keys, stored, changes);
}

}  // namespace vireo
