#pragma once

#include <string>

namespace vireo {

/// The section "intl" of the system settings. What it leaves out is as in the United States.
struct International {
    int measurementSystem = 1;  ///< 0 metric, 1 English
    int country = 1;
    std::string language = "enu";
    std::string list = ",";
    int use24Clock = 0;
    std::string time = ":";
    std::string am = "AM";
    std::string pm = "PM";
    int timeLeadingZeros = 1;
    std::string shortDate = "M/d/yy";
    std::string longDate = "dddd, MMMM dd, yyyy";
    std::string currency = "$";
    int currencyPosition = 0;  ///< 0 in front, 1 behind; 2 and 3 the same with a blank
    int currencyDigits = 2;
    int negativeCurrency = 0;  ///< one of eleven layouts
    std::string thousand = ",";
    std::string decimal = ".";
    int digits = 2;
    int useLeadingZero = 1;

    char decimalCharacter() const { return decimal.empty() ? '.' : decimal.front(); }
    char thousandsCharacter() const { return thousand.empty() ? ',' : thousand.front(); }
};

/// The settings as they were last read.
const International& international();

/// Reads the settings again. An entry without a value keeps the text that was held before.
void getInternationalValues();

inline int getIntlMeasurementSystem() {
    return international().measurementSystem;
}

}  // namespace vireo
