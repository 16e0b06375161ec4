/*
 * Holds the named rows of icons and keeps the user's changes to them in the settings. Reading
 * starts from the standard sets and overlays the stored ones by description; writing compares with
 * the standard sets by index, so callers must keep their order.
 */
#include "filler/shell/bars/icon_set.h"

#include <algorithm>

#include "filler/document/host/commands.h"
#include "filler/shell/bars/bar_settings.h"

namespace vireo {
namespace {

// Commands of the suite's other programs, whose sets have the same form.
constexpr std::pair<int, int> partners[] = {{201, 202}, {201, 203}, {201, 204}, {207, 807}, {210, 211}, {215, 805},
                                            {216, 806}, {266, 829}, {404, 827}, {460, 828}, {503, 822}, {505, 826},
                                            {808, 809}, {812, 813}, {814, 815}, {816, 817}, {818, 819}, {820, 823}};
constexpr int usualPartners[] = {215, 216, 808, 812, 814, 817, 818};

std::string keyOf(const IconSet& set) {
    return set.description + "Icons";
}

}  // namespace

// Replaces the partner wherever it occurs and adds nothing if none is there. A number may have
// several partners: 201 takes the place of 202, 203 and 204.
void IconSet::CHANGEICON(int id) {
    for (const auto& [one, other] : partners) {
        if (id == one || id == other) std::replace(icons.begin(), icons.end(), id == one ? other : one, id);
    }
}

void IconSet::CHECKICONS() {
    for (const int id : usualPartners) CHANGEICON(id);
}

std::vector<IconSet> standardIconSets() {
    using namespace command;
    constexpr int gap = IconSet::gap;
    // clang-format off
    return {
        {std::string(defaultSetName), {
            newForm, openForm, gap,
            printSetup, preferences, configureToolBar, gap,
            helpContents}},
        {std::string(fillerSetName), {
            newForm, openForm, save, print, gap,
            undo, cut, copy, paste, gap,
            pointerTool, textTool, popupNoteTool, redPenTool, pictureTool, rectangleTool, ellipseTool, lineTool, gap,
            zoomOut, zoomIn, fitToWindow, gap,
            query, previousRecord, nextRecord, gap,
            editRoute, sendToNextStop, gap,
            properties, helpContents}},
    };
    // clang-format on
}

std::vector<IconSet> readIconSets() {
    std::vector<IconSet> sets = standardIconSets();
    for (IconSet& set : sets) {
        if (const auto stored = tilebarSettings().find(keyOf(set))) set.icons = parseNumbers(*stored);
    }
    return sets;
}

// Must not get more sets than standardIconSets gives, since at throws beyond them.
void writeIconSets(const std::vector<IconSet>& sets) {
    const std::vector<IconSet> standard = standardIconSets();
    for (size_t i = 0; i < sets.size(); ++i) {
        // A set that is as it came is not stored, so that it follows later releases.
        if (sets[i].icons != standard.at(i).icons) {
            keepSetting(keyOf(sets[i]), joinNumbers(sets[i].icons));
        } else if (tilebarSettings().find(keyOf(sets[i]))) {
            // Without this, the old entry would override the standard icons again at the next
            // readIconSets.
            tilebarSettings().remove(keyOf(sets[i]));
        }
    }
}

}  // namespace vireo
