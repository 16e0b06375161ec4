/*
 * Checks the record format: a type number, a length, then attributes that each have a tag, a
 * length and data. Hand-written bytes are read into scripts and written back, then damaged bytes
 * are read, where the reader must fail cleanly through the file's error flag.
 */
#include "fcore/object/file/records.h"

#include <gmock/gmock.h>

#include "fcore/object/scripts/script.h"
#include "fcore/object/values/number.h"
#include "tests/fcore/object/stored.h"

namespace vireo {
namespace {

using Records = test::Stored;
using test::fromHex;

TEST_F(Records, AreTypedAndTagged) {
    // The length 15 is hexadecimal for 21: 9 bytes for the name, 4 for the kind with its one-byte
    // length, and 8 for an empty string.
    const std::string bytes =
        fromHex("36 00 00 00 00 15  C8 02 00 00 00 03 01 00 41  C9 02 81 01  CA 02 00 00 00 02 00 00");
    const auto script = readBack<Script>(bytes);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->name, "A");
    EXPECT_EQ(script->kind, 1);
    EXPECT_EQ(recordOf(*script), bytes);
    // The value is stored in the ten-byte extended format of the x87; with tag and length that
    // makes 13, or 0D.
    EXPECT_EQ(test::toHex(recordOf(*makeRef<Number>(1.5))), "0C 00 00 00 00 0D 38 03 8A 00 00 00 00 00 00 00 C0 FF 3F");
}

TEST_F(Records, UnknownTagsAndTypesAreSkipped) {
    // A list of three: type 511 with two bytes to skip, a null, and a script of 9 bytes whose
    // first attribute has an unknown tag. Only the unknown type is reported.
    File file(fromHex("03 00  FF 01 82 AA BB  00 00  36 00 89 E7 03 82 CC DD C9 02 81 05"));
    const auto scripts = readList<Script>(file);
    EXPECT_FALSE(file.failed());
    ASSERT_EQ(scripts.size(), 1U);
    EXPECT_EQ(scripts[0]->kind, 5);
    EXPECT_THAT(messages.take(), testing::ElementsAre("Missing Constructor during Load"));
}

TEST_F(Records, DamageSetsTheErrorFlag) {
    for (const char* hex : {
             "0C 00 80",                                // a number where a script belongs
             "36 00 85 C8 02 82 05 00 41 41 41 41 41",  // a string that is longer than its attribute
             "36 00 84 C9 02 85 01 00 00 00 00",        // an attribute that is longer than its record
             "36 00 7F FF FF FF",
         }) {
        File file(fromHex(hex));
        EXPECT_FALSE(readRecord<Script>(file)) << hex;
        EXPECT_TRUE(file.failed()) << hex;
    }
}

TEST_F(Records, EndlessNestingIsDamage) {
    setMemoryDLLSavedVersion(0, 9);
    std::string scriptsInScripts;
    // Each level is six bytes: the type and, in the old byte order, a length of 65,536. The
    // position limit below means that reading must give up within some 1,700 levels, before the
    // recursion can exhaust the stack.
    for (int level = 0; level < 100'000; ++level) scriptsInScripts += fromHex("36 00 00 00 01 00");
    File file(scriptsInScripts);
    EXPECT_FALSE(readOldRecord<Script>(file));
    EXPECT_LT(file.position(), 10'000U);
}

TEST_F(Records, NoCutOrChangedByteDoesHarm) {
    const std::string whole = recordOf(Script("Click", 1, "x", "Beep\nBeep", nullptr));
    const size_t live = poolUsage().liveSlots;
    for (size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(readBack<Script>(whole.substr(0, length)));
    for (size_t at = 0; at < whole.size(); ++at) {
        // Exclusive or with 1 to 255 gives the byte every other value.
        for (int change = 1; change < 256; ++change) {
            std::string changed = whole;
            changed[at] = static_cast<char>(changed[at] ^ change);
            File file(changed);
            const auto script = readRecord<Script>(file);
            // A changed letter may still make a good script, so success is allowed, but not
            // together with the error flag.
            ASSERT_FALSE(script && file.failed());
        }
    }
    // Objects that were half read when the damage was found must have been freed too.
    EXPECT_EQ(poolUsage().liveSlots, live);
}

}  // namespace
}  // namespace vireo
