#include "filler/shell/app/command_line.h"

#include "platform/system/code_page.h"

namespace vireo {
namespace {

bool switchP(std::string_view argument, std::string_view name) {
    return (argument.starts_with('/') || argument.starts_with('-')) &&
           platform::equalsIgnoringCase(argument.substr(1), name);
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string> arguments) {
    CommandLine line;
    if (!arguments.empty()) {
        line.embedded = switchP(arguments.front(), "Embedding");
        if (line.embedded || switchP(arguments.front(), "F")) arguments = arguments.subspan(1);
    }
    for (const std::string& argument : arguments) {
        if (!line.fileName.empty()) line.fileName += ' ';
        line.fileName += argument;
    }
    return line;
}

}  // namespace vireo
