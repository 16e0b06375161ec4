#pragma once

namespace vireo {

/// Shows the program's name and release.
void ABOUTBOXDLGPROC();

}  // namespace vireo
