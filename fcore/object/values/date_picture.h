#pragma once

// The date pictures of the international settings, such as "dddd, MMMM dd, yyyy", and the names they use.

#include <cstddef>
#include <string_view>
#include <vector>

#include "fcore/object/values/date_time_text.h"

namespace vireo {

/// A run of 'd', 'M' or 'y', or (with no letter) text that stands for itself.
struct PicturePiece {
    char letter = 0;
    std::string_view text;

    bool is(char wanted, size_t length) const { return letter == wanted && text.size() == length; }
};

/// The long picture for the long international format, else the short one.
std::string_view datePicture(DateTimeRestrictType format);
std::vector<PicturePiece> splitPicture(std::string_view picture);

/// The weekday or month name that a piece shows for a date; empty when it shows none.
std::string_view nameInPicture(const PicturePiece& piece, const DateTimeParts& date);
/// Empty for a month outside 1 to 12.
std::string_view shortMonthName(int month);

}  // namespace vireo
