#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vss {

enum class PictureKind { number, date, string };

/// A format picture, cut at its semicolons. It refers to the picture's text.
struct Picture {
    PictureKind kind = PictureKind::number;
    std::vector<std::string_view> sections;

    /// Empty when the picture has no such section.
    std::string_view section(size_t index) const { return index < sections.size() ? sections[index] : ""; }
    std::string_view nullSection() const { return section(3); }
    /// The section that is there for negative numbers or for zero, if the value is one.
    std::string_view specialSection(double value) const { return value > 0 ? "" : section(value < 0 ? 1 : 2); }
};

/// The kind follows from the first character that has a meaning. Too many sections raise error 5.
Picture FmtClassify(std::string_view text);

/// Takes quoted text, an escaped character or a fill mark off the front of a picture, and gives the characters that
/// it shows. Nothing when the picture begins otherwise.
std::optional<std::string_view> takeLiteral(std::string_view& picture, char quote = '"');

}  // namespace vss
