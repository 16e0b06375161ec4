#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

/// Points everything that the suite might read or write for its user into `home`.
void moveInto(const test::ScratchFolder& home) {
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},           {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},  {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "run"}, {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, name] : folders) {
        const std::string path = home.path(name);
        std::filesystem::create_directory(path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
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

}  // namespace

int main(int argc, char** argv) {
    const test::ScratchFolder home;
    moveInto(home);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
