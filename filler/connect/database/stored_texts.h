#pragma once

// Texts that a field does not show whole, on their way back to the database.

#include <string>
#include <vector>

#include "fquery/links/table.h"

namespace vireo {

/// A changed text in a field that does not show all that its column holds: only the beginning of a longer text, or
/// "?" for characters that the code page lacks.
struct CutTextEdit {
    DBTABLE* table;
    size_t column;
    /// As the field shows it.
    std::string text;
    std::string fieldName;
    size_t storedLength;
    /// The characters that the field cannot show and the change would replace; empty for a text longer than the field.
    std::string lost;
};

/// A changed text goes to its column whole, or into what the column holds. Where the field holds only the beginning
/// of the stored text, or shows "?" for characters that it replaces, the database keeps its text unless the user has
/// agreed.
void storeText(DBTABLE& table, size_t column, ColumnValue& written, const StoredCell& stored);

/// A text that the form has not changed goes as it was read, line breaks included, also to a record that is added.
void keepReadText(ColumnValue& written, const StoredCell& read);
/// The same for a text that the column has not read, where another link of the field in that row of a run has read
/// what the field shows, as a look-up does.
void keepTextReadByLinks(const DBTABLE& table, size_t column, int row, ColumnValue& written);

/// The changed texts that the save in progress has left as the database holds them, since the user has not been
/// asked yet. The save forgets them.
std::vector<CutTextEdit> takeUnaskedTexts();

/// No is the default, so that Enter keeps the database's text.
bool userLetsReplace(const CutTextEdit& edit);

}  // namespace vireo
