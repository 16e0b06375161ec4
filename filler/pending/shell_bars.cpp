/*
 * Gives the calls for the status bar and the tool bar empty bodies, so callers go on and nothing
 * is shown.
 */
#include "fcore/object/file/file.h"
#include "filler/document/form/script_item.h"
#include "filler/document/host/status_line.h"
#include "filler/document/host/tool_bar_items.h"
#include "filler/shell/bars/status_bar.h"
#include "filler/shell/bars/tool_bar.h"

namespace vireo {

void SETUPSTATUSBAR() {}
void HANDLESTATUSCLOSE() {}
void INVALIDATESTATUSZOOMLEVEL() {}
void INVALIDATESTATUSPAGE() {}
void INVALIDATESTATUSCOMMENT() {}
void SETSTATUSFONTINFO(std::string_view, int) {}
void SETSTATUSFONTSTYLE(int) {}

void CREATETHEICONBAR() {}
void DESTROYTILEBAR() {}
void SETUPDEFAULTBAR() {}
void SETUPTOOLBARFILLER() {}
void CONFIGUREICONBAR() {}
void TOGGLEFLOATICONBAR() {}
void SHOWNEXTICONBAR() {}

void registerToolBarConstructors() {}

Owned<SCRIPTITEM> readOldToolBarItem(File& file) {
    // Nothing of the item is read, so the place where the next data starts is unknown. Failing the
    // file keeps the null from passing for an item.
    file.fail();
    return nullptr;
}

}  // namespace vireo
