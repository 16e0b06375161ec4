#pragma once

// Records on their way into the fields of a form, and the fields' values on their way into a table's records.

#include "fquery/links/table.h"

namespace vireo {

class Form;

/// Reads the record for a row once all its keys are filled in, or with `fillAll` the records for all rows. When there
/// is none for keys that were typed, the fields stay as they are.
void MAYBEQUERY(DBTABLE& table, int row, bool fillAll);

/// For a table whose rows share their keys, when those have been set from a record: reads the records that go with
/// them.
void keysChanged(DBTABLE& table);

/// What the database holds for the table's keys, as it has just been read or written.
void setLastRead(DBTABLE& table, const Records& records);
/// Adds records that have just been read under whatever keys to `readBefore`.
void rememberRead(DBTABLE& table, const Records& records);

/// Puts the record's values into a row, one for each attribute.
void SETRECORDINTOFIELDS(DBTABLE& table, int row, const DBRECORD& record);
/// The same for a record that the user chose, which the row stands for from now on, as for one read by its keys.
void takeRecordIntoRow(DBTABLE& table, int row, const DBRECORD& record);
/// Makes these the table's records, and shows the first of them, one a row.
void SETRECORDSINTOFIELDS(DBTABLE& table, Records records);

/// Brings the table's records up to what its rows show. Values that came with a saved form are not in them before.
void storeShownRows(DBTABLE& table);

/// What a form shows of its linked tables and what lies behind that, kept so that an action which could not read all
/// that goes with a record can be given up whole, rather than show some tables of the record beside others of the
/// one before.
class ShownState {
public:
    /// Files what is pending as an undo step of its own, so that giving up takes back only what follows.
    explicit ShownState(Form& form);

    /// Whether a table has failed to read its records since.
    bool readFailed() const;
    /// Puts back the fields, the tables' records and whether the form was modified, and files no undo step. The user
    /// has been told why the read failed.
    void restore();

private:
    struct KeptRecord {
        Ref<DBRECORD> record;
        RecordStatus status;
        Values values;
    };

    Form& form;
    const bool modified;
    const int failuresBefore;
    std::vector<std::pair<DBTABLE*, RecordWindow>> windows;
    std::vector<KeptRecord> records;
};

}  // namespace vireo
