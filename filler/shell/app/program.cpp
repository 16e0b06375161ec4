/*
 * Takes the program from its arguments to its exit status. WINMAIN checks the desktop, the
 * processor and the resources, then either passes the named file to a filler that runs already or
 * becomes the running one, with an Instance and an event loop. The Instance constructor sets up
 * the services and then the frame, INITINSTANCE acts on the command line, and the destructor shuts
 * the services and the frame down. The two global paths are filled by that constructor and are
 * empty before it.
 */
#include "filler/shell/app/program.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fcore/object/core/clients.h"
#include "fcore/object/settings/help.h"
#include "fcore/object/settings/international.h"
#include "fcore/text/editor/cut_buffer.h"
#include "fcore/text/font/font_list.h"
#include "fcore/text/window/describe_window.h"
#include "filler/connect/database/database_commands.h"
#include "filler/connect/dde/dde_service.h"
#include "filler/connect/mail/mail.h"
#include "filler/connect/ole/ole_server.h"
#include "filler/connect/scripting/interpreter_client.h"
#include "filler/document/form/constructors.h"
#include "filler/document/form/form.h"
#include "filler/document/form/ribbon_item.h"
#include "filler/document/host/application.h"
#include "filler/document/host/messages.h"
#include "filler/shell/app/artwork.h"
#include "filler/shell/app/logo_window.h"
#include "filler/shell/app/opening.h"
#include "filler/shell/app/start_notices.h"
#include "filler/shell/bars/status_bar.h"
#include "filler/shell/bars/tool_bar.h"
#include "filler/shell/editing/clipboard.h"
#include "filler/shell/frame/frame.h"
#include "filler/shell/help/help_viewer.h"
#include "filler/shell/info_box/info_box.h"
#include "filler/shell/printing/printers.h"
#include "filler/shell/settings/preferences.h"
#include "filler/shell/window/form_windows.h"
#include "platform/gui/application.h"
#include "platform/gui/single_instance.h"
#include "platform/system/ending.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/machine.h"
#include "platform/system/threads.h"

