/*
 * Starts other programs for the launching commands: the first terminal of a fixed list that will
 * start, or the application that the settings name.
 */
#include "filler/shell/frame/launching.h"

#include <array>

#include "filler/document/host/commands.h"
#include "platform/system/process.h"
#include "platform/system/settings.h"

namespace vireo {
namespace {

// Indexed by the command less firstApplication, so the keys must stay in the order of the command
// numbers.
constexpr std::array<std::string_view, command::lastApplication - command::firstApplication + 1> applicationKeys{
    "Spreadsheet", "WordProcessor", "Presentations", "Database", "Mail", "Organizer", "Groupware"};

/// The two ways in which desktops name their terminal, then the one that nearly all have.
constexpr std::array terminals{"xdg-terminal-exec", "x-terminal-emulator", "xterm"};

bool launch(const std::string& program) {
    return platform::Process({program}).started();
}

}  // namespace

void LAUNCHSELECTEDAPP(int id) {
    if (id == command::terminal) {
        for (const char* terminal : terminals) {
            if (launch(terminal)) break;
        }
        return;
    }
    const platform::Settings applications("Vireo.ini", "Vireo Applications");
    const std::string entry = applications.text(applicationKeys[id - command::firstApplication]);
    // Keeps the text before the first space, so "calc /n" gives "calc". An entry without a space
    // is kept whole, and an empty one starts nothing.
    const std::string program = entry.substr(0, entry.find(' '));
    if (!program.empty()) launch(platform::Path::fromStored(program).native());
}

}  // namespace vireo
