/*
 * Checks a picture that can come from a BMP file, a block of memory, a captured image or a saved
 * record, and that is written back as a record and drawn cropped and zoomed. Most tests share one
 * tiny file, which load feeds in and recordOf and readBack take through a record and back. The
 * file has 14 bytes of file header, 48 of picture header and palette, and 4 of pixels. A record
 * holds the same three pieces, with a size before the second and the third.
 */
#include "fcore/text/drawing/vf_bitmap.h"

#include <gtest/gtest.h>

#include "fcore/object/file/records.h"
#include "fcore/text/drawing/simple_window.h"
#include "tests/support/hex.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

namespace color = platform::color;
using platform::Path;

/// Two pixels of one bit each: red, then blue.
const std::string bmpFile = test::fromHex(
    "42 4D 42 00 00 00 00 00 00 00 3E 00 00 00 "
    "28 00 00 00 02 00 00 00 01 00 00 00 01 00 01 00 00 00 00 00 04 00 00 00 "
    "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF 00 FF 00 00 00 40 00 00 00");

// Returns whether the bytes were accepted as a BMP file.
bool load(VFBitmap& picture, const std::string& bytes) {
    return picture.readBMPFromBlock({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// The record begins with a type id, which readBack has to skip because it creates the object
// itself.
std::string recordOf(const VFBitmap& picture) {
    File file;
    newwriteObject(file, &picture);
    return file.contents();
}

/// Null when the record is damaged.
Ref<VFBitmap> readBack(const std::string& record) {
    setMemoryDLLSavedVersion(0, 11);
    File file(record);
    file.skip(sizeof(TypeId));
    auto picture = makeRef<VFBitmap>();
    readRecordBody(file, *picture);
    return file.failed() ? nullptr : picture;
}

TEST(VFBitmap, ARecordKeepsTheFileAsItWas) {
    const auto picture = makeRef<VFBitmap>(Path("logo.bmp"));
    // A picture known only by name has no pixels to save, yet its record must still read back
    // without failure, or this would dereference null.
    EXPECT_FALSE(readBack(recordOf(*picture))->isLoaded());
    ASSERT_TRUE(load(*picture, bmpFile));
    const std::string record = recordOf(*picture);
    // The inserted 30 00 is 48, the length of header plus palette, and 04 00 00 00 is the length
    // of the pixel data, both with the low byte first.
    EXPECT_TRUE(record.ends_with(bmpFile.substr(0, 14) + test::fromHex("30 00") + bmpFile.substr(14, 48) +
                                 test::fromHex("04 00 00 00 40 00 00 00")));
    EXPECT_EQ(recordOf(*readBack(record)), record);
    // The pixel byte 40 has the bits 01 in front: pixel 0 takes palette entry 0, red, and pixel 1
    // takes entry 1, blue.
    EXPECT_EQ(readBack(record)->getBitmap().pixel({1, 0}), color::blue);
}

TEST(VFBitmap, ACapturedPictureReadsBackDespiteItsBlankFileHeader) {
    const auto picture = makeRef<VFBitmap>();
    ASSERT_TRUE(picture->readBMPFromHBITMAP(platform::Image::fromPixels({1, 1}, std::array{color::green})));
    // The signature is demanded of a file but not of a record, so a captured picture with a blank
    // header survives.
    EXPECT_EQ(readBack(recordOf(*picture))->getBitmap().pixel({0, 0}), color::green);
}

TEST(VFBitmap, TheOldLayoutSaysWhetherNameAndPictureFollow) {
    const std::string pixels = bmpFile.substr(0, 14) + test::fromHex("30 00") + bmpFile.substr(14, 48) +
                               test::fromHex("04 00 00 00 40 00 00 00");
    // Two objects lie back to back. The first has flag 01, length 1, the letter "a" and flag 00
    // for no picture; the second has 00 for no name and 01 before its pixels. Each read must
    // consume exactly its own bytes, or the second starts in the wrong place.
    File file(test::fromHex("01 01 00 61 00  00 01") + pixels);
    const auto named = makeRef<VFBitmap>(), captured = makeRef<VFBitmap>();
    named->read(file);
    captured->read(file);
    ASSERT_FALSE(file.failed());
    EXPECT_EQ(named->fileName, "a");
    EXPECT_EQ(captured->getBitmap().pixel({1, 0}), color::blue);
}

TEST(VFBitmap, DamageIsRefused) {
    const auto picture = makeRef<VFBitmap>();
    // Cuts the file after 0 to 65 of its 66 bytes, so a break inside any of the three pieces must
    // be noticed.
    for (size_t length = 0; length < bmpFile.size(); ++length) EXPECT_FALSE(load(*picture, bmpFile.substr(0, length)));
    EXPECT_FALSE(load(*picture, "XX" + bmpFile.substr(2)));

    ASSERT_TRUE(load(*picture, bmpFile));
    const std::string record = recordOf(*picture);
    // Counted back from the end, the pixels take 4 bytes, their size 4 more, and the 48 header
    // bytes start at 56. The height sits 8 bytes into that header, hence 48.
    constexpr size_t heightFromEnd = 48, bitsSizeFromEnd = 6, infoSizeFromEnd = 57;
    for (const size_t fromEnd : {heightFromEnd, bitsSizeFromEnd, infoSizeFromEnd}) {
        std::string damaged = record;
        // The height becomes 127 rows, which need 508 bytes where 4 exist. The other two changes
        // make a stored size larger than the whole record.
        damaged[record.size() - fromEnd] = 0x7F;
        EXPECT_FALSE(readBack(damaged)) << fromEnd;
    }
}

TEST(VFBitmap, AMovedFileIsLookedForNearbyAndThenAskedFor) {
    test::Ui ui;
    const test::ScratchFolder folder;
    const std::string file = folder.write("logo.bmp", bmpFile);
    const auto moved = makeRef<VFBitmap>(Path::fromStored("C:\\GONE\\LOGO.BMP"));
    // The stored folder does not exist, so the bare name is sought in the given folder, where it
    // matches despite its different case. The name found replaces the stored one.
    EXPECT_TRUE(moved->readBMPFile(nullptr, Path(folder.path())));
    EXPECT_EQ(moved->fileName, Path(file).stored());

    const auto lost = makeRef<VFBitmap>(Path("/gone/other.bmp"));
    // The answer is queued before the call because the dialog opens during it. A file chosen this
    // way supplies the picture but leaves the stored name as it was.
    ui.answerFileDialog(file);
    EXPECT_TRUE(lost->readBMPFile(nullptr, Path(folder.path())));
    EXPECT_EQ(lost->fileName, Path("/gone/other.bmp").stored());
}

TEST(VFBitmap, ShowsTheCroppedPartAtTheZoom) {
    platform::ImageCanvas halves({200, 100});
    halves.fillRectangle({0, 0, 100, 100}, platform::Brush::solid(color::red));
    halves.fillRectangle({100, 0, 200, 100}, platform::Brush::solid(color::blue));
    const auto picture = makeRef<VFBitmap>();
    picture->readBMPFromHBITMAP(halves.image());

    platform::ImageCanvas canvas({100, 100});
    SimpleWindow surface;
    surface.setupDCMode({}, canvas);
    surface.zoom = 0.5;
    // The picture is laid out 1000 by 1000 and shown from 500 across, so only its blue half
    // appears. At half zoom, left 1000 becomes pixel 48, width 500 becomes 24 pixels and height
    // 1000 becomes 48.
    picture->display(surface, 1000, 0, 500, 1000, 500, 0, 1000, 1000);
    EXPECT_EQ(test::inkBounds(canvas.image()), (platform::Rect{48, 0, 72, 48}));
    EXPECT_EQ(canvas.image().pixel({50, 20}), color::blue);
}

}  // namespace
}  // namespace vireo
