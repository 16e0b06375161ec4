#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vireo {

/// The section "intl" of the system settings. What it leaves out is as in the United States.
struct International {
    int _IntlMeasurementSystem = 1;  ///< 0 metric, 1 English
    int _IntlCountry = 1;
    std::string _IntlLanguage = "enu";
    std::string _IntlList = ",";
    int _IntlUse24Clock = 0;
    std::string _IntlTime = ":";
    std::string _IntlAM = "AM";
    std::string _IntlPM = "PM";
    int _IntlTimeLeadingZeros = 1;
    std::string _IntlShortDate = "M/d/yy";
    std::string _IntlLongDate = "dddd, MMMM dd, yyyy";
    std::string _IntlCurrency = "$";
    int _IntlCurrencySep = 0;  ///< 0 in front, 1 behind; 2 and 3 the same with a blank
    int _IntlCurrDigits = 2;
    int _IntlNegCurr = 0;  ///< one of eleven layouts
    std::string _IntlThousand = ",";
    std::string _IntlDecimal = ".";
    int _IntlDigits = 2;
    int _IntlUseLeadingZero = 1;

    /// The decimal and the thousands character with which numbers are shown and read. They always differ.
    char _NUMBERPERIOD = '.';
    char _NUMBERCOMMA = ',';
};

/// The settings as they were last read.
const International& international();

/// Reads the settings again. An entry without a value keeps the text that was held before. A decimal or thousands
/// character that the code page lacks is read as the nearest one that it has, and one without a near one is passed
/// over as an entry without a value.
void getInternationalValues();

/// The settings on which the text of a value depends, as "key=value" entries under their names in "intl", such as
/// "sDecimal=,". The decimal and the thousands character are those in force. A filled form records them with its
/// values.
std::vector<std::string> valueSettingEntries(const International& settings);

/// The settings that such entries give. What they leave out is as in the United States; an entry of another name is
/// passed over, and a text is cut to 255 characters. None for entries that could not print and read back every value:
/// a setting given twice with different values; one without a value, but for the AM and PM texts, which a 24-hour clock
/// lacks; a number that does not read or lies outside its choices; a decimal and a thousands character that are not two
/// different characters, each neither a digit, a letter, a control character nor a mark of numbers; or a date picture
/// without a day, a month and a year, with digits of its own, or whose dates do not read back.
std::optional<International> valueSettingsFrom(const std::vector<std::string>& entries);

/// What a file's records of value settings tell about the notation of its values, when they may be damaged or
/// disagree.
struct RecordedNotation {
    /// The notations in which the values may have been written, the likeliest first, each of which prints and reads
    /// back every value. Empty when there was no record.
    std::vector<International> readings;
    /// An entry could not hold the values, or two records gave different ones: the values may not have been written in
    /// the first reading.
    bool doubtful = false;
};

/// Reads records of entries, each as `valueSettingsFrom` does. A key given a second time in a record starts another
/// record. Every reading takes each entry that all records giving it agree on and that could hold the values. Where
/// they give different entries that could, each record has a reading with its own. An entry that no record gives
/// soundly is taken from `users`, or as in the United States where that one could not hold the values either. A date
/// picture that no record gives soundly is taken in every order of day, month and year, the first that agrees with
/// the recorded picture first. Where the decimal character ends up equal to the thousands character, or neither is
/// given soundly, one reading takes each character in each role.
RecordedNotation notationFrom(const std::vector<std::vector<std::string>>& records, const International& users);

/// What a record that could not be read at all leaves possible: the notation of `users` first, as `notationFrom` would
/// take it for a record of nothing but lost entries, then the same with its dates in every order and its decimal and
/// thousands characters either way round. Always in doubt.
RecordedNotation notationOfUnreadableRecord(const International& users);

/// While it lives, values print and read by the value settings of `settings`, and the user's others stay. What is
/// printed meanwhile is for a file, never for the screen. Null changes nothing.
class ValueSettingsScope {
public:
    explicit ValueSettingsScope(const International* settings);
    ~ValueSettingsScope();
    ValueSettingsScope(const ValueSettingsScope&) = delete;
    ValueSettingsScope& operator=(const ValueSettingsScope&) = delete;

private:
    International users;
};

inline int getIntlMeasurementSystem() {
    return international()._IntlMeasurementSystem;
}

}  // namespace vireo
