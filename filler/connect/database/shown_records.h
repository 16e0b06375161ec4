#pragma once

// Records on their way into the fields of a form, and the fields' values on their way into a table's records.

#include "fquery/links/table.h"

namespace vireo {

/// Reads the record for a row once all its keys are filled in, or with `fillAll` the records for all rows. When there
/// is none for keys that were typed, the fields stay as they are.
void MAYBEQUERY(DBTABLE& table, int row, bool fillAll);

/// For a table whose rows share their keys, when those have been set from a record: reads the records that go with
/// them.
void keysChanged(DBTABLE& table);

/// Puts the record's values into a row, one for each attribute.
void SETRECORDINTOFIELDS(DBTABLE& table, int row, const DBRECORD& record);
/// Makes these the table's records, and shows the first of them, one a row.
void SETRECORDSINTOFIELDS(DBTABLE& table, Records records);

/// Brings the table's records up to what its rows show. Values that came with a saved form are not in them before.
void storeShownRows(DBTABLE& table);

}  // namespace vireo
