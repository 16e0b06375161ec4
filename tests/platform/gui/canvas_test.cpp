/*
 * Draws on canvases in memory and checks the pixels that come out, by the bounds of the ink, by
 * counting a colour or by comparing whole pictures. Most expected numbers follow from 96 pixels to
 * the inch and from rectangles whose right and bottom edges lie just outside. Font measures and
 * the conversion of pictures to and from bitmaps are checked as well.
 */
#include "platform/gui/canvas.h"

#include <gtest/gtest.h>

#include "tests/support/ui.h"

namespace platform {
namespace {

using test::countPixels;
using test::inkBounds;
using test::samePixels;

TEST(Canvas, AnInchIsAnInchInEveryMappingMode) {
    for (const auto& [mode, inch] :
         {std::pair{MapMode::hiEnglish, 1000}, {MapMode::hiMetric, 2540}, {MapMode::twips, 1440}}) {
        ImageCanvas canvas({200, 200});
        canvas.setMapMode(mode);
        // Logical y grows upwards in these modes, hence the negative values. In hiEnglish the
        // square runs from 500 to 1000, half an inch to one inch, which is pixels 48 to 96.
        canvas.fillRectangle({inch / 2, -inch / 2, inch, -inch}, Brush::solid(color::red));
        EXPECT_EQ(inkBounds(canvas.image()), (Rect{48, 48, 96, 96}));
        // 800 inches give at least 800,000 units, more than 16 bits can hold.
        EXPECT_EQ(canvas.toLogical({96 * 800, 96}), (Point{inch * 800, -inch}));
    }
}

TEST(Canvas, ThinLinesCoverWholePixels) {
    ImageCanvas canvas({20, 20});
    canvas.drawRectangle({2, 2, 12, 10});
    canvas.drawLine({2, 15}, {12, 15});
    EXPECT_EQ(inkBounds(canvas.image()), (Rect{2, 2, 12, 16}));
    // The outline is 10 wide and 8 high: two rows of 10 and two sides of 6 make 32. The line runs
    // from 2 up to but not including 12, which makes 10.
    EXPECT_EQ(countPixels(canvas.image(), color::black), 32 + 10);
}

TEST(Canvas, InvertingTwiceRestoresThePicture) {
    ImageCanvas canvas({60, 60}, 2);
    canvas.drawText({2, 2}, "Under");
    const Image before = canvas.image();
    for (const RasterOp op : {RasterOp::invert, RasterOp::notXor}) {
        canvas.setRasterOp(op);
        // The first pass must change the picture and the second, with the same shapes, must bring
        // it back. The next operation therefore starts from the original picture again.
        for (const bool restored : {false, true}) {
            canvas.drawEllipse({3, 3, 50, 40});
            canvas.drawLine({0, 0}, {41, 57});
            EXPECT_EQ(samePixels(canvas.image(), before), restored);
        }
    }
}

TEST(Canvas, TextFollowsItsAdvancesAlignmentAndDirection) {
    const auto ink = [](TextAlign align, int escapement, std::vector<int> advances) {
        ImageCanvas canvas({200, 200});
        canvas.setFont({.height = 20, .escapement = escapement});
        canvas.setTextAlign(align);
        canvas.drawText({100, 100}, "HH", advances);
        return inkBounds(canvas.image());
    };
    EXPECT_EQ(ink(TextAlign::baseline, 0, {}).bottom, 100);
    EXPECT_GT(ink(TextAlign::top, 0, {}).top, 100);
    // The ink ends 4 pixels above the point, because bottom alignment leaves room for descenders
    // that an H does not have.
    EXPECT_EQ(ink(TextAlign::bottom, 0, {}).bottom, 96);
    // The first advance of 60 places the second H, whose own width adds about 12. At an escapement
    // of -900 the text runs downwards, so the same sum appears in the bottom edge: 100 + 60 +
    // about 13.
    EXPECT_NEAR(ink(TextAlign::top, 0, {60, 0}).width(), 72, 2);
    EXPECT_NEAR(ink(TextAlign::baseline, -900, {60, 0}).bottom, 173, 2);
}

TEST(Canvas, TextIsSharpAtAPixelRatioOfTwo) {
    const auto word = [](Size size, double ratio, double height) {
        ImageCanvas canvas(size, ratio);
        canvas.setFont({.height = height});
        canvas.setTextAlign(TextAlign::baseline);
        canvas.drawText({0, size.height}, "HILL");
        return canvas.image();
    };
    // Both words cover the same 120 by 40 pixels with letters of the same size. Only fully black
    // pixels count, so a small picture that was merely enlarged would lose many of them to grey
    // edges.
    const int solid = countPixels(word({60, 20}, 2, 14), color::black);
    EXPECT_GT(solid, 100);
    EXPECT_NEAR(solid, countPixels(word({120, 40}, 1, 28), color::black), solid / 10);
}

TEST(Canvas, APicturePlaysAtAnySizeInsideTheClip) {
    PictureCanvas recorder({96, 96}, MapMode::hiEnglish);
    recorder.fillRectangle({0, 0, 500, -500}, Brush::solid(color::blue));
    EXPECT_EQ(inkBounds(recorder.picture().toImage()), (Rect{0, 0, 48, 48}));

    ImageCanvas canvas({100, 100});
    canvas.intersectClip({0, 0, 100, 25});
    canvas.drawPicture({10, 10, 58, 58}, recorder.picture());
    // The picture of 96 pixels is drawn into 48, so the blue square shrinks from 48 to 24 and
    // would span 10 to 34. The clip cuts it off at 25.
    EXPECT_EQ(inkBounds(canvas.image()), (Rect{10, 10, 34, 25}));
}

TEST(Fonts, TheStandardFacesHaveTheirUsualWidths) {
    EXPECT_EQ(measureFace("ARIAL")->glyphs['a'].advance(), 1139);
    EXPECT_EQ(measureFace("Courier New")->glyphs['i'].advance(), 1229);
    EXPECT_LT(measureFace("Times New Roman", FontSpec::normal, true)->glyphs['j'].a, 0);
    EXPECT_EQ(measureFace("No Such Face"), nullptr);
    // An unknown face has no measures of its own, but text in it is still laid out, here with
    // Arial's width: 2 * 1139 = 2278.
    EXPECT_EQ(textWidth({.face = "No Such Face", .height = 2048}, "aa"), 2278);
}

TEST(Dib, KeepsItsPixelsAndRefusesHeadersThatLie) {
    const Color pixels[] = {color::red, color::green, color::blue, color::black, color::white, color::yellow};
    const Image image = Image::fromPixels({3, 2}, pixels);
    const Dib dib = image.toDib();
    EXPECT_TRUE(samePixels(Image::fromDib(dib.info, dib.bits), image));
    EXPECT_TRUE(samePixels(Image::decode(image.toPng()), image));

    // One byte less than the header calls for must be refused.
    EXPECT_FALSE(checkDib(dib.info, std::span(dib.bits).first(dib.bits.size() - 1)));
    // Header size, width, height, a depth that needs a colour table, an odd depth, compression.
    for (const auto& [offset, value] : {std::pair{0, 41}, {7, 0x80}, {9, 1}, {14, 8}, {14, 23}, {16, 1}}) {
        Dib damaged = dib;
        damaged.info[offset] = static_cast<uint8_t>(value);
        EXPECT_FALSE(Image::fromDib(damaged.info, damaged.bits)) << offset;
    }
}

}  // namespace
}  // namespace platform
