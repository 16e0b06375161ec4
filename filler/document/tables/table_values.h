#pragma once

// What a filled form holds of its tables besides the values of their cells.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "fcore/object/core/object.h"

namespace vireo {

class File;
class Form;
class FORMFIELD;
class TABLEFIELD;

namespace tag {
constexpr Tag addedRows = 1127;
}

/// Writes one attribute for each table that has grown. They belong before the field values.
void writeAddedRows(const Form& form, File& file);

/// Gives a form its added rows back while its values are read.
///
/// A revised template may use the id that an added cell was stored with. Such a cell has no id until all values are
/// read, so that the one it gets cannot be mistaken for a stored one.
class AddedRowsReader {
public:
    /// Reads the data of one `tag::addedRows`.
    void read(Form& form, File& file);
    /// The field to which a value stored under an id belongs; null when there is none.
    FORMFIELD* fieldFor(const Form& form, uint16_t storedId) const;
    /// Follows the last value.
    void finish(Form& form);

private:
    void restoreIds(Form& form, const std::vector<TABLEFIELD*>& cells, const std::vector<uint16_t>& ids);

    /// Null for a cell that the template no longer has room for.
    std::unordered_map<uint16_t, FORMFIELD*> displaced;
    std::vector<FORMFIELD*> withoutId;
};

/// Reads the values of one table from a filled form of version 0.9 or older.
void READTABLEVALUES(Form& form, File& file);

}  // namespace vireo
