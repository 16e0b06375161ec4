// vss-run FILE: compiles a script, runs its module-level code, its SUB INITIALIZE and then its SUB Main.
//
// PRINT goes to the standard output and errors go to the standard error. USE and %INCLUDE find their files beside the
// script. The exit status is 0, 1 after a run-time error, and 2 when the script did not compile.

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/system/code_page.h"
#include "platform/system/files.h"
#include "script/vsi.h"

namespace {

enum ExitStatus { succeeded = 0, runFailed = 1, compileFailed = 2 };

constexpr VasTag services[] = {VAS_MEMORY, VAS_SAM, VAS_FILE, VAS_LIBRARY, VAS_STRING, VAS_PLATFORM};

// Lives in `main` for as long as the session; the callbacks, which get only the session, reach it
// through the reference set there.
struct Runner {
    platform::Path folder;
    bool sawCompileError = false;
    bool sawRunError = false;
};

Runner& runnerOf(VSSINSTANCE session) {
    return *static_cast<Runner*>(VSIREFCONGET(session));
}

void write(std::FILE* stream, std::string_view text) {
    // Standard output is buffered, so it is flushed first to keep errors behind the PRINT lines
    // that came before them.
    if (stream == stderr) std::fflush(stdout);
    const std::string utf8 = platform::toUtf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
}

int reportCompileError(VSSINSTANCE session, VSSMODULE module, uint16_t, uint16_t, uint16_t line, const char* message,
                       const char* includedFile) {
    runnerOf(session).sawCompileError = true;
    // An error in an included file is placed in that file, as its line number counts there.
    const std::string place = includedFile ? includedFile : VSIMODULENAMEPTR(session, module);
    write(stderr, place + ':' + std::to_string(line) + ": " + message + '\n');
    return 0;
}

int compile(VSSINSTANCE session, const platform::Path& file, VSSMODULE& module) {
    return VSICOMPILE(session, file.stored().c_str(), nullptr, nullptr, VSS_READ_FILE, reportCompileError,
                      VSS_COMPILE_MODULE_CODE, &module);
}

int useModule(VSSINSTANCE session, const char* name, VSSMODULE& module) {
    // A module that two others USE is compiled and run only for the first; the second gets the one
    // already loaded.
    if ((module = VSIMODULEFIND(session, name))) return VSI_OK;
    const int result = compile(session, runnerOf(session).folder / platform::Path::fromStored(name), module);
    // The module-level code of a used module runs here, before the request is answered.
    return result == VSI_OK ? VSIRUN(session, module, 0, 0, nullptr) : result;
}

int serve(VSSINSTANCE session, int request, void* first, void* second) {
    const auto* text = static_cast<const char*>(first);
    switch (request) {
    case VSS_REQUEST_PRINT:
    case VSS_REQUEST_PRINT_LINE:
        // For PRINT the second argument is the length itself, carried in the pointer, and must not
        // be followed. For USE it points to the structure that takes the module.
        write(stdout, {text, reinterpret_cast<uintptr_t>(second)});
        if (request == VSS_REQUEST_PRINT_LINE) write(stdout, "\n");
        return 0;
    case VSS_REQUEST_ERROR:
        runnerOf(session).sawRunError = true;
        write(stderr, std::string(text) + '\n');
        return 0;
    case VSS_REQUEST_USE: return useModule(session, text, static_cast<VSSUSE*>(second)->module);
    // Nothing here could play the keys.
    case VSS_REQUEST_SEND_KEYS: return 1;
    default: return 0;
    }
}

int runFile(VSSINSTANCE session, const platform::Path& file) {
    VSISOURCEPATHSET(session, file.folder().stored().c_str());
    VSSMODULE module = nullptr;
    int result = compile(session, file, module);
    if (result == VSI_OK) result = VSIRUN(session, module, 0, 0, nullptr);
    VSSSYMBOL main = 0;
    // A script without a Main is no error: the lookup leaves `result` alone, and the run counts as
    // successful.
    if (result == VSI_OK && VSIMODULEPROCFIND(session, module, "Main", &main) == VSI_OK)
        result = VSIRUN(session, module, main, 0, nullptr);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: vss-run FILE\n", stderr);
        return compileFailed;
    }
    // Made absolute so that a bare file name has a folder too, which is where used modules are
    // looked for.
    const platform::Path file = platform::absolute(platform::Path(argv[1]));
    Runner runner{file.folder()};

    for (const VasTag service : services) _VASSERVICEINIT(service);
    VSSINSTANCE session = nullptr;
    int result = VSIOPEN("vss-run", argv[1], serve, &session);
    VSIREFCONSET(session, &runner);
    if (result == VSI_OK) result = runFile(session, file);
    VSICLOSE(session);
    // Ends the services in the reverse of the order in which they were started, after the session
    // that uses them. The index is unsigned, so it is tested before it is lowered: with six
    // services it runs from 5 to 0.
    for (size_t index = std::size(services); index-- > 0;) _VASSERVICETERM(services[index]);

    // The flags come before the result, as their errors have already been printed. A used module
    // that does not compile sets the first flag even while the script is running, so the status is
    // then 2. Only a failure that no callback reported gets the message below.
    if (runner.sawCompileError) return compileFailed;
    if (runner.sawRunError) return runFailed;
    if (result == VSI_OK) return succeeded;
    // The first format has no place for the result; printf ignores arguments left over.
    std::fprintf(stderr,
                 result == VSI_CANNOT_OPEN ? "vss-run: cannot open %s\n" : "vss-run: %s failed with result %d\n",
                 argv[1], result);
    return result == VSI_CANNOT_OPEN ? compileFailed : runFailed;
}
