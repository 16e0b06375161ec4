/*
 * Each call builds its own settings object for the one section and asks it for a single key, so
 * these functions share no state.
 */
#include "fcore/object/settings/private_ini.h"

namespace vireo {

platform::Settings privateIni() {
    return {"Vireo.ini", "VireoFormsFiller"};
}

std::optional<std::string> ReadFromPrivateIni(std::string_view key, std::string_view otherwise) {
    std::string value = privateIni().text(key, otherwise);
    // An empty stored value counts as none, just like an empty fallback.
    if (value.empty()) return std::nullopt;
    return value;
}

int ReadFromPrivateIni(std::string_view key, int otherwise) {
    return privateIni().number(key, otherwise);
}

bool WriteToPrivateIni(std::string_view key, std::string_view value) {
    return privateIni().set(key, value);
}

bool WriteToPrivateIni(std::string_view key, int value) {
    return privateIni().set(key, value);
}

}  // namespace vireo
