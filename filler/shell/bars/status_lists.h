#pragma once

// The lists that open from the cells of the status bar.

#include <string>
#include <vector>

namespace vireo {

/// The font that the status bar shows.
struct StatusFont {
    /// Empty for the default face.
    std::string _CURRENTFONTNAME;
    int _STATUSFONTSIZE = 10;
    /// The position among the form's text styles.
    int _CURRENTFONTSTYLEID = 0;
};

struct StatusList {
    std::vector<std::string> items;
    /// The item in force, or -1.
    int current = -1;
};

/// Empty for a cell without a list, and outside a form window for one that is about the form.
StatusList statusListOf(int cell, const StatusFont& font);
/// Does what an item of a cell's list stands for.
void chooseStatusItem(int cell, int index);

/// The zoom of the active form window in whole percent; 100 without one.
int zoomPercent();
/// The name of a text style of the active form; empty when there is no such style.
std::string textStyleName(int position);

}  // namespace vireo
