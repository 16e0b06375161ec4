#include "platform/system/folders.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include <unistd.h>

#include "platform/system/files.h"

namespace platform {
namespace {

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
    const size_t line = list.rfind(key);
    if (line == std::string::npos) return homeFolder() / "Documents";
    std::string_view value = std::string_view(list).substr(line + key.size());
    value = value.substr(0, value.find('"'));
    return homeFolder() / value.substr(value.starts_with(home) ? home.size() : 0);
}

class PrivateFolder {
public:
    ~PrivateFolder() {
        std::error_code ignored;
        if (!folder.empty() && getpid() == maker) std::filesystem::remove_all(folder.native(), ignored);
    }

    /// Makes the folder, and makes another if a clean-up of old temporary files has taken it away.
    const Path& get() {
        if (isFolder(folder)) return folder;
        for (const Path& parent : sharedTemporaryFolders()) {
            std::string name = (parent / "vireo-XXXXXX").native();
            folder = mkdtemp(name.data()) ? Path(name) : Path();
            if (!folder.empty()) break;
        }
        maker = getpid();
        return folder;
    }

private:
    Path folder;
    pid_t maker = 0;
};

}  // namespace

Path executablePath() {
    return resolved(Path("/proc/self/exe"));
}

Path programDirectory() {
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
    static PrivateFolder folder;
    return folder.get();
}

TemporaryFile::TemporaryFile(std::string_view name) {
    const Path folder = temporaryFolder();
    if (!folder.empty()) file = folder / Path(std::string(name)).fileName();
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept : file(std::exchange(other.file, {})) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile other) noexcept {
    std::swap(file, other.file);
    return *this;
}

TemporaryFile::~TemporaryFile() {
    if (!file.empty()) removeFile(file);
}

TemporaryFile TemporaryFile::unique(std::string_view prefix, std::string_view suffix) {
    static unsigned count = 0;
    return TemporaryFile(std::string(prefix).append(std::to_string(++count)).append(suffix));
}

}  // namespace platform
