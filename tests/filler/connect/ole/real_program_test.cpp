// The filler as a process of its own, reached as the integration guide tells.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/bus/activation.h"
#include "platform/bus/connection.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "samples/template_builder.h"
#include "tests/support/bus/container.h"
#include "tests/support/bus/private_bus.h"
#include "tests/support/programs.h"

namespace {

using platform::Path;

// Whoever owns this name on the bus is the running filler, so the tests watch the name to see it
// start and end.
const std::string oleName = "org.vireo.Ole.VireoForms";

struct Example {
    std::string command;
    std::string output;
};

/// In the guide's console blocks, a command follows "$ " and what it prints stands on the next line.
std::vector<Example> examplesOfTheGuide() {
    const std::string guide = platform::readFile(Path(test::sourcePath("docs/integration.md"))).value();
    std::vector<Example> examples;
    for (size_t start = guide.find("\n$ "); start != std::string::npos; start = guide.find("\n$ ", start)) {
        // Skips the line break, the dollar sign and the space. The next search starts from here,
        // within the command.
        start += 3;
        // A line that ends in a backslash goes on in the next one, so the end moves forward until
        // a line ends without it.
        size_t end = guide.find('\n', start);
        while (guide[end - 1] == '\\') end = guide.find('\n', end + 1);
        // The output keeps its line break, because the command prints one too. With end at 10 and
        // the next break at 15, the five characters 11 to 15 are taken.
        examples.push_back({guide.substr(start, end - start), guide.substr(end + 1, guide.find('\n', end + 1) - end)});
    }
    return examples;
}

class RealProgram : public testing::Test {
protected:
    /// Starts the filler by hand, and ends it once it has registered itself.
    void runOnce() {
        // The name appears on the bus once the filler is up, and must be gone again before the bus
        // is reloaded. Otherwise a later start could meet the old process.
        platform::Process filler({test::programPath("vireoformsfiller"), "-Embedding"});
        EXPECT_TRUE(fillerRunsSoon(true));
        filler.kill();
        EXPECT_TRUE(fillerRunsSoon(false));
        // Makes the bus read the registration that the filler has just written.
        bus.reload();
    }

    bool fillerRunsSoon(bool runs) const {
        // Processes start and end in their own time, so the owner is polled until it is as wanted.
        return test::eventually([&] { return observer.ownerOf(oleName).has_value() == runs; });
    }

    // The template below is written into this folder while the members are being initialized, so
    // the folder must be declared before it.
    test::ScratchFolder folder;
    test::PrivateBus bus;
    platform::bus::Connection observer;
    const Path order = vireo::samples::Template("Order").field("Item").write(Path(folder.path("Order.VTM")));
};

TEST_F(RealProgram, ExamplesOfTheGuideWork) {
    platform::Process filler({test::programPath("vireoformsfiller"), order.native()});
    EXPECT_TRUE(fillerRunsSoon(true));
    const std::vector<Example> examples = examplesOfTheGuide();
    EXPECT_GE(examples.size(), 5U);
    for (const auto& [command, output] : examples) {
        // The parentheses let the redirection cover a command made of several parts, and error
        // output is caught as well, so a failing example shows up in the comparison.
        platform::Process({"sh", "-c", "(" + command + ") > output 2>&1"}, Path(folder.path())).wait();
        EXPECT_EQ(folder.read("output"), output) << command;
    }
    filler.kill();
}

TEST_F(RealProgram, BusStartsTheRegisteredFillerWhichEndsWithItsContainer) {
    // Without this first run the bus would have no registration from which to start the filler.
    runOnce();
    ASSERT_TRUE(observer.startService(oleName, 60000));
    test::Container container;
    ASSERT_TRUE(container.obtain("CreateFromTemplate", order));
    EXPECT_TRUE(container.getData("Native"));
    container.kill();
    EXPECT_TRUE(fillerRunsSoon(false));
}

TEST_F(RealProgram, RegistrationIsWrittenOnlyWhenItIsMissing) {
    const Path file = platform::bus::activationFile(oleName);
    runOnce();
    EXPECT_THAT(platform::readFile(file).value(), testing::HasSubstr("SetDataFormats=QuorinDocInfo"));
    // The new text lacks everything that the filler would write. If it survives the second run, an
    // existing file is left alone whatever it contains.
    ASSERT_TRUE(platform::writeFile(file, "# edited\n"));
    runOnce();
    EXPECT_EQ(platform::readFile(file), "# edited\n");
}

}  // namespace
