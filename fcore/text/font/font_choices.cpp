/*
 * Holds the fixed menus of sizes, leadings and widths and translates between their rows, commands
 * and values. Row 0 of each table is the entry for a value of the user's own, and the lookups rely
 * on that position. Size queries work by row index, while leading and width commands share one
 * search that reports row 0 as otherFontChoice. Only the size menu has its own prompt here, a
 * dialog that repeats until it gets a usable number or is cancelled.
 */
#include "fcore/text/font/font_choices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fcore/object/settings/help.h"
#include "fcore/object/settings/messages.h"
#include "fcore/object/values/number_text.h"
#include "fcore/text/font/font_attributes.h"
#include "fcore/text/window/window_utilities.h"
#include "platform/gui/dialog.h"

namespace vireo {
namespace {

constexpr FontChoice _FontSizeData[] = {
    {0, 1200, "Other"}, {6, 1206, "6"},   {8, 1208, "8"},   {9, 1209, "9"},   {10, 1210, "10"},
    {11, 1211, "11"},   {12, 1212, "12"}, {14, 1214, "14"}, {18, 1218, "18"}, {24, 1224, "24"},
    {30, 1230, "30"},   {36, 1236, "36"}, {48, 1248, "48"}, {60, 1260, "60"}, {72, 1272, "72"},
};

// Two rows have the value 0, "Other" and "Auto", so the value alone cannot tell them apart. The
// command can: 1300 answers otherFontChoice and 1301 answers 0.
constexpr FontChoice _LeadingGridData[] = {
    {0, 1300, "Other"}, {0, 1301, "Auto"},   {110, 1302, "11"}, {115, 1303, "11.5"},
    {120, 1304, "12"},  {125, 1305, "12.5"}, {130, 1306, "13"}, {135, 1307, "13.5"},
    {140, 1308, "14"},  {180, 1309, "18"},   {240, 1310, "24"}, {360, 1311, "36"},
};

constexpr FontChoice _FontWidthData[] = {
    {0, 1330, "Other"}, {70, 1331, "70"},   {80, 1332, "80"},   {90, 1333, "90"},
    {100, 1334, "100"}, {110, 1335, "110"}, {120, 1336, "120"}, {130, 1337, "130"},
};

std::optional<int> valueOfCommand(std::span<const FontChoice> choices, uint16_t command) {
    const auto found = std::ranges::find(choices, command, &FontChoice::command);
    if (found == choices.end()) return std::nullopt;
    // Position decides here, not the value, so "Other" must stay the first row of any table passed
    // in.
    return found == choices.begin() ? otherFontChoice : found->value;
}

std::optional<uint8_t> parseFontSize(std::string_view text) {
    // Fractions are cut off before the range check: "10.9" gives 10, "255.5" gives 255, and "0.5"
    // becomes 0 and is refused. Text that yields no number counts as 0 and is refused too.
    const long double points = std::trunc(asciiToDouble(text).value_or(0));
    if (points < 1 || points > std::numeric_limits<uint8_t>::max()) return std::nullopt;
    return static_cast<uint8_t>(points);
}

std::optional<uint8_t> FONTSIZEDLGPROC(platform::Window* owner) {
    using namespace platform::layout;
    constexpr int sizeEdit = 100;
    platform::Dialog dialog("FONTSIZE", "Font Size",
                            column({row({label("Font Size:"), edit(sizeEdit).width(6), label("points")}), okCancel()}));
    std::optional<uint8_t> size;
    dialog.help = [] { showItemHelp(generalHelp); };
    dialog.on(platform::idOk, [&] {
        const std::string text = dialog[sizeEdit].text();
        // An empty field leaves the dialog open without a message.
        if (text.empty()) return;
        size = parseFontSize(text);
        // The dialog closes only with a valid size; otherwise the message appears and the focus
        // returns to the field for another try.
        if (size) return dialog.end(platform::Dialog::accepted);
        DLLErrorMessage(libraryText::incorrectFontSize);
        dialog[sizeEdit].setFocus();
    });
    return runDialogBox(dialog, owner) ? size : std::nullopt;
}

}  // namespace

std::span<const FontChoice> fontSizeChoices() {
    return _FontSizeData;
}

std::span<const FontChoice> fontLeadingChoices() {
    return _LeadingGridData;
}

std::span<const FontChoice> fontWidthChoices() {
    return _FontWidthData;
}

int getNumberFontSizes() {
    return std::size(_FontSizeData);
}

const FontChoice* getFontSizeDatum(int index) {
    return index >= 0 && index < getNumberFontSizes() ? &_FontSizeData[index] : nullptr;
}

std::optional<std::string> getFontSizeString(int index) {
    const FontChoice* row = getFontSizeDatum(index);
    return row ? std::optional<std::string>(row->text) : std::nullopt;
}

int getFontSizeFromIndex(int index) {
    const FontChoice* row = getFontSizeDatum(index);
    // Row 0 exists, so "Other" answers its value 0 and not the default. Callers that need a real
    // size must handle 0 themselves.
    return row ? row->value : defaultFontSize;
}

int getFontSizeIndex(int size) {
    // A failed search ends one past the last row, which makes the result 15 for a size such as 13.
    // Size 0 finds "Other" and gives 0.
    return static_cast<int>(std::ranges::find(_FontSizeData, size, &FontChoice::value) - _FontSizeData);
}

std::optional<int> fontLeadingCommandP(uint16_t command) {
    return valueOfCommand(_LeadingGridData, command);
}

std::optional<int> fontWidthCommandP(uint16_t command) {
    return valueOfCommand(_FontWidthData, command);
}

std::optional<uint8_t> queryFontSize(platform::Window* owner, int index) {
    if (index == 0) return FONTSIZEDLGPROC(owner);
    const FontChoice* row = getFontSizeDatum(index);
    // The cast keeps the value because the largest size in the table is 72, well within a byte.
    return row ? std::optional(static_cast<uint8_t>(row->value)) : std::nullopt;
}

}  // namespace vireo
