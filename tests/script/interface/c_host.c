// A host that knows the interpreter only through its C header. It writes what it sees into a log.

#include "tests/script/interface/c_host.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "script/vsi.h"

// The host picks these numbers. The interpreter stores them at registration and BIND, and the host
// uses them again when it raises the event.
enum { counterClass = 7, counterHandle = 0x12345, countProperty = 1, addMethod = 2, tickEvent = 3 };

static const VasTag services[] = {VAS_MEMORY, VAS_SAM, VAS_FILE, VAS_LIBRARY, VAS_STRING, VAS_PLATFORM};
enum { serviceCount = sizeof services / sizeof *services };

static const char script[] =
    "DIM clock AS Counter\n"
    "SUB OnTick(source AS Counter, amount AS INTEGER)\n"
    "    source.Add amount\n"
    "    PRINT \"count\"; source.Count\n"
    "END SUB\n"
    "SUB Initialize\n"
    "    SET clock = BIND Counter(\"Clock\")\n"
    "    clock.Count = 10\n"
    "    ON EVENT Tick FROM clock CALL OnTick\n"
    "END SUB\n";

// Nothing empties the log, so a second runCHost in the same process appends to the first one's
// text.
static char logText[1024];
// Stands for the Count of the one Counter object and outlives a session; Initialize sets it to 10
// each time.
static int32_t count;

// Appends at the end of the log. Text that does not fit is cut, and the log stays terminated.
static void note(const char* format, ...) {
    const size_t used = strlen(logText);
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(logText + used, sizeof logText - used, format, arguments);
    va_end(arguments);
}

// Answers the interpreter's requests; what first and second point to depends on the request.
// Requests without a case get 0.
static int serve(VSSINSTANCE session, int request, void* first, void* second) {
    switch (request) {
    case VSS_REQUEST_PRINT_LINE:
    case VSS_REQUEST_ERROR: note("%s\n", (const char*)first); return 0;
    case VSS_REQUEST_BIND:
        if (strcmp(VSIVALUESTRING(session, second), "Clock") == 0) ((ADTINSTDESC*)first)->handle = counterHandle;
        return 0;
    case VSS_REQUEST_GET_PROPERTY: ((VSSPROPERTYACCESS*)second)->value->value.longInteger = count; return 0;
    case VSS_REQUEST_SET_PROPERTY: count = ((VSSPROPERTYACCESS*)second)->value->value.longInteger; return 0;
    // Add has no result, so cells[0] is already its argument.
    case VSS_REQUEST_METHOD: count += ((VSSMETHODCALL*)second)->cells[0].value.longInteger; return 0;
    case VSS_REQUEST_BREAKPOINT: return VSS_REPLY_BREAK;
    default: return 0;
    }
}

static VSSINSTANCE startInterpreter(void) {
    static const VSSPROPERTY property = {"Count", 0, VSS_TYPE_LONG, 0, countProperty};
    // The first entry is the result, here none, then come the object and the amount. The 2 in the
    // method below counts the entries behind the result.
    static const VSSSIGNATURE add[] = {{VSS_TYPE_NONE, 0}, {VSS_TYPE_OBJECT, 0}, {VSS_TYPE_BYVAL | VSS_TYPE_LONG, 0}};
    static const VSSMETHOD method = {"Add", add, 0, 2, addMethod};
    static const VSSSIGNATURE amount = {VSS_TYPE_INTEGER, 0};
    static const VSSEVENT event = {"Tick", tickEvent, 1, &amount};

    VSSINSTANCE session = NULL;
    // The services start before the session opens and end, in reverse order, after it has closed.
    for (int i = 0; i < serviceCount; ++i) _VASSERVICEINIT(services[i]);
    VSIOPEN("C host", "", serve, &session);
    VSICLASSREGISTER(session, "Counter", counterClass, 0, 0, 0, 1, &property, 1, &method, 1, &event, NULL, NULL);
    return session;
}

static void stopInterpreter(VSSINSTANCE session) {
    VSICLOSE(session);
    for (int i = serviceCount; i-- > 0;) _VASSERVICETERM(services[i]);
}

static void tick(VSSINSTANCE session, int16_t amount) {
    const VSSVALUE argument = {.value.integer = amount, .type = VSS_INTEGER};
    // The event runs the handler before note looks at the log, so what the script prints stands
    // ahead of this line.
    note("event: %d\n", VSIRAISEEVENT(session, counterHandle, tickEvent, 1, &argument));
}

// Takes one step of the walk, which gives the innermost frame.
static void noteWhereStopped(VSSINSTANCE session) {
    VSSENUM frames = NULL;
    VSSCALLFRAME frame = {0};
    VSICALLFRAMEENUMBEGIN(session, VSS_CURRENT_THREAD, &frames);
    VSICALLFRAMEENUMNEXT(session, frames, &frame);
    VSICALLFRAMEENUMEND(session, frames);
    note("stopped in %s at line %d\n", frame.name, frame.line);
}

const char* runCHost(const char* moduleFile) {
    VSSINSTANCE session = startInterpreter();
    VSSSOURCE source = {script, NULL};
    VSSMODULE module = NULL;
    note("compile: %d\n", VSICOMPILE(session, "Ticker", &source, NULL, NULL, NULL, 0, &module));
    // With symbol 0 and no arguments this runs just Initialize, which binds the clock and attaches
    // OnTick.
    VSIRUN(session, module, 0, 0, NULL);
    VSIBREAKPOINTSET(session, 1, module, 4, 0);
    // Add makes the count 15, then the breakpoint stops the handler before its PRINT. The event
    // thus reports a break, and "count 15" is logged only during VSIRESUME.
    tick(session, 5);
    noteWhereStopped(session);
    note("resume: %d\n", VSIRESUME(session));
    note("save: %d\n", VSISAVE(session, module, NULL, (void*)moduleFile));
    stopInterpreter(session);

    // The new session registers the same class and ids, which the loaded module refers to.
    // Initialize sets the count back to 10, so the tick of 7 gives 17 and not 22.
    session = startInterpreter();
    note("load: %d\n", VSILOAD(session, NULL, (void*)moduleFile, NULL, 0, &module));
    VSIRUN(session, module, 0, 0, NULL);
    tick(session, 7);
    stopInterpreter(session);
    return logText;
}
