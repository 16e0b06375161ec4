#pragma once

namespace vireo {

/// Starts DDE and offers the program's service. False when that fails.
bool startDde();
/// Ends every conversation, and DDE.
void DESTROYDDEMLCONNECTION();

}  // namespace vireo
