#pragma once

// Opening forms that are named outside the file dialogs, which check and unlock a file by themselves.

#include "platform/system/path.h"

namespace vireo {

/// Whether a file can be found and is a form or a template; tells the user if not.
bool checkFormFile(const platform::Path& file);

/// Whether the user may open a filled form: it has no password, or the user knows it.
bool unlockForm(const platform::Path& file);

/// Opens a filled form, or starts a new one from a template, as a command line asks.
void openNamedFile(const platform::Path& file);

/// Opens an entry of the recent-file list, counted from 0.
void openRecentFile(int index);

}  // namespace vireo
