#pragma once

#include <string_view>
#include <vector>

#include "platform/system/path.h"
#include "preloader/install/install_list.h"

namespace vireo::install {

/// The temporary folder that the installer runs from. The files put there go with this object, and so does the
/// folder when nothing else is in it. Every operation throws Failure.
class StagingFolder {
public:
    /// Takes the first place for temporary files that has the room that the list asks for.
    explicit StagingFolder(const InstallList& list);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    const platform::Path& path() const { return folder; }

    /// Copies the list's plain files and unpacks its archive members.
    void fill();
    /// The path of a program in the folder, which is made executable if it is one of the files put there.
    platform::Path prepareProgram(const platform::Path& name) const;

private:
    void put(const platform::Path& name, std::string_view contents);
    void unpackMembers();
    std::string readSource(std::string_view name) const;

    const InstallList& list;
    platform::Path folder;
    std::vector<platform::Path> made;
};

}  // namespace vireo::install
