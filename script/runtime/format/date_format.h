#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vss {

class Locale;
struct Picture;

/// The longest date or time token that the picture begins with, in lower case.
std::optional<std::string_view> FmtDateToken(std::string_view picture);

/// A serial, or NULL, under a date picture. A serial outside the valid range raises error 5.
std::string FmtDate(const Locale& locale, std::optional<double> serial, const Picture& picture);

/// The same under a picture's text; by default the general date text.
std::string FmtDateText(const Locale& locale, double serial, std::string_view picture = "c");

}  // namespace vss
