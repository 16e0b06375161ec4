/*
 * Parses an installation list into an InstallList and builds the installer's arguments from the
 * command line in it. read() hands the lines one by one to parseLine, which changes the current
 * section at a heading and otherwise sets a parameter or adds a file entry. Malformed input throws
 * Failure, so a caller gets a complete list or none. The checks after the loop need the
 * parameters, which may stand anywhere in the file.
 */
#include "preloader/install/install_list.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "preloader/install/failure.h"

namespace vireo::install {
namespace {

using platform::equalsIgnoringCase;
using platform::Path;

enum class Section { params, files, archiveFiles };

constexpr std::pair<std::string_view, Section> headings[] = {
    {"[Params]", Section::params}, {"[Files]", Section::files}, {"[ArchiveFiles]", Section::archiveFiles}};

// Each row ties a key to the member that takes its value and to the most bytes allowed, so another
// text parameter needs only a row.
constexpr struct {
    std::string_view key;
    std::string InstallList::*value;
    size_t longest;
} textParameters[] = {
    {"WndTitle", &InstallList::windowTitle, 127},          {"WndMess", &InstallList::windowMessage, 255},
    {"TmpDirName", &InstallList::temporaryFolderName, 79}, {"CmdLine", &InstallList::commandLine, 127},
    {"DrvModName", &InstallList::installerName, 15},       {"ArchiveName", &InstallList::archiveName, 79},
};

// The byte 0x1A ends a line like the other two, and reading goes on behind it.
constexpr std::string_view lineEnds = "\r\n\x1A";
constexpr size_t longestLine = 4095;
constexpr size_t longestEntryName = 15;
constexpr uint64_t kilobyte = 1024;

void require(bool sound) {
    if (!sound) throw Failure{message::corruptedList};
}

// Unlike platform::trimmed, this takes all control characters off the end, but only blanks and
// tabs off the front. The cast keeps bytes from 0x80 up from counting as negative and being cut.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    while (!text.empty() && static_cast<uint8_t>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

Path bareName(std::string_view text) {
    Path name = Path::fromStored(text);
    // Two dots in a row are refused anywhere in the name, so "a..b" fails as well.
    require(name.isBareName() && name.native().find("..") == std::string::npos);
    return name;
}

// A key that is given twice keeps its last value.
void setParameter(InstallList& list, std::string_view key, std::string_view value) {
    for (const auto& parameter : textParameters) {
        if (!equalsIgnoringCase(key, parameter.key)) continue;
        require(value.size() <= parameter.longest);
        list.*parameter.value = value;
        return;
    }
    if (equalsIgnoringCase(key, "TmpDirSize")) {
        int16_t kilobytes = 0;
        // Only a number out of range is refused: "40000" doesn't fit and throws, while "abc"
        // leaves 0.
        require(std::from_chars(value.begin(), value.end(), kilobytes).ec != std::errc::result_out_of_range);
        // A negative size counts as 0; 500 becomes 512000 bytes.
        list.requiredSpace = std::max<int16_t>(kilobytes, 0) * kilobyte;
    } else if (equalsIgnoringCase(key, "ShowVersion")) {
        list.showVersion = equalsIgnoringCase(value, "yes");
    } else {
        // An unknown key ends the reading too, but with an empty message, so there is no text to
        // show.
        throw Failure{};
    }
}

// The section is the caller's variable and carries over from line to line; lines before the first
// heading count as parameters.
void parseLine(InstallList& list, Section& section, std::string_view line) {
    if (line.empty() || line.front() == ';') return;
    for (const auto& [heading, named] : headings) {
        if (!equalsIgnoringCase(line, heading)) continue;
        section = named;
        return;
    }
    const size_t equals = line.find('=');
    // The line arrives trimmed, so "Key=" and "Key= " both end in '=' and are refused.
    require(equals != std::string_view::npos && equals + 1 < line.size());
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    if (section == Section::params) return setParameter(list, key, value);
    require(key.size() <= longestEntryName && value.size() <= longestEntryName);
    list.entries.push_back({std::string(key), bareName(value), section == Section::archiveFiles});
}

}  // namespace

InstallList InstallList::read(const Path& file) {
    const auto contents = platform::readFile(platform::matchCase(file));
    if (!contents) {
        std::string text = message::noListFile;
        throw Failure{text.replace(text.find("%s"), 2, file.text())};
    }

    InstallList list;
    list.folder = platform::absolute(file).folder();
    Section section = Section::params;
    for (std::string_view rest = *contents; !rest.empty();) {
        // A "\r\n" yields an empty line between its two bytes, which parseLine skips.
        const std::string_view line = rest.substr(0, rest.find_first_of(lineEnds));
        require(line.size() <= longestLine);
        parseLine(list, section, trimmed(platform::packUtf8(line)));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    // What is wrong with these must be found before anything is copied.
    bareName(list.temporaryFolderName);
    // A trial run with nothing to insert: it throws on a bad percent sign, and an empty result
    // means that no installer is named.
    require(!list.installerArguments("").empty());
    return list;
}

std::vector<std::string> InstallList::installerArguments(std::string_view ownCommandLine) const {
    const std::string inserts[] = {(folder / "").native(), std::string(ownCommandLine)};
    size_t used = 0;
    std::vector<std::string> arguments;
    // The words are split before anything is inserted, so blanks in the folder or in the own
    // command line don't break an argument in two.
    for (const std::string& word : platform::splitCommandLine(platform::unpackUtf8(commandLine))) {
        std::string argument;
        for (size_t at = 0; at < word.size(); ++at) {
            // The second test steps past the '%'. "%%" gives one '%', and a '%' that ends the word
            // meets the string's terminating zero, which the check below refuses.
            if (word[at] != '%' || word[++at] == '%') {
                argument += word[at];
                continue;
            }
            // The first "%s" takes the folder, the second the own command line, counted over all
            // words; a third throws.
            require(word[at] == 's' && used < std::size(inserts));
            argument += inserts[used++];
        }
        // A word that comes out empty is dropped, such as a lone "%s" for an empty command line.
        if (!argument.empty()) arguments.push_back(std::move(argument));
    }
    return arguments;
}

}  // namespace vireo::install
