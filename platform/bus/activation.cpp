/*
 * Writes the service file from which the bus starts a program on demand, with the command line
 * quoted so that each argument arrives unchanged.
 */
#include "platform/bus/activation.h"

#include "platform/system/files.h"
#include "platform/system/folders.h"

namespace platform::bus {
namespace {

/// The bus first undoes the escapes of the file, then splits the line as a shell would.
std::string quoted(std::string_view argument) {
    // The argument it's becomes 'it'"'"'s': the quotes close, a quoted apostrophe follows, and
    // they open again.
    std::string text = "'";
    for (const char c : argument) {
        switch (c) {
        case '\'': text += "'\"'\"'"; break;
        case '\\': text += "\\\\"; break;
        case '\n': text += "\\n"; break;
        default: text += c; break;
        }
    }
    return text + "'";
}

}  // namespace

Path activationFile(std::string_view name) {
    return dataFolder().folder() / "dbus-1/services" / (std::string(name) + ".service");
}

bool writeActivationFile(std::string_view name, const std::vector<std::string>& commandLine, std::string_view more) {
    std::string text = "[D-BUS Service]\nName=" + std::string(name) + "\nExec=";
    for (const std::string& argument : commandLine) text += quoted(argument) + ' ';
    // Turns the space after the last argument into the end of the line, so the command line must
    // not be empty.
    text.back() = '\n';
    const Path file = activationFile(name);
    return makeFolders(file.folder()) && writeFile(file, text.append(more));
}

}  // namespace platform::bus
