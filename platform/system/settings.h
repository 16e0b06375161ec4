#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/system/path.h"

namespace platform {

/// One section of an INI file. Section names and keys ignore case; values are code-page text.
/// Every call goes to the file, so that changes made by hand or by another program count at once.
class Settings {
public:
    /// A relative `file` lies in the settings folder.
    Settings(const Path& file, std::string_view section);
    Settings(std::string_view file, std::string_view section) : Settings(Path(std::string(file)), section) {}

    /// A section of the settings that the suite's programs share, such as "intl".
    static Settings system(std::string_view section) { return {"win.ini", section}; }

    /// Nothing when the key is missing; empty when it has no value.
    std::optional<std::string> find(std::string_view key) const;
    std::string text(std::string_view key, std::string_view otherwise = {}) const;
    /// The number that the value begins with, 0 when it begins with none; `otherwise` without a value.
    int number(std::string_view key, int otherwise) const;
    /// Keys and values in the file's order.
    std::vector<std::pair<std::string, std::string>> entries() const;

    /// The file, in the settings folder unless it was given whole.
    const Path& path() const { return file; }

    // These keep the rest of the file, comments too, and tell whether it could be written.
    bool set(std::string_view key, std::string_view value) const;
    bool set(std::string_view key, int value) const { return set(key, std::to_string(value)); }
    bool remove(std::string_view key) const;

private:
    Path file;
    std::string section;
};

}  // namespace platform
