/*
 * Keeps the library's fixed texts under numbers and delivers messages to the user. A number is
 * looked up first in the runs, where it selects a list and a position in it, and then among the
 * single texts. Messages, given by number or as text, end in one function that hands them to the
 * installed hook, or writes them to stderr while there is none. The hook is the only state that
 * changes; the tables are constants.
 */
#include "fcore/object/settings/messages.h"

#include <cstdio>
#include <span>
#include <utility>

#include "platform/system/code_page.h"

namespace vireo {
namespace {

using namespace libraryText;

// Placeholders such as %s and %d are stored unfilled, so whoever formats a text must pass
// arguments that match them in number, type and order.
constexpr std::pair<Number, std::string_view> texts[] = {
    {programmingError, "Programming Error"},
    {missingVirtualFunction, "Missing Virtual Function"},
    {missingConstructor, "Missing Constructor during Load"},
    {illegalType, "Illegal Type for Loading"},
    {answerMustBeNumber, "Answer must be a Number"},
    {spliceError, "Error in Collect Splice"},
    {mismatchedBrackets, "Mismatched Optional Brackets in Template Pattern"},
    {noDialogBox, "Low on Resources - Unable to bring up Dialog Box"},
    {cannotOpenForWrite, "Unable to open specified File Name for write"},
    {formLayoutTab, "Form Layout"},
    {scriptTab, "Script"},
    {routingTab, "Routing"},
    {menuTab, "Menu"},
    {subTemplate, "SUB %s (%s)\n%s\nEND SUB"},
    {functionTemplate, "FUNCTION %s (%s)\n%s\nEND FUNCTION"},
    {objectTooBig, "Object to big to write"},
    {declarationsTemplate, "REM Declarations for the entire form\n"},
    {stringTooLarge, "String too large for processing"},
    {incorrectValueType, "Incorrect Value Type"},
    {invalidString, "Invalid String"},
    {stringTooShort, "String less than %d required characters"},
    {stringTooLong, "String greater than %d characters"},
    {invalidDateTime, "ERROR: not a valid Date/Time"},
    {invalidTimeInterval, "ERROR: not a valid Time Interval"},
    {invalidTemplateValue, "ERROR: not a valid Template Value"},
    {invalidYesNo, "Invalid Yes/No Value"},
    {templateNotMatched, "Template \x1C%s\x1C not matched with value."},
    {yes, "Yes"},
    {no, "No"},
    {one, "1"},
    {zero, "0"},
    {numberTooSmall, "Number less than %s"},
    {numberTooLarge, "Number greater than %s"},
    {notAnInteger, "Number not an Integer"},
    {notANumber, "Input not a Number as Required"},
    {on, "On"},
    {off, "Off"},
    {passwordsDoNotMatch, "Passwords do not match"},
    {openFileTitle, "Open File"},
    {saveAsTitle, "Save As"},
    {overwriteQuestion, "%s already exists. Do you want to overwrite?"},
    {invalidFileExtension, "Invalid File Extension."},
    {incorrectFontSize, "Incorrect Font Size. Valid value range is between 1 and 255."},
};

// The position in each of these lists is part of a text's number: caseConversionNames + 2 yields
// "sample text - LowerCase". Inserting or reordering entries changes what existing numbers mean.
constexpr std::string_view caseConversions[] = {"Sample text", "Sample Text - Capitalize", "sample text - LowerCase",
                                                "SAMPLE TEXT - UpperCase"};
constexpr std::string_view numberFormats[] = {"International Decimal",   "International Currency",
                                              "123.4567      - decimal", "1.234567 E+54 - scientific",
                                              "123           - integer", "123.45        - dollar"};
constexpr std::string_view dateFormats[] = {"International Date Long",
                                            "International Date Short",
                                            "International Time",
                                            "mmm dd, yyyy hh:mm AM PM",
                                            "mmm dd, yyyy 24 Hr.",
                                            "mmddyy hh:mm AM PM",
                                            "mmddyy 24 Hr.",
                                            "mmm dd, yyyy",
                                            "ddmmyy",
                                            "mmddyy",
                                            "yymmdd",
                                            "mmyy",
                                            "hh:mm:ss AM PM",
                                            "hh:mm:ss 24 Hr."};
// Runs parallel to dateFormats, so one offset names the same format in all three lists: offset 8
// is "ddmmyy", "dd/mm/yy" or "dd-mm-yy". Entries without a separator variant are taken from
// dateFormats by index, and a change of order there must be repeated here and in the dash list.
constexpr std::string_view dateFormatsWithSlash[] = {
    dateFormats[0],    dateFormats[1], dateFormats[2], dateFormats[3], dateFormats[4], "mm/dd/yy hh:mm AM PM",
    "mm/dd/yy 24 Hr.", dateFormats[7], "dd/mm/yy",     "mm/dd/yy",     "yy/mm/dd",     "mm/yy",
    dateFormats[12],   dateFormats[13]};
constexpr std::string_view dateFormatsWithDash[] = {
    dateFormats[0],    dateFormats[1], dateFormats[2], dateFormats[3], dateFormats[4], "mm-dd-yy hh:mm AM PM",
    "mm-dd-yy 24 Hr.", dateFormats[7], "dd-mm-yy",     "mm-dd-yy",     "yy-mm-dd",     "mm-yy",
    dateFormats[12],   dateFormats[13]};
constexpr std::string_view intervalFormats[] = {"h hours m minutes", "hh:mm:ss"};
constexpr std::string_view yesNoFormats[] = {"Yes / No", "1 / 0", "On / Off"};
// Months count from zero here: March is shortMonthNames + 2, so a month number from 1 to 12 needs
// one subtracted.
constexpr std::string_view shortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::string_view months[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Sunday is at offset 0, which makes Wednesday weekdayNames + 3; the short names keep the same
// order.
constexpr std::string_view weekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view shortWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

/// Texts with consecutive numbers.
constexpr std::pair<Number, std::span<const std::string_view>> runs[] = {
    {caseConversionNames, caseConversions},
    {numberFormatNames, numberFormats},
    {dateFormatNames, dateFormats},
    {dateFormatNamesWithSlash, dateFormatsWithSlash},
    {dateFormatNamesWithDash, dateFormatsWithDash},
    {intervalFormatNames, intervalFormats},
    {yesNoFormatNames, yesNoFormats},
    {shortMonthNames, shortMonths},
    {monthNames, months},
    {weekdayNames, weekdays},
    {shortWeekdayNames, shortWeekdays},
};

// The hook is built on the first call, so it can be set even while other globals are still being
// initialised. Returning a reference lets setMessageHook replace it in place.
MessageHook& messageHook() {
    static MessageHook hook;
    return hook;
}

}  // namespace

// Returns a view of a string literal, which stays valid for the whole run of the program.
std::string_view loadMRCString(unsigned number) {
    for (const auto& [first, run] : runs) {
        // A run of three texts matches offsets 0 to 2; offset 3 falls through to the later runs
        // and then to the single texts. If ranges overlapped, the earlier run would win.
        if (number >= first && number - first < run.size()) return run[number - first];
    }
    for (const auto& [own, text] : texts) {
        if (own == number) return text;
    }
    // An unknown number gives an empty view rather than an error, and DLLErrorMessage would pass
    // that on as an empty message.
    return {};
}

// Nothing is filled in here, so a text with placeholders has to be formatted first and sent
// through DllErrorMessageString.
void DLLErrorMessage(libraryText::Number number) {
    DllErrorMessageString(loadMRCString(number));
}

void DllErrorMessageString(std::string_view text, std::string_view caption) {
    // The hook replaces the output to stderr entirely, and receives both texts before any
    // conversion to UTF-8.
    if (messageHook()) return messageHook()(text, caption);
    std::fprintf(stderr, "%s: %s\n", platform::toUtf8(caption).c_str(), platform::toUtf8(text).c_str());
}

// Hands back the previous hook, so a caller can put it back later; an empty hook restores the
// output to stderr.
MessageHook setMessageHook(MessageHook hook) {
    return std::exchange(messageHook(), std::move(hook));
}

}  // namespace vireo
