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

/// The sanitizer guesses where the thread-local data of a library that is loaded late, such as libcurl, lie. Now and
/// then it guesses wrong, and crashes in its search for leaks.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
