/*
 * Builds a row from fetched cells, compares rows by their stored bytes and prints them as a
 * bracketed list.
 */
#include "fquery/links/record.h"

#include <algorithm>

#include "fcore/object/strings/stream.h"
#include "fquery/library/messages.h"

namespace vireo {

DBRECORD::DBRECORD(std::vector<StoredCell> fetched)
    : ArrayValue(fetched.size()), status(RecordStatus::fetched), cells(std::move(fetched)) {
    // Reads `cells`, because `fetched` has been moved from by now.
    for (const StoredCell& cell : cells) npushend(cell.value);
}

bool DBRECORD::storedAlike(const DBRECORD& other) const {
    // Values set since the fetch play no part. NULL has no bytes and so differs from an empty
    // text, and rows of unequal length differ.
    return std::equal(cells.begin(), cells.end(), other.cells.begin(), other.cells.end(),
                      [](const StoredCell& a, const StoredCell& b) { return a.bytes == b.bytes; });
}

void DBRECORD::printDBInternal(Stream& stream, bool quote) const {
    stream.write('(');
    for (size_t column = 0; column < count(); ++column) {
        if (column > 0) stream.write(", ");
        const Value* value = getValue(static_cast<int>(column));
        value ? value->printDBInternal(stream, quote) : stream.write(LOADDRCSTRING(DatabaseText::nullValue));
    }
    stream.write(')');
}

}  // namespace vireo
