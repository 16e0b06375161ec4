#pragma once

// Turning the pages of the active form window.

#include <string>

namespace vireo {

class FormState;

/// The Go To Page lists show at most this many pages, with the current one near the middle.
constexpr int mostListedPages = 10;
int firstListedPage(int current, int total);

/// False when there is no such page, it is shown already, or the edit cannot end.
bool HANDLEGOTOPAGE(int number);
bool HANDLEPAGEINCREMENT(bool next);
/// Asks which page to go to.
void HANDLEPAGEGOTOOTHER();

/// Brings the status bar, the Go To Page menu and a selected section into line with the current page.
void UPDATENEWPAGEENVIRONS(FormState& state);

/// As in "2 of 5"; empty without a form window.
std::string GETPAGESTRING();

}  // namespace vireo
