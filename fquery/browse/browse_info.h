#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vireo {

/// One attribute that a driver asks for before it connects.
struct BROWSEINFO {
    /// What a driver offers when it has no value to suggest.
    static constexpr std::string_view noSuggestion = "?";

    std::string name;
    std::string prompt;
    bool required = true;
    /// Whether `values` are choices; otherwise they are one suggestion.
    bool isList = false;
    std::vector<std::string> values;

    std::optional<std::string> chosenValue;
    /// The value is to be kept with the link.
    bool save = false;
};

using BrowseItems = std::vector<BROWSEINFO>;

/// Reads a driver's request, such as "UID:Login ID=?;*DATABASE:Database={sales,stock}". Nothing for a syntax error.
/// When YYDEBUG starts with a digit other than 0, the tokens and rules are traced on the standard error stream.
std::optional<BrowseItems> PARSEBROWSEINFO(std::string_view text);

}  // namespace vireo
