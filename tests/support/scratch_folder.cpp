/*
 * Makes temporary folders with simple file access inside them, and moves the test program's
 * surroundings into one through environment variables. A folder's path is fixed when it is made,
 * and the destructor removes the tree.
 */
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace test {

// mkdtemp puts the unique name in place of the X's in this same string.
ScratchFolder::ScratchFolder() : root(fs::temp_directory_path() / "vt-XXXXXX") {
    if (!mkdtemp(root.data())) throw std::runtime_error("cannot make " + root);
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string ScratchFolder::path(std::string_view name) const {
    return fs::path(root) / name;
}

std::string ScratchFolder::write(std::string_view name, std::string_view contents) const {
    const fs::path file = path(name);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string ScratchFolder::read(std::string_view name) const {
    std::ostringstream contents;
    // A missing file inserts nothing, so the text stays empty.
    contents << std::ifstream(path(name), std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> ScratchFolder::names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(root)) found.push_back(entry.path().filename());
    std::sort(found.begin(), found.end());
    return found;
}

// Belongs before any other thread starts and before libraries read these variables. With TMPDIR
// changed, later scratch folders lie inside this one.
void moveInto(const ScratchFolder& home) {
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},           {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},  {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "run"}, {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, name] : folders) {
        const std::string path = home.path(name);
        fs::create_directory(path);
        fs::permissions(path, fs::perms::owner_all);
        setenv(variable, path.c_str(), true);
    }
    // The ODBC libraries take no notice of HOME.
    setenv("ODBCINI", home.path("home/.odbc.ini").c_str(), true);
    // No test may reach a real printer.
    setenv("CUPS_SERVER", home.path("run/cups").c_str(), true);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
}

std::string sourcePath(std::string_view relative) {
    return fs::path(VIREO_SOURCE_DIR) / relative;
}

std::string programPath(std::string_view name) {
    // Found beside the running test program, whatever the working folder is.
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace test
