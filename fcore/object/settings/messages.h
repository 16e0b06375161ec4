#pragma once

// The library's numbered texts, and the way its error messages reach the user.

#include <cstdint>
#include <functional>
#include <string_view>

namespace vireo {

namespace libraryText {
enum Number : uint16_t {
    programmingError = 0,
    missingVirtualFunction = 3,
    missingConstructor = 4,
    illegalType = 5,
    answerMustBeNumber = 14,
    spliceError = 24,
    mismatchedBrackets = 45,
    noDialogBox = 46,
    cannotOpenForWrite = 47,
    formLayoutTab = 102,
    scriptTab = 103,
    routingTab = 104,
    menuTab = 105,
    subTemplate = 106,
    functionTemplate = 107,
    objectTooBig = 108,
    declarationsTemplate = 109,
    stringTooLarge = 110,

    incorrectValueType = 2000,
    invalidString = 2001,
    stringTooShort = 2002,
    stringTooLong = 2003,
    invalidDateTime = 2004,
    invalidTimeInterval = 2005,
    invalidTemplateValue = 2006,
    invalidYesNo = 2007,
    templateNotMatched = 2008,
    yes = 2009,
    no = 2010,
    one = 2011,
    zero = 2012,
    numberTooSmall = 2013,
    numberTooLarge = 2014,
    notAnInteger = 2015,
    notANumber = 2016,
    on = 2017,
    off = 2018,
    passwordsDoNotMatch = 2019,
    openFileTitle = 2024,
    saveAsTitle = 2025,
    overwriteQuestion = 2026,
    invalidFileExtension = 2027,
    incorrectFontSize = 2152,

    // The first of a run; add the setting, the month from 0, or the days since Sunday.
    caseConversionNames = 2020,
    numberFormatNames = 2030,
    dateFormatNames = 2040,
    dateFormatNamesWithSlash = 2060,
    dateFormatNamesWithDash = 2080,
    intervalFormatNames = 2100,
    yesNoFormatNames = 2110,
    shortMonthNames = 2120,
    monthNames = 2140,
    weekdayNames = 2200,
    shortWeekdayNames = 2220,
};
}  // namespace libraryText

/// Empty for a number without a text. The text lives as long as the program.
std::string_view loadMRCString(unsigned number);

void DLLErrorMessage(libraryText::Number number);
void DllErrorMessageString(std::string_view text, std::string_view caption = "Vireo Forms");

/// Shows an error message. Until a program with windows sets one, messages go to the standard error stream.
using MessageHook = std::function<void(std::string_view text, std::string_view caption)>;
/// Gives back the hook that was set before.
MessageHook setMessageHook(MessageHook hook);

}  // namespace vireo
