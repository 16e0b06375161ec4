#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system/path.h"

namespace vireo {

/// The picture formats that can be imported: those that "gphflt.ini" lists in the folder that "Filter Path" names,
/// or without that setting PNG, JPEG and GIF.
class INIENTRIES {
public:
    struct Entry {
        std::string displayName;
        /// The picture reader's name for the format.
        std::string filter;
        std::string extension;
    };

    INIENTRIES();

    size_t NENTRIES() const { return entries.size(); }
    const Entry& ENTRY(size_t index) const { return entries.at(index); }
    /// The filter that takes files with this one's extension.
    std::optional<std::string> GETFLT(const platform::Path& file) const;
    /// The entries as file types for the file dialog. Neighbours of one name are one type.
    std::string GETDISPLAYLIST() const;

private:
    std::vector<Entry> entries;
};

}  // namespace vireo
