#pragma once

// The sizes, leadings and widths that menus and dialogs offer.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Window;
}

namespace vireo {

/// One entry of a menu. The first of each table is "Other", which asks for a value.
struct FontChoice {
    int value;
    uint16_t command;
    std::string_view text;
};

/// In points.
std::span<const FontChoice> fontSizeChoices();
/// In tenths of a point; 0 for the automatic line height.
std::span<const FontChoice> fontLeadingChoices();
/// In percent.
std::span<const FontChoice> fontWidthChoices();

int getNumberFontSizes();
/// Null outside the table.
const FontChoice* getFontSizeDatum(int index);
std::optional<std::string> getFontSizeString(int index);
/// 10 outside the table.
int getFontSizeFromIndex(int index);
/// The number of sizes when the table lacks this one.
int getFontSizeIndex(int size);

/// What the two tests below answer for "Other".
constexpr int otherFontChoice = -1;
/// The value that a command of the leading or width menu stands for; none for any other command.
std::optional<int> fontLeadingCommandP(uint16_t command);
std::optional<int> fontWidthCommandP(uint16_t command);

/// The size of a row of the table; the user is asked for the row "Other". None when the user cancels or there is
/// no such row.
std::optional<uint8_t> queryFontSize(platform::Window* owner, int index);

}  // namespace vireo
