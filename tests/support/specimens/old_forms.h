#pragma once

// Files of the versions 0.0 to 0.9, which nothing writes any more.

#include <string>
#include <string_view>

namespace test {

constexpr int lastOldVersion = 9;

/// The template "Old": one page with a graphic of every class, a menu and a route. Its fields are "Qty" (1 to 99, at
/// first 5), "Code" (##-##), "Due", "Twice" (a formula), "Tick" (a check box "x"), "Dot" (a radio button "y"), "Kind"
/// ("a" or "b") and the growing table "Sums" of two columns, with one row and a total row.
std::string oldTemplate(int minorVersion);

/// A form filled from it: "Qty" is 42, "Tick" is ticked and "Sums" has grown to hold 1, 2 and 3, 4. It has a comment
/// page "remark", and an ellipse and a picture as annotations.
std::string oldFilledForm(int minorVersion, std::string_view templateName);

}  // namespace test
