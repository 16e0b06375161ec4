#pragma once

// The faces installed on this system, sorted by their bytes and without duplicates. Case counts in every lookup.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Path;
class Window;
}  // namespace platform

namespace vireo {

/// Builds the list, once. Every query below does so too when it comes first.
void loadFonts();
/// Forgets the list.
void unloadFonts();

std::span<const std::string> fontNames();
int getNumberFonts();
/// Null past the end.
const std::string* getNthFontName(int index);
/// -1 for a face that is not installed.
int fontNameIndex(std::string_view face);
/// Another name for `fontNameIndex`: an index, not a flag.
int FontExistP(std::string_view face);
bool fontNameExistP(std::string_view face);

/// Lets the user pick a face; answers its index, or a negative number when the user cancels.
int chooseFontNameIndex(platform::Window* owner, std::string_view title, const platform::Path& helpFile);

/// One face as the property panel lists it.
struct FontInfoBoxEntry {
    std::string name;
    uint32_t index;
    /// The number of the picture before the name.
    uint32_t picture;
    /// The caller's own.
    uint16_t value;
};

std::vector<FontInfoBoxEntry> getFontInfoBoxData(uint16_t value);

}  // namespace vireo
