/*
 * Packs generated files with the system's arj program and reads the archives back, comparing the
 * contents byte for byte. Archives that are garbled or split into volumes must be refused, and
 * damaged ones must never yield other contents than the packed ones. The generator has a fixed
 * seed, so a test gets the same bytes on every run.
 */
#include "platform/archive/arj_archive.h"

#include <map>
#include <random>

#include <gtest/gtest.h>

#include "platform/system/process.h"
#include "tests/support/scratch_folder.h"

namespace platform {
namespace {

class Archives : public testing::Test {
protected:
    /// The bytes of an archive of the folder's "*.dat" files, made by the system's archiver.
    std::string pack(const std::string& name, const std::string& option) {
        // An ASSERT cannot stand here, because it returns without a value. If the archiver fails,
        // the test goes on and is marked as failed.
        EXPECT_EQ(Process({"arj", "a", "-i", "-y", option, name, "*.dat"}, Path(folder.path())).wait(), 0);
        return folder.read(name + ".arj");
    }

    std::string noise(size_t size) {
        std::string bytes(size, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        return bytes;
    }

    // Lines that are much alike but carry a changing number and up to two arbitrary bytes, so they
    // compress without being uniform. The result can be longer than size by part of a line.
    std::string prose(size_t size) {
        std::string text;
        while (text.size() < size)
            text += "Line " + std::to_string(random() % 5000) + " of the order" + noise(random() % 3);
        return text;
    }

    test::ScratchFolder folder;
    std::mt19937 random{1};
};

TEST_F(Archives, EveryMethodUnpacksByteForByte) {
    const std::map<std::string, std::string> files = {
        {"empty.dat", ""},
        {"text.dat", prose(5000)},
        {"random.dat", noise(50'000)},
        {"large.dat", prose(1'500'000)},
        {"same.dat", std::string(100'000, 'x')},
    };
    for (const auto& [name, contents] : files) folder.write(name, contents);
    for (int method = 0; method <= 4; ++method) {
        // The archives lie in the same folder but end in .arj, so "*.dat" does not pack them into
        // the next one.
        const std::string bytes = pack("m" + std::to_string(method), "-m" + std::to_string(method));
        const auto archive = ArjArchive::read(bytes);
        ASSERT_TRUE(archive);
        for (const auto& [name, contents] : files)
            EXPECT_TRUE(archive->find(name)->unpack() == contents) << name << method;
        // The name was packed in small letters, so the lookup ignores case.
        EXPECT_EQ(archive->find("LARGE.DAT")->method, method);
        EXPECT_EQ(archive->find("other.dat"), nullptr);
    }
}

TEST_F(Archives, GarbledAndMultiVolumeOnesAreRefused) {
    folder.write("random.dat", noise(30'000));
    EXPECT_FALSE(ArjArchive::read(pack("garbled", "-gsecret")));
    // Noise hardly compresses, so 30,000 bytes do not fit into a volume of 20,000 and a second
    // volume is made.
    EXPECT_FALSE(ArjArchive::read(pack("volumes", "-v20000")));
    // Without this check an absent second volume would read as empty, and its refusal below would
    // prove nothing.
    ASSERT_NE(folder.read("volumes.a01"), "");
    EXPECT_FALSE(ArjArchive::read(folder.read("volumes.a01")));
}

TEST_F(Archives, DamageNeverGivesWrongContents) {
    const std::string contents = prose(600);
    folder.write("text.dat", contents);
    for (const std::string method : {"m1", "m4"}) {
        const std::string whole = pack(method, "-" + method);
        for (size_t at = 0; at < whole.size(); ++at) {
            EXPECT_FALSE(ArjArchive::read(whole.substr(0, at)));
            std::string changed = whole;
            // Inverting all eight bits makes the byte differ whatever it was.
            changed[at] = static_cast<char>(~changed[at]);
            if (const auto archive = ArjArchive::read(changed)) {
                // A failed unpacking counts as right here: value_or then puts in the expected
                // contents. Only contents that differ fail.
                EXPECT_EQ(archive->find("text.dat")->unpack().value_or(contents), contents);
            }
        }
    }
}

}  // namespace
}  // namespace platform
