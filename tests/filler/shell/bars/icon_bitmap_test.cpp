#include "filler/shell/bars/icon_bitmap.h"

#include <gtest/gtest.h>

#include "tests/support/hex.h"

namespace vireo {
namespace {

using platform::rgb;
using test::fromHex;
namespace color = platform::color;

/// Two by two pixels with the short header: white at the top left, black elsewhere.
const std::string twoColors =
    fromHex("424D 28000000 00000000 20000000  0C000000 0200 0200 0100 0100  000000 FFFFFF  00000000 80000000");

TEST(IconBitmap, TwoColorIconTakesTheLastEntryForAnyOtherColor) {
    IconBitmap icon = IconBitmap::fromFile(twoColors).value();
    EXPECT_EQ(icon.pixel({0, 0}), color::white);
    EXPECT_EQ(icon.pixel({0, 1}), color::black);
    icon.setPixel({1, 1}, rgb(255, 0, 0));
    EXPECT_TRUE(icon.toFile().ends_with(fromHex("40000000 80000000")));
    EXPECT_EQ(icon.colorBar().size(), 2U);
}

TEST(IconBitmap, NewColorTakesABlackEntryThatNoPixelUses) {
    IconBitmap icon;
    icon.setPixel({0, 0}, color::black);
    icon.setPixel({1, 0}, rgb(1, 2, 3));
    const IconBitmap read = IconBitmap::fromFile(icon.toFile()).value();
    EXPECT_EQ(read.colorTable()[2], rgb(1, 2, 3));
    EXPECT_EQ(read.pixel({0, 0}), color::black);
    EXPECT_EQ(read.pixel({1, 0}), rgb(1, 2, 3));
    EXPECT_EQ(read.colorBar()[1], rgb(1, 2, 3));
}

TEST(IconBitmap, DamagedFilesAreRefused) {
    for (size_t size = 0; size < twoColors.size(); ++size)
        EXPECT_FALSE(IconBitmap::fromFile(twoColors.substr(0, size)));
    // The start of the bits, the size of the header, the width, the height and the depth.
    for (const size_t at : {13, 14, 19, 21, 24}) {
        std::string damaged = twoColors;
        damaged[at] = '\xFF';
        EXPECT_FALSE(IconBitmap::fromFile(damaged)) << at;
    }
}

}  // namespace
}  // namespace vireo
