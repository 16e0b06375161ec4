#include "preloader/install/staging_folder.h"

#include <algorithm>

#include "platform/archive/arj_archive.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/open_file.h"
#include "preloader/install/failure.h"

namespace vireo::install {

using platform::Path;

StagingFolder::StagingFolder(const InstallList& list) : list(list) {
    for (const Path& place : platform::sharedTemporaryFolders()) {
        folder = place / Path::fromStored(list.temporaryFolderName);
        if (platform::freeSpace(place) >= list.requiredSpace && platform::claimFolder(folder)) return;
    }
    throw Failure{message::noDiskSpace};
}

StagingFolder::~StagingFolder() {
    for (const Path& file : made) {
        platform::removeFile(file);
        // The installer compiles its scripts beside their sources.
        if (file.hasExtension(".vss") && !file.stem().empty())
            platform::removeFile(platform::matchCase(file.withExtension(".vso")));
    }
    platform::removeFolder(folder);
}

void StagingFolder::fill() {
    for (const auto& entry : list.entries) {
        if (!entry.inArchive) put(entry.destination, readSource(entry.source));
    }
    if (std::any_of(list.entries.begin(), list.entries.end(), [](const auto& entry) { return entry.inArchive; }))
        unpackMembers();
}

void StagingFolder::unpackMembers() {
    const std::string bytes = readSource(list.archiveName);
    const auto archive = platform::ArjArchive::read(bytes);
    for (const auto& entry : list.entries) {
        if (!entry.inArchive) continue;
        const auto* member = archive ? archive->find(entry.source) : nullptr;
        const auto contents = member ? member->unpack() : std::nullopt;
        if (!contents) throw Failure{message::failed};
        put(entry.destination, *contents);
    }
}

std::string StagingFolder::readSource(std::string_view name) const {
    auto contents = platform::readFile(platform::matchCase(list.folder / Path::fromStored(name)));
    if (!contents) throw Failure{message::failed};
    return std::move(*contents);
}

void StagingFolder::put(const Path& name, std::string_view contents) {
    const Path file = folder / name;
    platform::removeFile(file);  // a link left under that name must not be followed
    if (!platform::writeFile(file, contents)) throw Failure{message::failed};
    made.push_back(file);
}

Path StagingFolder::prepareProgram(const Path& name) const {
    Path program = platform::matchCase(Path((folder / "").native() + name.native()));
    const bool ours = std::find(made.begin(), made.end(), program) != made.end();
    if (ours && !platform::makeExecutable(program)) throw Failure{message::failed};
    return program;
}

}  // namespace vireo::install
