/*
 * Keeps one sorted list of the installed faces and answers lookups by name and by index. The list
 * is filled on demand through fontNames, and the other queries reach it that way. Indexes, spans
 * and pointers handed out refer to the present list, so they must not be kept across unloadFonts.
 */
#include "fcore/text/font/font_list.h"

#include <algorithm>

#include "fcore/text/window/choose_from_list.h"
#include "platform/gui/font.h"

namespace vireo {
namespace {

/// The property panel's picture for a scalable face.
constexpr uint32_t scalableFacePicture = 118;

std::vector<std::string> _FontNames;

}  // namespace

void loadFonts() {
    // Emptiness marks the list as not loaded, so a system that reports no faces is asked again
    // each time.
    if (!_FontNames.empty()) return;
    _FontNames = platform::installedFaces();
    std::ranges::sort(_FontNames);
    // unique drops only neighbouring duplicates, so the sort must come first. The binary search in
    // fontNameIndex needs the same order.
    _FontNames.erase(std::unique(_FontNames.begin(), _FontNames.end()), _FontNames.end());
}

void unloadFonts() {
    _FontNames.clear();
}

std::span<const std::string> fontNames() {
    loadFonts();
    return _FontNames;
}

int getNumberFonts() {
    return static_cast<int>(fontNames().size());
}

const std::string* getNthFontName(int index) {
    // The bounds check also loads the list, so it must run before the element is addressed.
    return index >= 0 && index < getNumberFonts() ? &_FontNames[index] : nullptr;
}

int fontNameIndex(std::string_view face) {
    const auto names = fontNames();
    const auto found = std::lower_bound(names.begin(), names.end(), face);
    // The search stops at the first name not less than the face, which may be a different one,
    // hence the comparison.
    return found != names.end() && *found == face ? static_cast<int>(found - names.begin()) : -1;
}

int FontExistP(std::string_view face) {
    return fontNameIndex(face);
}

bool fontNameExistP(std::string_view face) {
    return fontNameIndex(face) >= 0;
}

int chooseFontNameIndex(platform::Window* owner, std::string_view title, const platform::Path& helpFile) {
    initializeChooseFromList();
    for (const std::string& face : fontNames()) addChooseFromList(face);
    return chooseFromList(false, 0, title, owner, helpFile);
}

std::vector<FontInfoBoxEntry> getFontInfoBoxData(uint16_t value) {
    std::vector<FontInfoBoxEntry> entries;
    for (const std::string& face : fontNames()) {
        // The size is taken before the entry is added, so the indexes start at 0 and match
        // fontNames.
        entries.push_back({face, static_cast<uint32_t>(entries.size()), scalableFacePicture, value});
    }
    return entries;
}

}  // namespace vireo
