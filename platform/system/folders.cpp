/*
 * Finds the program's folders from environment variables, the desktop's folder list and the place
 * of the executable, and looks after the files and folders that last no longer than a run.
 * Temporary files share one private folder, which a single static object makes on first request
 * and makes again if it has vanished. That folder's name carries the process tag, so that a later
 * run can take it apart and clear away what a killed run left.
 */
#include "platform/system/folders.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

#include <unistd.h>

#include "platform/system/ending.h"
#include "platform/system/files.h"
#include "platform/system/process.h"

namespace platform {
namespace {

// Only an absolute value counts: with TMPDIR unset, empty or set to "tmp", the result is
// `otherwise`.
Path folderFromEnvironment(const char* variable, const Path& otherwise) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? Path(value) : otherwise;
}

Path homeFolder() {
    return folderFromEnvironment("HOME", currentFolder());
}

Path configurationHome() {
    return folderFromEnvironment("XDG_CONFIG_HOME", homeFolder() / ".config");
}

Path made(Path folder) {
    makeFolders(folder);
    return folder;
}

/// The folder that the desktop's list gives in a line such as XDG_DOCUMENTS_DIR="$HOME/Dokumente".
Path listedDocumentsFolder() {
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=\"";
    constexpr std::string_view home = "$HOME/";
    const std::string list = readFile(configurationHome() / "user-dirs.dirs").value_or("");
    // The last entry wins when the key occurs more than once.
    const size_t line = list.rfind(key);
    if (line == std::string::npos) return homeFolder() / "Documents";
    std::string_view value = std::string_view(list).substr(line + key.size());
    value = value.substr(0, value.find('"'));
    // "$HOME/Dokumente" loses its first six characters and is joined to the home folder. A value
    // such as "/srv/docs" stays whole and, being absolute, replaces the home folder in the join.
    return homeFolder() / value.substr(value.starts_with(home) ? home.size() : 0);
}

/// "vireo-<process tag>-<six letters>": the tag tells a later run whether the folder's owner has ended.
constexpr std::string_view privateFolderPrefix = "vireo-";
constexpr size_t randomLetters = 6;

// mkdtemp demands that the name end in six X, which it overwrites, as in "vireo-4711@desk-XXXXXX".
std::string privateFolderTemplate() {
    return std::string(privateFolderPrefix).append(processTag(processId())).append("-").append(randomLetters, 'X');
}

/// The tag in the name of a private folder; none for another name.
std::optional<std::string_view> ownerOfPrivateFolder(std::string_view name) {
    // The '-' and the six letters, seven characters, are cut off from the end, because a machine's
    // name may hold '-' too. "vireo-4711@desk-a1B2c3" has 22 characters, so the tag is the 22 - 6
    // - 7 = 9 from position 6. The result points into `name`, which must outlive it.
    constexpr size_t randomPart = randomLetters + 1;
    if (!name.starts_with(privateFolderPrefix) || name.size() <= privateFolderPrefix.size() + randomPart)
        return std::nullopt;
    const std::string_view letters = name.substr(name.size() - randomPart);
    const auto isLetter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    if (letters.front() != '-' || !std::all_of(letters.begin() + 1, letters.end(), isLetter)) return std::nullopt;
    return name.substr(privateFolderPrefix.size(), name.size() - privateFolderPrefix.size() - randomPart);
}

class PrivateFolder {
public:
    ~PrivateFolder() {
        // A forked child inherits this object; without the check of the process id its exit would
        // delete the folder its parent still uses.
        if (!folder.empty() && getpid() == maker) removeWithAllInIt(folder);
    }

    /// Makes the folder, and makes another if a clean-up of old temporary files has taken it away.
    const Path& get() {
        if (isFolder(folder)) return folder;
        for (const Path& parent : sharedTemporaryFolders()) {
            // This must be a copy of its own, since mkdtemp writes the final letters into it.
            std::string name = (parent / privateFolderTemplate()).native();
            folder = mkdtemp(name.data()) ? Path(name) : Path();
            if (!folder.empty()) break;
        }
        maker = getpid();
        removedAtEnding =
            folder.empty() ? RemovedAtEnding() : RemovedAtEnding(folder, RemovedAtEnding::What::folderWithAllInIt);
        return folder;
    }

    /// Without making it.
    const Path& current() const { return folder; }

private:
    Path folder;
    pid_t maker = 0;
    RemovedAtEnding removedAtEnding;
};

PrivateFolder& privateFolder() {
    static PrivateFolder folder;
    return folder;
}

}  // namespace

Path executablePath() {
    return resolved(Path("/proc/self/exe"));
}

Path programDirectory() {
    // The first folder() drops the program's name and the second its folder: /opt/suite/bin/app
    // leads to /opt/suite/share/vireo.
    static const Path directory = executablePath().folder().folder() / "share/vireo";
    return directory;
}

Path settingsFolder() {
    return made(configurationHome() / "vireo");
}

Path dataFolder() {
    return made(folderFromEnvironment("XDG_DATA_HOME", homeFolder() / ".local/share") / "vireo");
}

Path documentsFolder() {
    const Path listed = listedDocumentsFolder();
    return isFolder(listed) ? listed : homeFolder();
}

std::vector<Path> sharedTemporaryFolders() {
    return {folderFromEnvironment("TMPDIR", Path("/tmp")), Path("/tmp"), Path("/var/tmp")};
}

Path temporaryFolder() {
    return privateFolder().get();
}

void removeAbandonedTemporaryFolders() {
    std::vector<Path> places = sharedTemporaryFolders();
    // With TMPDIR unset, /tmp is listed twice. std::unique drops only equal neighbours, hence the
    // sort; the order of preference does not matter here.
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    for (const Path& place : places) {
        for (const Path& name : listFolder(place)) {
            const std::optional<std::string_view> owner = ownerOfPrivateFolder(name.native());
            const Path folder = place / name;
            if (!owner || !isOwnFolder(folder)) continue;
            // An id comes round again: a folder of this run's tag that is not this run's is an earlier run's.
            const bool mine = *owner == processTag(processId());
            // hasEnded would call this run's own tag running, so the path decides instead.
            // current() is used because get() would make a folder just to compare with it.
            const bool abandoned = mine ? folder != privateFolder().current() : hasEnded(*owner);
            if (abandoned) removeWithAllInIt(folder);
        }
    }
}

TemporaryFile::TemporaryFile(std::string_view name) {
    const Path folder = temporaryFolder();
    if (!folder.empty()) file = folder / Path(std::string(name)).fileName();
}

// The source is left empty, so that its destructor does not remove the file that now belongs to
// this object.
TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept : file(std::exchange(other.file, {})) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile other) noexcept {
    // The old path moves into the parameter, whose destructor then removes the old file.
    std::swap(file, other.file);
    return *this;
}

TemporaryFile::~TemporaryFile() {
    if (!file.empty()) removeFile(file);
}

TemporaryFile TemporaryFile::unique(std::string_view prefix, std::string_view suffix) {
    // All prefixes share the counter: "p" and then "q" with ".tmp" give p1.tmp and q2.tmp.
    static unsigned count = 0;
    return TemporaryFile(std::string(prefix).append(std::to_string(++count)).append(suffix));
}

}  // namespace platform
