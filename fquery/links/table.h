#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fcore/object/core/superior.h"
#include "fquery/connection/database.h"
#include "fquery/links/attribute.h"
#include "fquery/sql/row.h"

namespace vireo {

class DBQUERY;

/// The plain settings of a table's link, which a copy takes over as they are.
struct TableLinkSettings {
    std::optional<DBOBJECTNAME> tableName;
    std::optional<std::string> dataSource;
    DatabaseType databaseType = DatabaseType::odbc;
    /// A password in them is sealed when they are written to a file.
    ConnectionProperties properties;
    ConnectionSettings connection;
    /// Saving the form writes its values to the table.
    bool updateMode = true;
    /// Filling in the keys reads the record.
    bool queryMode = true;

    // Kept for the designer.
    bool spareMode = false;
    bool connectionOption = true;
};

/// Whether the user lets a text that they have changed in a field replace the longer one in the column, of which the
/// field holds only the beginning.
struct ReplacementAnswer {
    size_t column;
    std::string text;
    bool replace;
};

/// Whether the user lets the form's values replace those that someone else has stored in one of its records since
/// the form read it. `storedNow` tells what the database held when the user was asked, and `writtenNow` what the form
/// was to write there.
struct OverwriteAnswer {
    const DBRECORD* record;
    std::string storedNow;
    std::string writtenNow;
    bool overwrite;
};

/// What a save has read of a table after writing it, in the same transaction, for the form to take in once that has
/// been committed.
struct WrittenState {
    /// Has the form take it in.
    std::function<void()> adopt;
    /// Reads the table again: whether it holds what was read. Nothing when it cannot be read; the user has been told
    /// why.
    std::function<std::optional<bool>()> held;
    /// The form's records that `adopt` changes.
    Records records;
};

/// The records behind the rows of a form. The program keeps them up; they are neither saved nor copied.
struct RecordWindow {
    /// Those that were fetched or entered.
    Records records;
    /// Which of them the first linked row shows.
    int currentRecord = 0;
    /// What the database held for the form's key when it was last read or written; nothing before that.
    std::optional<Records> lastRead;
    /// The records that have been read or written under whatever keys, one of each content. While the keys have none,
    /// rows that show one of these belong to other keys, not to the user.
    Records readBefore;
    /// The values in key fields that only resemble the keys that they were read from.
    Values inexactKeys;
    /// Given at a save, they hold until the form is closed.
    std::vector<ReplacementAnswer> replacements;
    std::vector<OverwriteAnswer> overwrites;
    /// Of a save whose commit the server did not answer: what it had written, which the next save looks for first.
    std::vector<WrittenState> unconfirmed;
};

/// The link of a form to one database table. Its attributes stand in the order of the table's columns.
///
/// The statements open the database when they need it, and show the user why they fail. A read-only table answers
/// every write as one of no rows, without sending it.
class DBTABLE : public Superior, public TableLinkSettings, public RecordWindow {
public:
    VIREO_OBJECT(type::dbTable);

    DBTABLE() = default;
    /// Without a name the table is called "Name".
    DBTABLE(const std::optional<DBOBJECTNAME>& name, DBQUERY* owner, std::string_view sourceName);

    Owned<Object> copyObject() const override;
    std::string getTypeName() const override { return "DBLink"; }
    /// The name part of `tableName`; empty when there is none.
    std::string name() const { return tableName ? tableName->name.value_or("") : ""; }

    /// Null when there is no such attribute.
    DBATTRIBUTE* GETLISTBOXITEM(int index) const;
    /// -1 for anything but one of the attributes.
    int GETLISTBOXITEMINDEX(const Object* object) const;

    /// True when `database` is connected afterwards.
    bool OPENDATABASE();
    void DELETEDATABASE() { database.reset(); }
    void SETCONNECTPROPERTIES(const ConnectionProperties& saved) { properties = saved; }
    const TypeInformation* GETDATATYPEINFORMATION(SqlType sqlType);

    /// What the fields hold in a row of the form, one column for each attribute.
    Row linkedRow(int row) const;

    /// Appends the text of the SELECT for a row of the form, with `namesOnly` without its condition.
    void PRINTQUERYSQL(Stream& stream, bool namesOnly, int row) const;
    void PRINTNAMEQUERYSQL(SqlStatement& sql, bool withCorrelation) const;

    /// The records that have the row's keys.
    SqlResult QUERYDB(const Row& row);
    /// Updates the record with the row's keys, and inserts one when there is none or the table has no keys.
    bool WRITEDB(const Row& row);

    // These answer how many records they changed, or nothing when they failed. The condition is on the keys, or on
    // all columns; without one nothing is sent.

    std::optional<int64_t> UPDATEDB(const Row& row, bool allColumns = false);
    /// Sets the row's columns in the records that hold exactly what `match` holds, in every column.
    std::optional<int64_t> UPDATEDB(const Row& row, const Row& match);
    /// Sends nothing for a row without any value.
    std::optional<int64_t> INSERTDB(const Row& row);
    /// Sends nothing while a key is empty.
    std::optional<int64_t> DELETEDB(const Row& row, bool allColumns = false);

    void newwrite(File& file, uddword flags) const override;
    void newread(File& /*file*/, uddword& /*flags*/) override {}
    bool readAttrib(File& file, Tag tag) override;
    void finishReading(File& file) override;

    DBQUERY* query = nullptr;
    /// None is null.
    std::vector<Owned<DBATTRIBUTE>> attributes;
    /// Neither saved nor copied.
    std::optional<std::string> correlationName;
    /// Null until the database has been opened.
    Ref<DATABASE> database;

private:
    uint16_t packedWord() const;
    void unpack(uint16_t word);
    SqlStatement statementOn(std::string_view verb) const;
    SqlStatement selectStatement(const Row& row, size_t startColumn) const;
    std::optional<int64_t> change(const SqlStatement& sql);
};

Owned<Object> NEWDBTABLE();

}  // namespace vireo
