/*
 * Checks how File lays out numbers, lengths and strings, and how it opens, saves and embeds files
 * on disk. A File made without arguments collects bytes in memory, one made from a string reads
 * them, and one made from a path works on disk. Errors are kept in the object, so the tests read
 * or write first and ask afterwards, through failed, ErrorP or the result of closeFile.
 */
#include "fcore/object/file/file.h"

#include <gmock/gmock.h>

#include "fcore/object/file/file_names.h"
#include "tests/fcore/object/stored.h"
#include "tests/support/scratch_folder.h"

namespace vireo {
namespace {

using platform::Path;
using test::fromHex;
using test::toHex;
using testing::ElementsAre;

class ObjectFile : public test::Stored {
protected:
    test::ScratchFolder folder;
};

TEST_F(ObjectFile, PrimitivesKeepTheirByteOrders) {
    File out;
    out.write<int16_t>(258);
    out.write<int32_t>(16'909'060);
    out.writeCoord(11'259'375);
    out.writeCoord(-1);
    out.write(uddword{{0x0102, 0x0304, 0x0506, 0x0708}});
    out.writeStringCollection(0x0201, {"ab", ""});
    // Integers go low byte first, but a coordinate is three bytes, high byte first: 11,259,375 is
    // AB CD EF. The four words of the uddword go out in the order 2, 3, 0, 1. The collection is
    // its tag, a length of 8, a count of 2, and each string behind its 16-bit length: 2 + 2 + 2 +
    // 2 bytes.
    ASSERT_EQ(toHex(out.contents()),
              "02 01 04 03 02 01 AB CD EF FF FF FF 06 05 08 07 02 01 04 03 01 02 00 00 00 08 02 00 02 00 61 62 00 00");

    File in(out.contents());
    EXPECT_EQ(in.read<int16_t>(), 258);
    EXPECT_EQ(in.read<int32_t>(), 16'909'060);
    EXPECT_EQ(in.readCoord(), 11'259'375);
    // The three bytes carry no sign, so the -1 comes back as FF FF FF.
    EXPECT_EQ(in.readCoord(), 16'777'215);
    EXPECT_EQ(getReadFlag(in.readFlags(), 1), 0x0304);
    in.walkAttribs(in.bytesLeft(), [&](Tag) { EXPECT_THAT(in.readStringCollection(), ElementsAre("ab", "")); });
    EXPECT_FALSE(in.failed());
    // Reading up to the last byte is no failure; reading beyond it gives 0 and sets the flag.
    EXPECT_EQ(in.read<uint8_t>(), 0);
    EXPECT_TRUE(in.failed());
}

TEST_F(ObjectFile, LengthsHaveThreeForms) {
    // With the top bit set, the low seven bits are the length; otherwise four bytes hold it, high
    // byte first. Under the old version it is four bytes, low byte first, whatever the top bit: C8
    // gives 200, where the short form would give 72.
    EXPECT_EQ(File(fromHex("FF")).getAttribLength(), 127U);
    EXPECT_EQ(File(fromHex("7F 00 00 01")).getAttribLength(), 2'130'706'433U);
    setMemoryDLLSavedVersion(0, 9);
    EXPECT_EQ(File(fromHex("C8 00 00 00")).getAttribLength(), 200U);
}

TEST_F(ObjectFile, WhatDoesNotFitItsFieldFailsTheSave) {
    // Each value is just too much for its field: the limits are 32,767, no negative number, 65,535
    // characters, and 127 bytes for a small attribute.
    const std::function<void(File&)> misfits[] = {
        [](File& file) { file.write<int16_t>(40'000); },
        [](File& file) { file.write<uint16_t>(-1); },
        [](File& file) { file.writeString(std::string(65'536, 'x')); },
        [](File& file) { file.writeSmallAttrib(1, [&] { file.writeBytes(std::string(128, 'x')); }); },
    };
    const Path target(folder.write("a.vfm", "old"));
    for (const auto& write : misfits) {
        File file(target, FileDirection::write);
        write(file);
        EXPECT_FALSE(file.closeFile());
        // The old file is replaced only by a complete save, and a failed one leaves no temporary
        // file behind.
        EXPECT_EQ(folder.read("a.vfm"), "old");
        EXPECT_THAT(folder.names(), ElementsAre("a.vfm"));
    }
}

TEST_F(ObjectFile, AnUnwritableNameIsReportedAndAnotherAskedFor) {
    const Path nowhere(folder.path("none/a.vfm"));
    EXPECT_TRUE(File(nowhere, FileDirection::write).ErrorP());
    EXPECT_THAT(messages.take(), ElementsAre("Unable to open specified File Name for write"));

    // The last argument is asked for another path when the first cannot be opened.
    File file(nowhere, FileDirection::write, "",
              [&](const Path&, FileDirection) { return Path(folder.path("b.vfm")); });
    file.writeBytes("new");
    // Until closeFile succeeds, the bytes are in a temporary file in the target's folder and b.vfm
    // does not exist.
    EXPECT_THAT(folder.names(), ElementsAre("_TEMP_.VFT"));
    EXPECT_TRUE(file.closeFile());
    EXPECT_EQ(folder.read("b.vfm"), "new");
}

TEST_F(ObjectFile, AMovedFileIsFoundAlongTheSearchPath) {
    folder.write("second/x.vfm", "second");
    folder.write("third/X.VFM", "third");
    const Path old = Path::fromStored("C:\\OLD\\X.VFM");
    // Only the name part of the stored path is looked for. The folder "first" does not exist and
    // is passed over; "second" wins by its place in the list, although "third" has the exact
    // spelling. The object keeps the stored name.
    const File file(old, FileDirection::read, folder.path("first;") + folder.path("second\\;") + folder.path("third"));
    EXPECT_EQ(file.contents(), "second");
    EXPECT_EQ(file.name(), old);
    EXPECT_EQ(takePathOutOfFileName("C:\\F\\A.VFM"), "A.VFM");
    EXPECT_EQ(takeNameOutFileName("C:\\F\\A.VFM"), "C:\\F");
}

TEST_F(ObjectFile, AnEmbeddedFileComesOutWholeOrNotAtAll) {
    File out;
    EXPECT_FALSE(out.appendFile(Path(folder.path("missing"))));
    EXPECT_TRUE(out.appendFile(Path(folder.write("in", "hello"))));
    ASSERT_EQ(out.contents(), fromHex("05 00 00 00") + "hello");

    // Eight bytes are the length of 5 and only four of the letters, so no output file may remain.
    EXPECT_FALSE(File(out.contents().substr(0, 8)).extractFile(Path(folder.path("out"))));
    EXPECT_THAT(folder.names(), ElementsAre("in"));
    EXPECT_TRUE(File(out.contents()).extractFile(Path(folder.path("out"))));
    EXPECT_EQ(folder.read("out"), "hello");
}

}  // namespace
}  // namespace vireo
