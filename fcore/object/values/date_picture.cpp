/*
 * Breaks a date picture into runs of letters and literal text and looks up the names that some
 * runs stand for. A printer picks the picture with datePicture, splits it with splitPicture, then
 * asks nameInPicture about a piece and prints digits itself for the short runs.
 */
#include "fcore/object/values/date_picture.h"

#include "fcore/object/settings/international.h"
#include "fcore/object/settings/messages.h"
#include "fcore/object/strings/text_reader.h"

namespace vireo {
namespace {

std::string_view monthName(libraryText::Number names, int month) {
    // The names must lie under consecutive ids from January on, as month 3 loads names + 2. The
    // range check keeps a month of 0 from loading the id before the first name.
    return month >= 1 && month <= monthsPerYear ? loadMRCString(names + month - 1) : "";
}

}  // namespace

std::string_view datePicture(DateTimeRestrictType format) {
    return format == DateTimeRestrictType::internationalLong ? international()._IntlLongDate
                                                             : international()._IntlShortDate;
}

// The pieces are views into the picture, so its text must outlive them. "d 'de' MMMM" gives "d", "
// ", "de", " " and "MMMM", where only the first and the last carry a letter.
std::vector<PicturePiece> splitPicture(std::string_view picture) {
    std::vector<PicturePiece> pieces;
    for (TextReader text{picture}; !text.atEnd();) {
        const char first = text.peek();
        if (text.skipOneOf("'\"")) {
            // Only the same kind of quote ends the literal, so the other kind can stand inside it.
            // Without a closing quote the literal runs to the end of the picture.
            pieces.push_back({0, text.takeWhile([&](char c) { return c != first; })});
            text.skip(first);
        } else if (first == 'd' || first == 'M' || first == 'y') {
            pieces.push_back({first, text.takeWhile([&](char c) { return c == first; })});
        } else {
            pieces.push_back({0, text.take(1)});
        }
    }
    return pieces;
}

std::string_view nameInPicture(const PicturePiece& piece, const DateTimeParts& date) {
    if (piece.is('d', 3)) return loadMRCString(libraryText::shortWeekdayNames + weekday(date));
    if (piece.is('d', 4)) return loadMRCString(libraryText::weekdayNames + weekday(date));
    if (piece.is('M', 3)) return shortMonthName(date.month);
    if (piece.is('M', 4)) return monthName(libraryText::monthNames, date.month);
    return {};
}

std::string_view shortMonthName(int month) {
    return monthName(libraryText::shortMonthNames, month);
}

}  // namespace vireo
