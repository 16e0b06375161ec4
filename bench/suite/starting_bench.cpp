// From the start of the real program until its form is on the screen of a private desktop, against an empty window.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "bench/suite/long_form.h"
#include "bench/suite/measuring.h"
#include "fcore/object/settings/private_ini.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "tests/support/bus/private_bus.h"
#include "tests/support/scratch_folder.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Arguments = std::vector<std::string>;

/// Looks often, since the wait is what is measured.
void await(const std::function<bool()>& condition, const std::string& what) {
    // The condition is tried before the first sleep, so one that already holds costs no wait.
    // After 30 seconds the exception ends the test instead of letting it hang.
    for (const auto deadline = Clock::now() + 30s; !condition(); std::this_thread::sleep_for(500us)) {
        if (Clock::now() > deadline) throw std::runtime_error("Waited in vain for " + what);
    }
}

/// A program that ends with this object.
struct Running : platform::Process {
    explicit Running(const Arguments& arguments) : Process(arguments) {}
    // The signal goes only to a process that did start. Waiting for its end means that whatever is
    // destroyed next, such as the scratch folder, is no longer in use by it.
    ~Running() {
        if (started()) ::kill(id(), SIGTERM);
        wait();
    }
};

/// An X server, a window manager and a session bus, for the programs that are started while it lives.
class Desktop {
public:
    Desktop() {
        const std::string number = folder.path("display"), ready = folder.path("ready");
        // With `sh -c`, the argument after the script is $0, so the folder is $1 and the number's
        // file $2. `exec` puts the server in the shell's place, so that the signal from ~Running
        // reaches the server itself.
        server.emplace(Arguments{"sh", "-c",
                                 R"(exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -fbdir "$1" 3>"$2" 2>/dev/null)",
                                 "sh", folder.path(), number});
        const auto announced = [&] { return platform::readFile(platform::Path(number)).value_or(""); };
        // The number counts only once its newline is there; without that check a half-written 12
        // could be read as 1.
        await([&] { return announced().ends_with('\n'); }, "the X server");
        setenv("DISPLAY", (":" + std::to_string(std::stoi(announced()))).c_str(), true);

        // Here the ready file is $0. The shell puts its path into the startup command, which
        // openbox runs once it is up, so the file's existence is the sign to go on.
        manager.emplace(
            Arguments{"sh", "-c", R"(exec openbox --sm-disable --startup "touch $0" >/dev/null 2>&1)", ready});
        await([&] { return access(ready.c_str(), F_OK) == 0; }, "the window manager");
        // The descriptor closes on exec, so that the programs under measurement don't inherit it.
        screen = open(folder.path("Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC);
    }

    ~Desktop() {
        close(screen);
        unsetenv("DISPLAY");
    }

    /// Looks down the middle of the screen, above the filler's logo. The server keeps it in a file, in XWD format.
    bool showsBand() const {
        // These are byte offsets of 32-bit header fields, stored with the high byte first, hence
        // ntohl. The pixels follow the header and the colour map of 12 bytes an entry.
        constexpr int headerSize = 0, bytesPerLine = 48, colorCount = 76, bytesPerColor = 12;
        constexpr int column = 640, lastLine = 300, step = 10;
        const uint32_t pixels = ntohl(word(headerSize)) + ntohl(word(colorCount)) * bytesPerColor;
        const uint32_t stride = ntohl(word(bytesPerLine));
        for (int line = 0; line < lastLine; line += step) {
            // Pixels, unlike the header, are taken in the machine's own byte order. Column 640
            // lies 640 * 4 = 2560 bytes into its line.
            const uint32_t pixel = word(pixels + line * stride + column * sizeof pixel);
            if (platform::rgb(pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff) == bandColor) return true;
        }
        return false;
    }

private:
    // pread leaves no file position behind, so each look reads the current screen. A failed or
    // short read gives 0, which is black and so never the band's colour.
    uint32_t word(off_t offset) const {
        uint32_t value = 0;
        return pread(screen, &value, sizeof value, offset) == sizeof value ? value : 0;
    }

    // Members are destroyed from the last to the first: the window manager ends before the server
    // it draws on, and the folder goes when neither uses its files any more.
    const test::ScratchFolder folder;
    std::optional<Running> server, manager;
    const test::PrivateBus bus;
    int screen = -1;
};

// VmHWM is the largest resident size so far, in kB. If the line can't be read, the result is 0.
double peakMebibytesOf(const platform::Process& process) {
    std::ifstream status("/proc/" + std::to_string(process.id()) + "/status");
    std::string name;
    while (status >> name && name != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

struct Start {
    Arguments command;
    Times time;
    double mebibytes = 0;

    void measure(const Desktop& desktop) {
        // The last program's window may still be on the screen; its band would end the next wait
        // at once.
        await([&] { return !desktop.showsBand(); }, "an empty screen");
        // `env` replaces itself with the program, so the process id stays valid for the memory
        // reading and for the signal at the end.
        Arguments onDesktop{"env", "QT_QPA_PLATFORM=xcb"};
        onDesktop.insert(onDesktop.end(), command.begin(), command.end());

        const auto before = Clock::now();
        const Running program(onDesktop);
        await([&] { return desktop.showsBand(); }, command.back());
        time.add(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        // What is left for after the first paint takes memory too.
        std::this_thread::sleep_for(300ms);
        // This must be read while the program runs, since its /proc entry goes with it. The
        // largest value of all rounds is kept, whereas the time is a median.
        mebibytes = std::max(mebibytes, peakMebibytesOf(program));
    }
};

void report(const std::string& measure, Start& filler, Start& empty, double timeLimit, int memoryLimit) {
    reportRatio(measure, filler.time, empty.time, timeLimit);
    std::printf("| its memory | %.0f MiB against %.0f MiB | %.0f MiB above | %d MiB above |\n", filler.mebibytes,
                empty.mebibytes, filler.mebibytes - empty.mebibytes, memoryLimit);
}

TEST(Starting, UntilTheFormIsOnTheScreen) {
    constexpr int rounds = 15;
    const test::ScratchFolder forms;
    vireo::WriteToPrivateIni("FormsSearchPath", platform::Path(forms.path()).stored());
    const auto fillerWith = [&](const vireo::samples::Template& design) {
        const platform::Path file = design.write(platform::Path(forms.path(design.name() + ".VTM")));
        return Start{{test::programPath("vireoformsfiller"), file.native()}};
    };
    Start empty{{test::programPath("empty_window")}};
    Start small = fillerWith(longForm(50, false));
    Start large = fillerWith(longForm(2000, true));

    const Desktop desktop;
    for (int round = 0; round < rounds; ++round) {
        // The three take turns within each round, so that a change in the machine's load meets
        // them all.
        for (Start* start : {&empty, &small, &large}) start->measure(desktop);
    }
    report("start to a 50-field form on screen, against an empty Qt main window", small, empty, 1.5, 15);
    report("the same with 2,000 fields on 40 pages, 200 of them with formulas", large, empty, 2, 25);
}

}  // namespace
}  // namespace bench
