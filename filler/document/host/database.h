#pragma once

// What the document needs of the database links. It holds their objects as plain `Object`s and hands them back here.

#include <cstdint>
#include <string_view>
#include <vector>

#include "fcore/object/core/object.h"
#include "filler/document/fields/possibility.h"

namespace vireo {

class File;
class Form;
class FORMFIELD;

/// Registers the classes of queries, their tables and attributes, and of a field's table source.
void registerDatabaseConstructors();

/// Tells the link library the minor version of the file being read.
void SETDBDLLSAVEDVERSION(uint8_t minor);

/// Whether an object is a `DBQUERY`.
bool isQuery(const Object& object);

/// Reads a `DBQUERY` of a template of version 0.9 or older, which stands there without a type id.
Owned<Object> readOldQuery(File& file);

/// Takes what a form opened from a file shows in the linked fields of a `DBQUERY` for what their records held when
/// it was saved, so that a save writes only what has changed since.
void rememberShownRecords(Object& query);

/// Writes the form's values back through each table of a `DBQUERY`. False when that failed or was cancelled.
bool closeQuery(Object& query, Form& form);

/// The `DBTABLE` that is putting a record into fields at this moment; null when none is.
extern const Object* _DBTABLEBEINGSET;

/// The `DBTABLE` of a `DBATTRIBUTE`.
Object* tableOfAttribute(Object& attribute);

/// Before the user's entry makes `key` the value of a field that is a key of linked tables: whether it may replace the
/// values typed since their record was read, by the record of the new key. Asks the user when it would.
bool mayEnterKey(FORMFIELD& field, Value* key);

/// Stores a field's new value in the record that a `DBATTRIBUTE` links it to.
void setAttributeValue(Object& attribute, FORMFIELD& field, Value* value);

/// One entry for each record of a `DATASOURCETABLE`.
Possibilities sourcePossibilities(Object& source);

/// How many records the `DBTABLE`s that share a form table's cells have to scroll through, and which of them the first
/// row shows.
int recordCount(const std::vector<Object*>& tables);
int currentRecord(const std::vector<Object*>& tables);

/// Shows the records of the `DBTABLE`s that share a form table's cells from `first` on, one record a row.
void SETRECORDSINTOFIELDS(const std::vector<Object*>& tables, int first);

}  // namespace vireo
