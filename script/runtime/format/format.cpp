/*
 * Finds out what a format string asks for and produces the text. formatted() tries the empty
 * format, then the names, and takes anything else as a picture; FmtPicture classifies that and
 * hands it to the number, date or string formatter. Helpers convert the caller's cell in place on
 * the way and keep NULL apart as an empty optional. FmtFormat then checks the length of the
 * result.
 */
#include "script/runtime/format/format.h"

#include <algorithm>
#include <optional>

#include "platform/system/code_page.h"
#include "script/compiler/session/session.h"
#include "script/runtime/format/date_format.h"
#include "script/runtime/format/number_format.h"
#include "script/runtime/format/picture.h"
#include "script/runtime/value/conversion.h"

namespace vss {
namespace {

constexpr size_t longestResult = 65487;

struct NamedPicture {
    std::string_view name;
    std::string_view picture;
};

// These names are mere shorthand and take the same way as a picture written out. Currency is
// absent because its picture has to be built from the locale.
constexpr NamedPicture namedPictures[] = {
    {"Fixed", "0.00"},      {"Standard", "#,0.00"},         {"Percent", "0.00%"},         {"Scientific", "0.00E+00"},
    {"General Date", "c"},  {"Long Date", "dddddd"},        {"Medium Date", "dd-mmm-yy"}, {"Short Date", "ddddd"},
    {"Long Time", "ttttt"}, {"Medium Time", "hh:mm AM/PM"}, {"Short Time", "hh:mm"},
};

/// Each is named by its two words.
constexpr std::string_view wordPairs[] = {"Yes/No", "True/False", "On/Off"};

std::string generalText(Session& session, Cell& value) {
    if (value.type() == ValType::null) return {};
    ValToString(session, value);
    return std::string(value.text());
}

std::optional<double> numberOf(Session& session, Cell& value) {
    // NULL must not turn into 0, since a picture can have a section of its own for it.
    if (value.type() == ValType::null) return {};
    ValToType(session, value, ValType::doubleReal);
    return double{value.real};
}

std::optional<double> serialOf(Session& session, Cell& value) {
    ValToDate(session, value);
    // Tested after the conversion, so ValToDate is handed NULL cells as well.
    return value.type() == ValType::null ? std::nullopt : std::optional(double{value.real});
}

std::string FmtWordPair(std::optional<double> value, std::string_view pair) {
    const size_t slash = pair.find('/');
    // Anything but zero takes the word before the slash: -1 and 0.5 give "Yes", 0 gives "No", and
    // NULL gives nothing.
    return std::string(!value ? "" : *value != 0 ? pair.substr(0, slash) : pair.substr(slash + 1));
}

/// What a section of a string picture asks for.
struct StringMarks {
    size_t placeholders = 0;
    bool lowerCase = false;
    bool upperCase = false;
    bool fromLeft = false;

    // Counts the marks before any text is placed, because the number of placeholders decides where
    // the text starts. It consumes its own copy of the view, so the caller's section stays whole.
    explicit StringMarks(std::string_view section) {
        while (!section.empty()) {
            // Literal text is passed over so that a quoted @ does not count as a placeholder.
            if (takeLiteral(section)) continue;
            placeholders += section.front() == '@' || section.front() == '&';
            lowerCase |= section.front() == '<';
            upperCase |= section.front() == '>';
            fromLeft |= section.front() == '!';
            section.remove_prefix(1);
        }
    }
};

std::string FmtString(std::string text, const Picture& picture) {
    // The second section is for empty text, and is used only if the picture has one.
    std::string_view section = picture.section(text.empty() && picture.sections.size() > 1 ? 1 : 0);
    const StringMarks marks(section);
    // With both < and >, or neither, the case is left alone.
    if (marks.lowerCase != marks.upperCase) text = marks.upperCase ? platform::toUpper(text) : platform::toLower(text);

    // The index in the text of the next placeholder's character; negative while there are placeholders to spare.
    ptrdiff_t next = marks.fromLeft ? 0 : std::ssize(text) - static_cast<ptrdiff_t>(marks.placeholders);
    // Text that is too long for its placeholders keeps the surplus in front: "abcde" under "@@@"
    // has next = 2, so "ab" goes first and the placeholders take "cde".
    std::string result = text.substr(0, std::max<ptrdiff_t>(next, 0));
    while (!section.empty()) {
        if (const std::optional<std::string_view> literal = takeLiteral(section)) {
            result += *literal;
            continue;
        }
        const char mark = section.front();
        section.remove_prefix(1);
        if (mark == '@' || mark == '&') {
            // Out of range means that this placeholder has no character. "ab" under "@@@" starts
            // at -1, so the first @ gives a blank; an & would give nothing.
            if (next >= 0 && next < std::ssize(text)) {
                result += text[next];
            } else if (mark == '@') {
                result += ' ';
            }
            // Advances even when no character was shown, or the rest of the text would shift.
            ++next;
        } else if (mark != '<' && mark != '>' && mark != '!') {
            result += mark;
        }
    }
    // Only filling from the left can leave text over: "abcde" under "!@@@" ends with next = 3 and
    // "de" is appended. By now next is never negative.
    return result + text.substr(std::min<size_t>(next, text.size()));
}

std::string FmtPicture(Session& session, Cell& value, std::string_view text) {
    const Picture picture = FmtClassify(text);
    switch (picture.kind) {
    case PictureKind::number: return FmtNumber(session.locale, numberOf(session, value), picture);
    case PictureKind::date: return FmtDate(session.locale, serialOf(session, value), picture);
    default: return value.type() == ValType::null ? "" : FmtString(generalText(session, value), picture);
    }
}

std::string formatted(Session& session, Cell& value, std::string_view format) {
    const auto isNamed = [&](std::string_view name) { return platform::equalsIgnoringCase(format, name); };
    // Goes before all else: with no format the value keeps its general text, whatever its type.
    if (format.empty()) return generalText(session, value);
    if (isNamed("General Number")) {
        // Types from integer to currency keep their own text. Others are read as a number first;
        // NULL stays as it is and gives empty text.
        if (value.type() < ValType::integer || value.type() > ValType::currency) {
            const std::optional<double> number = numberOf(session, value);
            if (number) replace(value, Cell::ofDouble(*number));
        }
        return generalText(session, value);
    }
    if (isNamed("Currency")) return FmtPicture(session, value, FmtCurrencyPicture(session.locale));
    for (const std::string_view pair : wordPairs) {
        if (isNamed(pair)) return FmtWordPair(numberOf(session, value), pair);
    }
    for (const NamedPicture& named : namedPictures) {
        if (isNamed(named.name)) return FmtPicture(session, value, named.picture);
    }
    // Reached only when no name has matched, so a name always wins over its reading as a picture.
    return FmtPicture(session, value, format);
}

}  // namespace

std::string FmtFormat(Session& session, Cell& value, std::string_view format) {
    std::string text = formatted(session, value, format);
    // The limit applies to the finished text, whichever way it was made.
    if (text.size() > longestResult) raise(Error::outOfStringSpace);
    return text;
}

}  // namespace vss
