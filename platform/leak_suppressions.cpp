// Linked into each program that uses windows or fonts when it is built with AddressSanitizer.

/// Fontconfig holds its tables by offsets, which the leak checker cannot follow; the others keep connections to the
/// desktop until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           "leak:libxcb\n"
           "leak:libX11\n"
           "leak:libGLX\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
