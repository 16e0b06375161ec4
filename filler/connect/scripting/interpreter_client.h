#pragma once

namespace vireo {

/// Closes the interpreter's session and its services, if they were started.
void CLOSEOFFVIREOSCRIPTS();

}  // namespace vireo
