#pragma once

#include <optional>
#include <string>

namespace vss {

class Locale;
struct Picture;

/// A number, or NULL, under a number picture. A malformed picture raises error 5.
std::string FmtNumber(const Locale& locale, std::optional<double> value, const Picture& picture);

/// The picture that the named format "Currency" stands for.
std::string FmtCurrencyPicture(const Locale& locale);

}  // namespace vss
