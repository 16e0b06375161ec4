#include <string>

#include "platform/gui/application.h"
#include "platform/system/ending.h"
#include "platform/system/folders.h"
#include "preloader/install/failure.h"
#include "preloader/install/preloader.h"

int main(int argc, char** argv) {
    platform::handleEndingSignals();
    std::string commandLine;
    for (int i = 1; i < argc; ++i) commandLine.append(i > 1 ? " " : "").append(argv[i]);
    // Too few threads for the windows leave it the terminal, as no desktop does.
    const bool onDesktop = platform::startApplication(vireo::install::message::caption) == platform::Start::started;
    return vireo::install::runPreloader(platform::executablePath().withExtension(".lst"), commandLine, onDesktop);
}
