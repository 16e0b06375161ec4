#pragma once

// What becomes of a database's values in a field.

#include "fcore/object/values/value.h"

namespace vireo {

class FORMFIELD;

/// Sets the field through its restriction; null empties it. So does a value that is refused, after the message.
void setFromDatabase(FORMFIELD& field, Value* fetched);

/// Whether the field would show the same for `held`, a value of its own, as after reading `fetched`. Either may be
/// null. Then nobody has edited it, and the database has the better copy.
bool showsFetchedValue(const FORMFIELD& field, const Value* held, Value* fetched);

}  // namespace vireo
