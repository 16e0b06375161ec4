#pragma once

namespace vireo {

/// Lets the user change the five line thicknesses that the active form offers. False when they cancel.
bool DEFINELINETHICKNESSES();

}  // namespace vireo
