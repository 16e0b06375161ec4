#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/path.h"

namespace vireo::install {

/// What the list file beside the program says: which files the installer needs, and how it is started.
struct InstallList {
    struct Entry {
        std::string source;
        /// A name without a folder.
        platform::Path destination;
        bool inArchive = false;
    };

    /// Throws Failure.
    static InstallList read(const platform::Path& file);

    /// The words of the command line with the list's folder and `ownCommandLine` for their first and second %s.
    /// They are split before that, so what is filled in never becomes several arguments.
    std::vector<std::string> installerArguments(std::string_view ownCommandLine) const;

    /// Where the list, the archive and the plain files lie.
    platform::Path folder;
    std::string windowTitle;
    std::string windowMessage;
    uint64_t requiredSpace = 0;
    std::string temporaryFolderName;
    std::string commandLine;
    /// The installer has not ended while a process of this name runs.
    std::string installerName;
    std::string archiveName = "vireo001.dsk";
    bool showVersion = false;
    std::vector<Entry> entries;
};

}  // namespace vireo::install
