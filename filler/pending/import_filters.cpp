/*
 * Keeps the given filter as its list, but returns an empty image for any file.
 */
#include "filler/document/host/import_filters.h"

namespace vireo {

IMFILTERS::IMFILTERS(std::string_view bmpFilter) : list(bmpFilter) {}

platform::Image IMFILTERS::GETBITMAP(const platform::Path& /*file*/) const {
    return {};
}

}  // namespace vireo
