#pragma once

// What the form knew of a record when it read it, or when it was opened from a file; what has changed since; and the
// questions about what others have stored meanwhile.

#include <string>
#include <vector>

#include "fquery/links/table.h"

namespace vireo {

class FORMFIELD;

/// What the form took the record to hold in a column: as it read it, or as it showed it when it was opened.
Value* baselineValue(const DBRECORD& record, size_t column);
/// Whether the form knows what the database held for the record.
bool knownP(const DBRECORD* record);
/// The first field of the column; null for a column that no field shows.
const FORMFIELD* fieldOfColumn(const DBTABLE& table, size_t column);

/// Whether the user, a formula or a script has changed a column since.
bool changedP(const DBTABLE& table, size_t column, const Value* held, const DBRECORD& baseline);
/// Whether the database holds something else in the column than the form took it to hold.
bool storedChangedP(const DBTABLE& table, size_t column, const DBRECORD& baseline, const StoredCell& now);

/// Whether the form's values are to replace what someone else has stored in the record, which `now` holds, or has
/// deleted. `written` are the values that the form would write there. Until the user has been asked, they are not; an
/// answer holds while the database and the form hold what they held when it was given.
bool overwrites(DBTABLE& table, const DBRECORD& baseline, const DBRECORD* now, const Values& written, std::string name,
                std::string fieldNames);
/// Whether the save in progress has met something that it must ask about before it writes.
bool conflictsPending();
void forgetConflicts();
/// Asks about each of them, and keeps the answers with their tables.
void askAboutConflicts();
/// Once the form's values have replaced what others had stored, the form knows what the database holds, and a yes
/// holds no longer.
void forgetOverwrites(DBTABLE& table);

/// How the user knows a record: by its table and keys.
std::string recordName(const DBTABLE& table, const Row& row);
/// A line also by what the form took it to hold.
std::string lineName(const DBTABLE& table, const Row& keys, const DBRECORD& line);
/// The fields of the columns, in that row of a run.
std::string fieldNamesOf(const DBTABLE& table, const std::vector<size_t>& columns, int row);

}  // namespace vireo
