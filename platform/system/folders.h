#pragma once

#include <string_view>
#include <vector>

#include "platform/system/path.h"

namespace platform {

Path executablePath();

/// The installation's data: samples, help, pictures and script libraries. It is never written.
Path programDirectory();

/// Where the user's INI files, icons and address books live. Made on first use.
Path settingsFolder();
/// Where the suite keeps data of the user's, such as the sample database. Made on first use.
Path dataFolder();
/// The user's documents folder, or the home folder when there is none.
Path documentsFolder();

/// The places for temporary files that all users share, the preferred one first.
std::vector<Path> sharedTemporaryFolders();

/// A folder that only this user can enter. It goes, with all in it, when the program ends, also by an ending signal
/// once handleEndingSignals (ending.h) has been called. Empty when none can be made.
Path temporaryFolder();

/// Removes the temporary folders that this user's earlier runs left behind when they were killed. Those of programs
/// that still run stay, and so do links and what other users own.
void removeAbandonedTemporaryFolders();

/// The name of a file in the temporary folder. Whatever is written under it is removed with this object.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string_view name);
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile other) noexcept;
    ~TemporaryFile();

    /// A name that this run has not given out before: the prefix, a number and the suffix.
    static TemporaryFile unique(std::string_view prefix, std::string_view suffix);

    /// Empty when there is no temporary folder.
    const Path& path() const { return file; }

private:
    Path file;
};

}  // namespace platform
