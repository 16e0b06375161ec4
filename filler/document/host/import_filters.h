#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/image.h"
#include "platform/system/path.h"

namespace vireo {

class INIENTRIES;

/// The filters that import pictures from files of other formats than BMP.
class IMFILTERS {
public:
    /// `bmpFilter` is the file dialog's entry for BMP files.
    explicit IMFILTERS(std::string_view bmpFilter);
    ~IMFILTERS();

    /// The file types for the file dialog.
    const std::string& GETLIST() const { return list; }
    /// A null image when no filter takes the file.
    platform::Image GETBITMAP(const platform::Path& file) const;

private:
    std::unique_ptr<INIENTRIES> entries;
    std::string list;
};

}  // namespace vireo
