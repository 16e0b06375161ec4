/*
 * Ignores calls to the info box and reports null as the selected graphic.
 */
#include "filler/shell/info_box/info_box.h"

namespace vireo {

void SETUPINFOBOX(bool) {}
void CHANGEINFOBOXSELECTION(int) {}
void CLOSEINFOBOXES() {}
void DISCONNECTINFOBOXES() {}
SelectableObject* GETCURRENTSELECTEDGRAPHIC() {
    return nullptr;
}

}  // namespace vireo
