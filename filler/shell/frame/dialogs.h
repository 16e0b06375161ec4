#pragma once

#include <cstdint>

namespace platform {
class Dialog;
}

namespace vireo {

/// Runs a dialog over the frame, with F1 leading to a topic of the program's help. True unless the user refused it or
/// it could not be shown.
bool RUNDIALOGBOX(platform::Dialog& dialog, uint32_t helpTopic);

}  // namespace vireo
