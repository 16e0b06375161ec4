#pragma once

// Which fields a column fills: one plain field, or a run of cells in a table of the form. A "row" counts along that
// run, whichever way it goes.

#include "fquery/links/table.h"

namespace vireo {

class FORMFIELD;

/// What the database library is told about fields.
extern const FieldAccessors fieldLinkAccessors;

/// Makes the field the first that the attribute fills. The field does not know of it before `ADDATTRIBUTETOFIELDS`.
void linkToField(DBATTRIBUTE& attribute, FORMFIELD& field);
/// Enters the attribute in each of its fields, for as long as the link lasts. A plain field drops any other attribute
/// of the same table.
void ADDATTRIBUTETOFIELDS(DBATTRIBUTE& attribute);

/// Whether the attribute fills several cells.
bool spansCellsP(const DBATTRIBUTE& attribute);
/// Null beyond the end of a run. A plain field serves every row.
FORMFIELD* GETFIELDAT(const DBATTRIBUTE& attribute, int row);
/// The row in which the attribute fills this field.
int GETTABLERECORDNUMBER(const DBATTRIBUTE& attribute, const FORMFIELD& field);
/// Which of its table's records the field shows.
int GETRECORDNUMBER(const DBATTRIBUTE& attribute, const FORMFIELD& field);
/// The value of the field in that row. Null when there is no field, no value or only an empty text.
Ref<Value> GETFIELDLINKVALUEPROC(const DBATTRIBUTE& attribute, int row);

/// How many rows a table fills: the length of its longest run, at least 1.
int NUMBERRECORDSLINKED(const DBTABLE& table);
/// Whether all those rows share their keys, as the lines of an order do.
bool sharesKeysP(const DBTABLE& table);
bool hasKeysP(const DBTABLE& table);
/// Whether each row has keys of its own, in its cells.
bool keysInRowsP(const DBTABLE& table);
bool ALLKEYSFILLEDP(const DBTABLE& table, int row);
bool SOMEKEYSFILLEDP(const DBTABLE& table, int row);
/// Whether some cell of the row has a value.
bool SOMETABLEVALUEFILLEDP(const DBTABLE& table, int row);

}  // namespace vireo
