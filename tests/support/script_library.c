// A script library. It gives scripts a constant, and counts in the environment how often it is started and ended.

#include <stdlib.h>

#include "script/vsi.h"

static void count(const char* variable) {
    const char* before = getenv(variable);
    const char after[] = {(char)(before ? *before + 1 : '1'), 0};
    setenv(variable, after, 1);
}

void RegisterClasses(VSSINSTANCE session) {
    VSICONSTREGISTER(session, "Greeting", VSS_TYPE_TEXT, VSS_PUBLIC, "Hello from the library");
    count("LIBRARY_STARTS");
}

void Terminate(VSSINSTANCE session) {
    if (session) count("LIBRARY_ENDS");
}
