/*
 * Moves text and whole numbers between program and dialog controls, with the functions for
 * controls finding the window by its id.
 */
#include "fcore/text/window/control_text.h"

#include "fcore/object/strings/text.h"
#include "platform/gui/dialog.h"
#include "platform/system/code_page.h"

namespace vireo {

std::string getStringFromWindow(const platform::Window& window) {
    return strcpyNoLineFeeds(window.text());
}
std::string getStringFromControl(const platform::Dialog& dialog, int id) {
    return getStringFromWindow(dialog[id]);
}
void setControlString(std::string_view text, platform::Window& window) {
    window.setText(text);
}
void setStringIntoControl(std::string_view text, platform::Dialog& dialog, int id) {
    setControlString(text, dialog[id]);
}
void setLongFromControl(platform::Dialog& dialog, int id, int32_t number) {
    dialog[id].setText(std::to_string(number));
}

int32_t getLongFromControl(const platform::Dialog& dialog, int id, bool& ok) {
    int32_t number = 0;
    ok = true;
    for (const char c : dialog[id].text()) {
        if (c == ' ') continue;
        // Worked out in 64 bits, so that a digit too many is noticed before it overflows. "12 3"
        // gives 123, "12a" gives 12 with `ok` false, and an empty text gives 0 with `ok` true.
        const int64_t longer = int64_t{number} * 10 + (c - '0');
        ok = platform::isDigit(c) && longer <= INT32_MAX;
        if (!ok) break;
        number = static_cast<int32_t>(longer);
    }
    return number;
}

}  // namespace vireo
