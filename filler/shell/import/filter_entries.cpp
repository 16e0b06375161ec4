/*
 * Builds the list of picture formats from a settings file or from fixed entries, then answers from
 * it which filter suits a file and what the file dialog offers.
 */
#include "filler/shell/import/filter_entries.h"

#include <string_view>

#include "fcore/object/strings/text.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "platform/system/strings.h"

namespace vireo {
namespace {

using platform::Path;
using platform::Settings;

std::string takeField(std::string_view& text) {
    return std::string(trimWhiteSpace(platform::takeUntil(text, ',')));
}

}  // namespace

INIENTRIES::INIENTRIES() {
    const Path folder = Path::fromStored(Settings("Vireo.Ini", "Graphics File Filters").text("Filter Path"));
    if (folder.empty()) {
        entries = {{"PNG Files", "png", "png"},
                   {"JPEG Files", "jpeg", "jpg"},
                   {"JPEG Files", "jpeg", "jpeg"},
                   {"GIF Files", "gif", "gif"}};
        return;
    }
    const Settings list(platform::matchCase(folder / "gphflt.ini"), "Import Files");
    for (const auto& [key, value] : list.entries()) {
        std::string_view rest = value;
        // Braces evaluate from left to right, so the calls take name, filter and extension in
        // turn, each from where the last one stopped.
        Entry entry{takeField(rest), takeField(rest), takeField(rest)};
        if (!entry.extension.empty()) entries.push_back(std::move(entry));
    }
}

std::optional<std::string> INIENTRIES::GETFLT(const Path& file) const {
    const size_t length = file.extension().size();
    if (length < 2) return std::nullopt;
    for (const Entry& entry : entries) {
        // The entry is cut to the length of the file's extension, so a shortened one matches too:
        // ".jpe" fits ".jpeg" cut to 4 characters. The first match wins.
        if (file.hasExtension(("." + entry.extension).substr(0, length))) return entry.filter;
    }
    return std::nullopt;
}

std::string INIENTRIES::GETDISPLAYLIST() const {
    std::string list;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && entries[i].displayName == entries[i - 1].displayName) {
            // Replaces the closing bar, so the fixed entries give "JPEG Files|*.jpg;*.jpeg|".
            list.back() = ';';
        } else {
            list += entries[i].displayName + "|";
        }
        list += "*." + entries[i].extension + "|";
    }
    return list;
}

}  // namespace vireo
