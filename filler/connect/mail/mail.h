#pragma once

namespace vireo {

/// Asks the user to log in to the mail system; true when that succeeded.
bool LOGINMAIL();
/// At the end of the program.
void TERMINATEVIM();

}  // namespace vireo
