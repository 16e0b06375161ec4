#pragma once

// What becomes of a database's values in a field.

#include <string>

#include "fcore/object/values/value.h"
#include "fcore/text/rich/multi_paragraph.h"

namespace vireo {

class FORMFIELD;

/// The most characters of a text that a field holds, line breaks included: as many as its editor takes.
constexpr size_t longestFieldText = MultiParagraph::longestString;

/// The characters of a text, line breaks included; 0 for a value of another kind.
size_t textLength(const Value* value);

/// Sets the field through its restriction; null empties it. So does a value that is refused, after the message. Of a
/// text longer than the field holds, it takes the beginning, and the user is told.
void setFromDatabase(FORMFIELD& field, Value* fetched);

/// Whether the field would show the same for `held`, a value of its own, as after reading `fetched`. Either may be
/// null. Then nobody has edited it, and the database has the better copy.
bool showsFetchedValue(const FORMFIELD& field, const Value* held, Value* fetched);

/// The text that the field shows after reading `fetched`.
std::string shownText(const FORMFIELD& field, Value* fetched);

/// How the user knows the field in a message: by its title, or by its name when it has none.
std::string nameInMessages(const FORMFIELD& field);

}  // namespace vireo
