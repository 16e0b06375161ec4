/*
 * Accepts the calls for help without opening or closing anything.
 */
#include "filler/shell/help/help_viewer.h"

namespace vireo {

void startHelp() {}
void showHelpSearch() {}
void closeHelp() {}

}  // namespace vireo
