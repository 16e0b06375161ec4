/*
 * Turns lists of numbers into the text of tool bar settings and back, and names the place where
 * those settings are kept.
 */
#include "filler/shell/bars/bar_settings.h"

#include <charconv>

namespace vireo {

platform::Settings tilebarSettings() {
    return {"forms.ini", "Tilebar"};
}

std::vector<int> parseNumbers(std::string_view text) {
    std::vector<int> numbers;
    // For "12,0,-3" the first number ends at 2 and the next starts at 3. After the last one the
    // search gives npos, which ends the loop.
    for (size_t start = 0; start < text.size(); start = text.find_first_not_of(", ", start)) {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        start = end - text.data();
    }
    return numbers;
}

std::string joinNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

void keepSetting(std::string_view key, std::string_view value) {
    if (tilebarSettings().find(key) != value) tilebarSettings().set(key, value);
}

}  // namespace vireo