namespace vireo {

platform::Path _HELPFILENAME;
platform::Path _BITMAPDIRECTORY;

namespace {

/// Each window hands a copy to the desktop, so a large one slows the start. The desktop entry has it in any size.
constexpr platform::Size iconSize{32, 32};

/// "none", "only 1", "only 2", "only 3": fewer than the threads that the desktop needs.
std::string threadsToSpareText() {
    // With 0 threads to spare this gives "none", with 2 it gives "only 2". The text goes into the
    // middle of a sentence.
    const int spare = platform::threadsToSpare();
    return spare == 0 ? "none" : "only " + std::to_string(spare);
}

/// The running filler has a working folder of its own.
std::string absoluteName(const std::string& name) {
    // An empty name has to stay empty, since it says that no file was named. Any other is
    // completed here, in the folder that this start was called from.
    return name.empty() ? name : platform::absolute(platform::Path(name)).native();
}

}  // namespace

// The user has been told by the time this gives false, so the caller only has to leave.
bool CHECKSPACE() {
    if (platform::hasResourcesToSpare()) return true;
    ERRORMESSAGE(Msg::notEnoughResources);
    return false;
}

// The path of the help file has to be set before it is registered here. The frame is made after
// the fonts, the constructors and the preferences have been dealt with, and the status bar is set
// up once the frame exists.
Instance::Instance() {
    registerMemoryDLL();
    getInternationalValues();
    _HELPFILENAME = platform::programDirectory() / "marfill.hlp";
    _BITMAPDIRECTORY = platform::programDirectory() / "BITMAP";
    registerMemoryHelpFile(_HELPFILENAME);
    startHelp();
    loadFonts();
    REGISTERCONSTRUCTORS();
    setClipboardFormat(_CFRUDOZIVER);
    HANDLESETPREFERENCES();

    mainWindow = std::make_unique<Frame>();
    SETUPSTATUSBAR();
    INITIALIZEDBPROCS();
}

// False ends the program before its event loop starts. A named file that fails checkFormFile does
// that, and so does a failed OMAPPINIT, while a DDE failure is reported and the start goes on.
bool Instance::INITINSTANCE(const CommandLine& commandLine) {
    _COMMANDARGS = platform::Path(commandLine.whole).stored();
    const platform::Path file(commandLine.fileName);
    if (!file.empty() && !checkFormFile(file)) return false;
    if (!startDde()) ERRORMESSAGE(Msg::ddeStartFailed);
    if (!OMAPPINIT()) return false;
    OMSVRCMDLINE(commandLine.embedded);

    if (!commandLine.embedded) {
        mainWindow->maximize();
        mainWindow->show();
        // The window of a named form would take the logo away before anyone had seen it.
        if (file.empty()) DISPLAYLOGOICON(*mainWindow);
    }
    mainWindow->start(file, !commandLine.embedded);
    return true;
}

// The logo and the form windows go first, ahead of the printers, the form data and the databases.
Instance::~Instance() {
    KILLLOGO();
    OMSVRSHUTDOWN();
    destroyFormWindows();
    DESTROYTILEBAR();
    closeHelp();
    DESTROYPRINTERS();
    CLOSEOFFVIREOSCRIPTS();
    DESTROYDDEMLCONNECTION();
    DESTROYFORMDATA();
    DESTROYBITMAPDATA();
    shutDownDatabases();
    destroyDescribeWindow();
    DISCONNECTINFOBOXES();
    HANDLESTATUSCLOSE();
    // Left to the member's own destruction, the frame would go only after this body, behind
    // unregisterMemoryDLL and TERMINATEVIM.
    mainWindow.reset();
    unregisterMemoryDLL();
    TERMINATEVIM();
}

int WINMAIN(std::span<const std::string> arguments) {
    const platform::Start start = platform::startApplication(_SZAPPNAME);
    if (start == platform::Start::noDesktop) {
        std::fputs("Vireo Forms needs a desktop to show its windows on.\n", stderr);
        return EXIT_FAILURE;
    }
    if (!platform::hasSuitableProcessor()) {
        ERRORMESSAGE(Msg::unsuitableProcessor);
        return EXIT_FAILURE;
    }
    if (!CHECKSPACE()) return EXIT_FAILURE;
    const CommandLine commandLine = parseCommandLine(arguments);

    // A later start shows no window of its own unless the running filler keeps it waiting: it hands its file over
    // without the threads that windows on the desktop need.
    platform::SingleInstance firstStart(LOADRCSTRING(Msg::className));
    if (!firstStart.isFirst())
        return handOverToRunningFiller(firstStart, absoluteName(commandLine.fileName)) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (start == platform::Start::tooFewThreads) {
        tellWhyNotStarted("Vireo Forms cannot start: it needs " + std::to_string(platform::threadsForDesktop) +
                          " more threads to show its windows, and the system lets this user start " +
                          threadsToSpareText() +
                          ". Raise the user's limit of processes (ulimit -u), or end some of the user's programs.");
        return EXIT_FAILURE;
    }

    platform::handleEndingSignals();
    platform::removeAbandonedTemporaryFolders();
    platform::setApplicationIcon(mainIcon(iconSize));
    // Declared after firstStart and so destroyed before it: firstStart lives on until the shutdown
    // is over.
    Instance instance;
    firstStart.onRequest = [&](const std::string& file) { instance.frame().openFromInstance(platform::Path(file)); };
    const int status = instance.INITINSTANCE(commandLine) ? platform::runEventLoop() : EXIT_FAILURE;
    // The callback refers to instance, which is destroyed first. Clearing it keeps a request that
    // comes in during the shutdown from reaching a frame that is going away.
    firstStart.onRequest = nullptr;
    return status;
}

}  // namespace vireo
