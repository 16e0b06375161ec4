#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fcore/object/values/list_values.h"
#include "fquery/library/type_ids.h"

namespace vireo {

/// One column of a row as it was fetched.
struct StoredCell {
    /// All that the database holds, as UTF-8 text unless it is binary; nothing for NULL.
    std::optional<std::string> bytes;
    bool binary = false;
    /// What the suite makes of it.
    Ref<Value> value;
    /// False when `value` is cut short or lacks some of the characters.
    bool exact = true;
};

enum class RecordStatus : uint16_t { fetched, changed, added };

/// One row: a value, or null, for each column.
class DBRECORD : public ArrayValue {
public:
    VIREO_OBJECT(type::dbRecord);

    DBRECORD(RecordStatus initial, size_t columns) : ArrayValue(columns, 0, columns), status(initial) {}
    explicit DBRECORD(std::vector<StoredCell> fetched);

    /// Whether both were fetched with the same contents.
    bool storedAlike(const DBRECORD& other) const;

    void printDBInternal(Stream& stream, bool quote) const override;

    RecordStatus status;
    /// Empty unless the row came from a database. Setting a value leaves these as they are.
    std::vector<StoredCell> cells;
    /// For a record that the form showed when it was opened from a file, and has not read since: the value of each
    /// column as the form held it then.
    Values opened;
};

using Records = std::vector<Ref<DBRECORD>>;

}  // namespace vireo
