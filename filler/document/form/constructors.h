#pragma once

namespace vireo {

/// Registers every class that a form file may hold, and ties the shared library's fonts to the forms. Must run before
/// the first form is read; running it again changes nothing.
void REGISTERCONSTRUCTORS();

}  // namespace vireo
