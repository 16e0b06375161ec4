#pragma once

// What a filled form stores after its header.

namespace vireo {

class File;
class Form;

void NEWWRITEVALUESEND(const Form& form, File& file);

/// Reads the values, of any version, into a form that holds its template. False when the file is damaged.
bool READVALUESEND(Form& form, File& file);

/// The part of that for files of version 0.9 and older.
void OLDREADVALUESEND(Form& form, File& file);

}  // namespace vireo
