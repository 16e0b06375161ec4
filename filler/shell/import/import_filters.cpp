/*
 * Reads a picture file through the filter that matches its extension, and keeps the file types on
 * offer as a list.
 */
#include "filler/document/host/import_filters.h"

#include "filler/document/host/cursors.h"
#include "filler/shell/import/filter_entries.h"
#include "platform/gui/picture_reader.h"
#include "platform/system/files.h"

namespace vireo {

// The list is made from entries, which must therefore be declared before it.
IMFILTERS::IMFILTERS(std::string_view bmpFilter)
    : entries(std::make_unique<INIENTRIES>()), list(entries->GETDISPLAYLIST().append(bmpFilter)) {}

IMFILTERS::~IMFILTERS() = default;

platform::Image IMFILTERS::GETBITMAP(const platform::Path& file) const {
    const std::optional<std::string> filter = entries->GETFLT(file);
    if (!filter) return {};
    const WaitCursor wait;
    return platform::importPicture(platform::readFile(file).value_or(""), *filter);
}

}  // namespace vireo
