#include "preloader/install/staging_folder.h"

#include <algorithm>
#include <optional>

#include "platform/archive/arj_archive.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/open_file.h"
#include "platform/system/process.h"
#include "preloader/install/failure.h"

namespace vireo::install {

using platform::Path;
using What = platform::RemovedAtEnding::What;

namespace {

/// "vireoinstall-<process tag>.staged" lies beside the staging folder. Its lines name the folder ("folder Stage"),
/// each file put there ("file Main.vss") and the installer ("installer 4711@desk").
constexpr std::string_view recordPrefix = "vireoinstall-";
constexpr std::string_view recordSuffix = ".staged";

struct Record {
    Path folder;
    std::vector<Path> files;
    std::vector<std::string> installers;
};

std::optional<std::string_view> ownerOfRecord(std::string_view name) {
    if (!name.starts_with(recordPrefix) || !name.ends_with(recordSuffix)) return std::nullopt;
    return name.substr(recordPrefix.size(), name.size() - recordPrefix.size() - recordSuffix.size());
}

/// None for a record that is not whole or names anything outside its folder.
std::optional<Record> readRecord(const Path& file) {
    const std::optional<std::string> text = platform::readFile(file);
    if (!text) return std::nullopt;
    Record record;
    for (std::string_view rest = *text; !rest.empty();) {
        const size_t end = rest.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const size_t blank = line.find(' ');
        const std::string_view what = line.substr(0, blank);
        const Path name(std::string(line.substr(std::min(blank + 1, line.size()))));
        if (what == "installer") {
            record.installers.push_back(name.native());
        } else if (what == "folder" && record.folder.empty() && name.isBareName()) {
            record.folder = name;
        } else if (what == "file" && name.isBareName()) {
            record.files.push_back(name);
        } else {
            return std::nullopt;
        }
    }
    if (record.folder.empty()) return std::nullopt;
    return record;
}

/// The installer compiles its scripts beside their sources.
bool isScript(const Path& file) {
    return file.hasExtension(".vss") && !file.stem().empty();
}

Path compiledScript(const Path& file) {
    return file.withExtension(".vso");
}

void removeStaged(const Path& folder, const std::vector<Path>& files) {
    for (const Path& file : files) {
        platform::removeFile(folder / file);
        if (isScript(file)) platform::removeFile(platform::matchCase(folder / compiledScript(file)));
    }
    platform::removeFolder(folder);
}

/// Whether a run other than this one, or its installer, still uses the folder of that name in the place. Runs that have
/// ended with their installers have had their records taken away by then.
bool inUse(const Path& place, const Path& name) {
    const std::string ownTag(platform::processTag(platform::processId()));
    for (const Path& file : platform::listFolder(place)) {
        const std::optional<std::string_view> owner = ownerOfRecord(file.native());
        if (!owner || *owner == ownTag || !platform::isOwnFile(place / file)) continue;
        const std::optional<Record> record = readRecord(place / file);
        if (record && record->folder == name) return true;
    }
    return false;
}

/// The folder that the list names, or, while another run's installer may still work in it, the first of
/// "NAME-2", "NAME-3" and so on that none uses.
Path unusedFolder(const Path& place, const Path& name) {
    Path folder = name;
    for (int suffix = 2; inUse(place, folder); ++suffix) folder = Path(name.native() + "-" + std::to_string(suffix));
    return place / folder;
}

}  // namespace

StagingFolder::StagingFolder(const InstallList& list) : list(list) {
    const Path recordName(std::string(recordPrefix) + platform::processTag(platform::processId()) +
                          std::string(recordSuffix));
    for (const Path& place : platform::sharedTemporaryFolders()) {
        folder = unusedFolder(place, Path::fromStored(list.temporaryFolderName));
        recordFile = place / recordName;
        if (!(platform::freeSpace(place) >= list.requiredSpace)) continue;
        // The record comes first, so that nothing is ever put in place without it.
        platform::removeFile(recordFile);
        removedAtEnding.emplace_back(recordFile, What::file);
        if (record("folder", folder.fileName().native()) && platform::claimFolder(folder)) {
            removedAtEnding.emplace_back(folder, What::folderWhenEmpty);
            return;
        }
        platform::removeFile(recordFile);
        removedAtEnding.clear();
    }
    throw Failure{message::noDiskSpace};
}

StagingFolder::~StagingFolder() {
    std::vector<Path> names;
    for (const Path& file : made) names.push_back(file.fileName());
    removeStaged(folder, names);
    platform::removeFile(recordFile);
}

void StagingFolder::removeAbandoned() {
    for (const Path& place : platform::sharedTemporaryFolders()) {
        for (const Path& name : platform::listFolder(place)) {
            const std::optional<std::string_view> owner = ownerOfRecord(name.native());
            const Path file = place / name;
            if (!owner || !platform::isOwnFile(file)) continue;
            const std::optional<Record> left = readRecord(file);
            // An id comes round again: this run has no record yet, so one of its tag is an earlier run's.
            const bool ended = *owner == platform::processTag(platform::processId()) || platform::hasEnded(*owner);
            const auto hasEnded = [](const std::string& tag) { return platform::hasEnded(tag); };
            if (!left || !ended || !std::all_of(left->installers.begin(), left->installers.end(), hasEnded)) continue;
            const Path staged = place / left->folder;
            if (platform::isOwnFolder(staged)) removeStaged(staged, left->files);
            platform::removeFile(file);
        }
    }
}

void StagingFolder::fill() {
    for (const auto& entry : list.entries) {
        if (!entry.inArchive) put(entry.destination, readSource(entry.source));
    }
    if (std::any_of(list.entries.begin(), list.entries.end(), [](const auto& entry) { return entry.inArchive; }))
        unpackMembers();
}

void StagingFolder::recordInstaller(int processId) {
    // Without the line, a later run might take the files from under an installer that outlived a killed preloader.
    [[maybe_unused]] const bool recorded = record("installer", platform::processTag(processId));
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

bool StagingFolder::record(std::string_view what, std::string_view name) {
    return platform::appendToFile(recordFile, std::string(what).append(" ").append(name).append("\n"));
}

void StagingFolder::put(const Path& name, std::string_view contents) {
    const Path file = folder / name;
    if (!record("file", name.native())) throw Failure{message::failed};
    removedAtEnding.emplace_back(file, What::file);
    if (isScript(file)) removedAtEnding.emplace_back(compiledScript(file), What::file);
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
