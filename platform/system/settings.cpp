/*
 * Treats an INI file as a list of lines and reads or edits one section of it. No contents are kept
 * between calls: each one reads the file, finds the section's range of lines and works on that.
 * Lookups go through entries(), which turns lines into pairs, while set() and remove() change the
 * lines themselves and write the whole list back. Text is packed when a line is taken apart and
 * unpacked when one is built, so entryOf and lineFor must stay each other's inverse.
 */
#include "platform/system/settings.h"

#include <algorithm>
#include <charconv>

#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/strings.h"

namespace platform {
namespace {

using Lines = std::vector<std::string>;

bool isQuoted(std::string_view value) {
    return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// A file that cannot be read gives no lines, just like an empty one. A '\r' before the line feed
// stays in its line, so untouched lines keep it when written back; the parsing trims it off.
Lines readLines(const Path& file) {
    Lines lines;
    const std::string contents = readFile(file).value_or("");
    for (std::string_view rest = contents; !rest.empty();) lines.emplace_back(takeUntil(rest, '\n'));
    return lines;
}

bool writeLines(const Path& file, const Lines& lines) {
    // What could not be read would be lost.
    if (exists(file) && !readFile(file)) return false;
    std::string contents;
    for (const std::string& line : lines) contents.append(line).append("\n");
    return writeFile(file, contents);
}

bool isHeading(std::string_view line) {
    return trimmed(line).starts_with('[');
}

// Nothing for a comment or a line without '='. Only the first '=' divides, and quotes come off
// after the trimming, so blanks inside them survive: `a = "x=1 "` gives the key `a` and the value
// `x=1 `.
std::optional<std::pair<std::string, std::string>> entryOf(std::string_view line) {
    line = trimmed(line);
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos || line.starts_with(';')) return std::nullopt;
    std::string_view value = trimmed(line.substr(equals + 1));
    if (isQuoted(value)) value = value.substr(1, value.size() - 2);
    return std::pair(packUtf8(trimmed(line.substr(0, equals))), packUtf8(value));
}

/// The lines below a section's heading.
struct SectionLines {
    // These point into the caller's list and hold only until a line is inserted or erased there.
    Lines::iterator begin, end;
    bool found = false;

    // The first heading of that name counts. Without one, both iterators stand at the end of the
    // list, so loops over the section find nothing.
    SectionLines(Lines& lines, const std::string& name) {
        const std::string heading = "[" + name + "]";
        begin = std::find_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return equalsIgnoringCase(trimmed(line), heading); });
        found = begin != lines.end();
        if (found) ++begin;
        end = std::find_if(begin, lines.end(), isHeading);
    }

    Lines::iterator find(std::string_view key) const {
        return std::find_if(begin, end, [&](const std::string& line) {
            const auto entry = entryOf(line);
            return entry && equalsIgnoringCase(entry->first, key);
        });
    }
};

std::string lineFor(std::string_view key, std::string_view value) {
    // entryOf would strip outer blanks and one pair of quotes, so such values get a pair to lose:
    // `"x"` is written as `""x""` and reads back as `"x"`.
    const std::string quote = trimmed(value) != value || isQuoted(value) ? "\"" : "";
    std::string line = unpackUtf8(key) + "=" + quote + unpackUtf8(value) + quote;
    // A line break would let a value add entries of its own.
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

}  // namespace

Settings::Settings(const Path& name, std::string_view section)
    : file(matchCase(settingsFolder() / name)), section(section) {}

// The first of several equal keys wins. The list is this call's own, so its value can be moved
// out.
std::optional<std::string> Settings::find(std::string_view key) const {
    for (auto& [name, value] : entries()) {
        if (equalsIgnoringCase(name, key)) return std::move(value);
    }
    return std::nullopt;
}

std::string Settings::text(std::string_view key, std::string_view otherwise) const {
    return find(key).value_or(std::string(otherwise));
}

// An empty value counts as missing here. "12px" gives 12; "px" and a number too large for an int
// give 0, as from_chars then leaves the variable alone.
int Settings::number(std::string_view key, int otherwise) const {
    const std::string value = text(key);
    if (value.empty()) return otherwise;
    int number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

std::vector<std::pair<std::string, std::string>> Settings::entries() const {
    Lines lines = readLines(file);
    const SectionLines own(lines, section);
    std::vector<std::pair<std::string, std::string>> found;
    for (auto line = own.begin; line != own.end; ++line) {
        if (auto entry = entryOf(*line)) found.push_back(std::move(*entry));
    }
    return found;
}

bool Settings::set(std::string_view key, std::string_view value) const {
    Lines lines = readLines(file);
    const SectionLines own(lines, section);
    const std::string line = lineFor(key, value);
    if (!own.found) {
        // An empty line sets the new section off from what stands before it.
        if (!lines.empty()) lines.emplace_back();
        lines.insert(lines.end(), {"[" + section + "]", line});
    } else if (auto place = own.find(key); place != own.end) {
        // An unchanged entry succeeds without a write, even where the file is read-only.
        if (*place == line) return true;
        *place = line;
    } else {
        while (place != own.begin && trimmed(place[-1]).empty()) --place;
        // The new entry goes below the section's last line that isn't blank, so the gap before the
        // next heading stays: `a=1`, blank, `[b]` becomes `a=1`, new entry, blank, `[b]`.
        lines.insert(place, line);
    }
    return writeLines(file, lines);
}

bool Settings::remove(std::string_view key) const {
    Lines lines = readLines(file);
    const SectionLines own(lines, section);
    const auto place = own.find(key);
    // A key that is already missing counts as removed, and the file isn't written.
    if (place == own.end) return true;
    lines.erase(place);
    return writeLines(file, lines);
}

}  // namespace platform
