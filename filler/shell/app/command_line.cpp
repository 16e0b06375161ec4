/*
 * Turns the arguments into a start request, joining them with blanks so that a file name with
 * spaces needs no quotes.
 */
#include "filler/shell/app/command_line.h"

#include "platform/system/code_page.h"

namespace vireo {
namespace {

bool switchP(std::string_view argument, std::string_view name) {
    // The prefix test comes first because it fails for an empty argument, on which substr would
    // throw.
    return (argument.starts_with('/') || argument.starts_with('-')) &&
           platform::equalsIgnoringCase(argument.substr(1), name);
}

std::string joined(std::span<const std::string> arguments) {
    std::string text;
    for (const std::string& argument : arguments) text.append(text.empty() ? "" : " ").append(argument);
    return text;
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string> arguments) {
    CommandLine line;
    line.whole = joined(arguments);
    if (!arguments.empty()) {
        line.embedded = switchP(arguments.front(), "Embedding");
        // Only one switch is dropped: "-f My Form" gives the file name "My Form".
        if (line.embedded || switchP(arguments.front(), "F")) arguments = arguments.subspan(1);
    }
    line.fileName = joined(arguments);
    return line;
}

}  // namespace vireo
