#pragma once

// What a filled form stores after its header.

#include "fcore/object/core/object.h"

namespace vireo {

class Form;

namespace tag {
constexpr Tag commentPage = 1137;
constexpr Tag fieldValue = 1184;
}  // namespace tag

/// Writes the values as text in the international settings that the form records, or in the user's when it records
/// none.
void NEWWRITEVALUESEND(const Form& form, File& file);

/// Reads the values, of any version, into a form that holds its template. They are parsed by the international
/// settings that the form's header records, if any, and shown by the user's. False when the file is damaged.
bool READVALUESEND(Form& form, File& file);

/// The part of that for files of version 0.9 and older.
void OLDREADVALUESEND(Form& form, File& file);

}  // namespace vireo
