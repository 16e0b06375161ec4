#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

/// An empty folder that is removed, with all in it, when the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return root; }
    std::string path(std::string_view name) const;

    /// Writes a file, making the folders above it, and gives its path.
    std::string write(std::string_view name, std::string_view contents) const;
    /// The file's bytes; empty when there is no such file.
    std::string read(std::string_view name) const;
    /// What lies directly in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::string root;
};

/// Points everything that the suite might read or write for its user into `home`.
void moveInto(const ScratchFolder& home);

/// The path of a file of the source tree, such as "tests/script/programs/loops.vss".
std::string sourcePath(std::string_view relative);

/// The path of a program that the build made, such as "vss-run".
std::string programPath(std::string_view name);

}  // namespace test
