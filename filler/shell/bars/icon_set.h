#pragma once

#include <string>
#include <vector>

namespace vireo {

/// A named row of icons. Each is the number of a command or of a custom icon.
struct IconSet {
    /// Stands between two groups.
    static constexpr int gap = 0;

    /// Some commands share one place on a bar. Puts this one's icon there, if that of a partner is present.
    void CHANGEICON(int command);
    /// Gives each shared place its usual icon.
    void CHECKICONS();

    std::string description;
    std::vector<int> icons;
};

constexpr std::string_view defaultSetName = "Default";
constexpr std::string_view fillerSetName = "Filler";

/// The sets as the program comes.
std::vector<IconSet> standardIconSets();
/// The sets as the user has arranged them.
std::vector<IconSet> readIconSets();
void writeIconSets(const std::vector<IconSet>& sets);

}  // namespace vireo
