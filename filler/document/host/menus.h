#pragma once

// The commands of the menu bar that the frame shows at the moment. One that it lacks is ignored.

namespace vireo {

void ENABLEMENU(int command, bool enable = true);
void DISABLEMENU(int command);
void CHECKMENU(int command, bool checked);
bool MENUCHECKEDP(int command);

}  // namespace vireo
