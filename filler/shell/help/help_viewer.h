#pragma once

namespace vireo {

/// Makes `showItemHelp` show its topics in the program's viewer.
void startHelp();
/// Opens the program's help at its search.
void showHelpSearch();
void closeHelp();

}  // namespace vireo
