#include "preloader/install/preloader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "platform/gui/application.h"
#include "platform/gui/dialog.h"
#include "platform/gui/single_instance.h"
#include "platform/system/clock.h"
#include "platform/system/code_page.h"
#include "platform/system/ending.h"
#include "platform/system/machine.h"
#include "platform/system/process.h"
#include "preloader/install/failure.h"
#include "preloader/install/staging_folder.h"

namespace vireo::install {
namespace {

constexpr int pollMilliseconds = 250;
constexpr int appearanceMilliseconds = 2000;
constexpr platform::Size windowSize = {400, 200};

/// Shows the list's message while the work goes on. The user cannot close it.
class MessageWindow : public platform::Dialog {
public:
    explicit MessageWindow(const InstallList& list)
        : Dialog("VInstallWClass", titleOf(list), centred(list.windowMessage)) {
        procedure = MAINWNDPROC;
        fitToContents();
        const platform::Size size{std::max(windowSize.width, insideSize().width), windowSize.height};
        const platform::Size screen = platform::screenSize();
        const int left = std::max(0, (screen.width - size.width) / 2);
        const int top = std::max(0, (screen.height - size.height) / 3);
        setBounds(platform::Rect::at({left, top}, size));
        show();
        awaitAppearance();
    }

private:
    /// Swallows every command, and so also Esc and the close box.
    static bool MAINWNDPROC(const platform::CommandEvent&) { return true; }

    /// The desktop shows a window some time after it is asked to, and nothing is painted while files are copied.
    void awaitAppearance() const {
        const uint64_t deadline = platform::tickCount() + appearanceMilliseconds;
        while (!isActive() && platform::tickCount() < deadline) platform::waitForEvents(pollMilliseconds);
        platform::processEvents();
    }

    static std::string titleOf(const InstallList& list) {
        return list.windowTitle + (list.showVersion ? " [Build " VIREO_BUILD_NUMBER " - " __DATE__ "]" : "");
    }

    static platform::Layout centred(const std::string& text) {
        using namespace platform::layout;
        constexpr int messageId = 100;
        return column({space(), row({space(), label(messageId, text), space()}), space()}).stretch();
    }
};

int install(const InstallList& list, std::string_view ownCommandLine) {
    MessageWindow window(list);
    StagingFolder folder(list);
    folder.fill();

    std::vector<std::string> arguments = list.installerArguments(ownCommandLine);
    arguments.front() = folder.prepareProgram(platform::Path(arguments.front())).native();
    std::optional<platform::Process> installer;
    std::optional<platform::EndingPassedOn> passedOn;
    {
        // Its files go with an ending signal, so it should end too. A signal that comes as it starts waits until it
        // can be passed on.
        const platform::EndingSignalsHeld held;
        installer.emplace(arguments, folder.path());
        if (installer->started()) passedOn.emplace(installer->id());
    }
    if (!installer->started()) throw Failure{message::failed};
    folder.recordInstaller(installer->id());

    const auto waitAWhile = [&window] {
        platform::waitForEvents(pollMilliseconds);
        if (!window.isActive()) window.show(false);
    };
    while (!installer->poll()) waitAWhile();
    passedOn.reset();
    while (platform::userRunsProgram(list.installerName)) waitAWhile();
    return installer->wait();
}

int report(const Failure& failure, bool onDesktop) {
    if (failure.message.empty()) return EXIT_FAILURE;
    std::fprintf(stderr, "%s: %s\n", message::caption, platform::toUtf8(failure.message).c_str());
    if (onDesktop) platform::showPlainError(message::caption, failure.message);
    return EXIT_FAILURE;
}

}  // namespace

int runPreloader(const platform::Path& listFile, std::string_view ownCommandLine, bool onDesktop) {
    try {
        const platform::SingleInstance instance("vireoinstall");
        if (!instance.isFirst()) throw Failure{message::alreadyRunning};
        StagingFolder::removeAbandoned();
        if (!platform::hasSuitableWindowSystem()) throw Failure{message::systemTooOld};
        return install(InstallList::read(listFile), ownCommandLine);
    } catch (const Failure& failure) {
        return report(failure, onDesktop);
    } catch (const std::bad_alloc&) {
        return report({message::noMemory}, onDesktop);
    }
}

}  // namespace vireo::install
