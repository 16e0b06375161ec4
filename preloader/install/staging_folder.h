#pragma once

#include <string_view>
#include <vector>

#include "platform/system/ending.h"
#include "platform/system/path.h"
#include "preloader/install/install_list.h"

namespace vireo::install {

/// The temporary folder that the installer runs from. The files put there go with this object, and so does the
/// folder when nothing else is in it; an ending signal takes them too. What is put there is written down beside the
/// folder as it goes, so that a later run can take away what a killed one left. Every operation throws Failure.
class StagingFolder {
public:
    /// Takes the first place for temporary files that has the room that the list asks for.
    explicit StagingFolder(const InstallList& list);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    /// Takes away what earlier runs of this user's put in place for an installer, when the run and its installer
    /// have both ended.
    static void removeAbandoned();

    const platform::Path& path() const { return folder; }

    /// Copies the list's plain files and unpacks its archive members.
    void fill();
    /// The path of a program in the folder, which is made executable if it is one of the files put there.
    platform::Path prepareProgram(const platform::Path& name) const;
    /// A later run must not take the files away from under the installer.
    void recordInstaller(int processId);

private:
    void put(const platform::Path& name, std::string_view contents);
    void unpackMembers();
    std::string readSource(std::string_view name) const;
    [[nodiscard]] bool record(std::string_view what, std::string_view name);

    const InstallList& list;
    platform::Path folder;
    platform::Path recordFile;
    std::vector<platform::Path> made;
    std::vector<platform::RemovedAtEnding> removedAtEnding;
};

}  // namespace vireo::install
