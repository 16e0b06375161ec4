#pragma once

#include <string>
#include <vector>

#include "platform/gui/image.h"
#include "platform/system/path.h"

namespace test {

/// A PDF file as Poppler's tools see it.
class Pdf {
public:
    explicit Pdf(platform::Path file) : file(std::move(file)) {}

    /// What pdfinfo says.
    std::string info() const;
    /// The text of each page, laid out in lines.
    std::vector<std::string> pages() const;
    /// A page, counted from 1, at the screen's resolution.
    platform::Image render(int page) const;

private:
    platform::Path file;
};

}  // namespace test
