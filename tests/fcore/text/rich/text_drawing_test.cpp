/*
 * Checks drawn text by looking at the pixels it leaves on an image. Lengths are given in
 * thousandths of an inch and converted to pixels for comparison, with a small tolerance where the
 * shape of a letter decides the edge. A fresh sheet is used wherever the ink of one drawing would
 * hide that of another. Zoom, scrolling and clipping belong to the window or the box, so the text
 * itself is the same throughout.
 */
#include <gtest/gtest.h>

#include "fcore/text/drawing/simple_window.h"
#include "tests/fcore/text/rich/sample_texts.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using platform::Rect;
using test::countPixels;
using test::inkBounds;
using test::typewriterLineHeight;
using test::typewritten;
namespace color = platform::color;

/// Four inches square.
struct Sheet {
    // The window draws on the canvas, which is therefore declared first: it exists before the
    // window and is destroyed after it.
    explicit Sheet(double pixelRatio = 1) : canvas({384, 384}, pixelRatio) { window.setupDCMode({}, canvas); }

    Rect ink() const { return inkBounds(canvas.image()); }

    platform::ImageCanvas canvas;
    SimpleWindow window;
};

// At 96 pixels to the inch, a length of 1000 is 96 pixels.
int pixelOf(Coord length) {
    return makeCoord(length * 0.096);
}

// Between the indents 1400 - 300 - 200 = 900 remain, and "HHHH" takes 400. Centring adds 250 to
// the left indent of 300, and right alignment adds 500. The last line of a fully justified
// paragraph is not stretched, so it starts at 300.
TEST(TextDrawing, CaretHighlightAndClickAgreeWithWhatIsDrawn) {
    const struct {
        Justification justification;
        Coord secondLineLeft;
    } cases[] = {{Justification::left, 300},
                 {Justification::centered, 550},
                 {Justification::right, 800},
                 {Justification::full, 300}};
    for (const auto& expected : cases) {
        Sheet drawn;
        const auto text =
            typewritten("_______ HHHH", expected.justification, {.left = 300, .right = 200, .firstLine = 100});
        text->rewrapAll(drawn.window, 1400);
        // Drawing starts at the second line, which leaves out the underscores, so the ink measured
        // is that of "HHHH".
        const TextBox box = {.window = drawn.window, .x = 1000, .width = 1400, .firstLine = 1};
        const Coord left = expected.secondLineLeft;

        text->drawString(box);
        EXPECT_NEAR(drawn.ink().left, pixelOf(box.x + left), 2);
        EXPECT_NEAR(drawn.ink().right, pixelOf(box.x + left + 400), 2);
        EXPECT_EQ(text->drawXYPosition(box, {3, 1}).x, left + 300);
        // The character at 2 runs from 200 to 300. A click at 260 is past its middle, so the place
        // after it is meant.
        EXPECT_EQ(text->findPositionFromXY(box, left + 260, 10).position, (Cursorpos{3, 1}));

        Sheet selected;
        text->drawSelectedChars({.window = selected.window, .x = 1000, .width = 1400, .firstLine = 1}, {1, 1}, {3, 1});
        // The highlight is checked exactly because it is a plain rectangle: two characters wide
        // and 194 high, which is 19 pixels.
        EXPECT_EQ(selected.ink(), (Rect{pixelOf(box.x + left + 100), 0, pixelOf(box.x + left + 300), 19}));
    }
}

// The box is 488 high, so a third line ending at 582 does not fit, and drawing reports that by
// returning false. The text was not wrapped, so its first line of 800 is cut at 500.
TEST(TextDrawing, OnlyWhatFitsIntoTheBoxIsDrawn) {
    Sheet sheet;
    const auto text = typewritten("HHHHHHHH\nH\nH");
    const TextBox box = {.window = sheet.window, .width = 500, .height = 2 * typewriterLineHeight + 100};
    EXPECT_FALSE(text->drawString(box));
    EXPECT_NEAR(sheet.ink().right, pixelOf(500), 2);
    EXPECT_LT(sheet.ink().bottom, pixelOf(2 * typewriterLineHeight));
    EXPECT_EQ(text->maxLineDisplayed(box), 1);
    // The last line counts without its leading, as 12/72 of an inch or 167.
    EXPECT_EQ(text->drawSize(sheet.window, 0, 500).height, 2 * typewriterLineHeight + 167);
    EXPECT_EQ(text->findPositionFromXY(box, 0, 1000).below, 1000 - 3 * typewriterLineHeight);

    Sheet hidden;
    // Hidden text leaves no ink, yet drawing it still returns true.
    text->visible = false;
    EXPECT_TRUE(text->drawString({.window = hidden.window, .width = 500}));
    EXPECT_EQ(hidden.ink(), Rect{});
}

// Unclipped, the text would run from 750 to 1750, so it has to be cut on both sides.
TEST(TextDrawing, ScrolledTextIsCutAtTheBox) {
    Sheet sheet;
    typewritten("HHHHHHHHHH")->drawString({.window = sheet.window, .x = 1000, .width = 400, .xScroll = 250});
    EXPECT_GE(sheet.ink().left, pixelOf(1000));
    EXPECT_LE(sheet.ink().right, pixelOf(1400));
}

// Rounding the width of each letter to whole pixels would add up over 60 letters, up to 30 pixels
// at half a pixel each. The end of the line must still be within 2.
TEST(TextDrawing, ZoomDoesNotDriftAlongTheLine) {
    for (const float zoom : {0.37F, 1.5F}) {
        Sheet sheet;
        sheet.window.zoom = zoom;
        const auto text = makeRef<MultiParagraph>(std::string(60, 'l'));
        text->drawString({.window = sheet.window, .width = 4000});
        EXPECT_NEAR(sheet.ink().right, pixelOf(text->drawSize(sheet.window, 0, 0).width) * zoom, 2);
    }
}

TEST(TextDrawing, FontsHaveTheirColourAndCanBeReversed) {
    Sheet sheet;
    sheet.window.zoom = 4;
    const auto text = typewritten("HH");
    const TextBox box = {.window = sheet.window, .y = 100, .width = 1000};
    text->setFontParameter(box, setFontColorProc(color::red), {0, 0}, {1, 0});
    text->setFontParameter(box, setFontReverseProc(true), {1, 0}, {2, 0});
    text->drawString(box);

    const platform::Image image = sheet.canvas.image();
    // At zoom 4 a character is 38.4 pixels wide. This rectangle lies inside the second one, clear
    // of the red first letter.
    const Rect second = {40, 45, 76, 100};
    EXPECT_GT(countPixels(image, color::red), 100);
    EXPECT_EQ(countPixels(image, color::red, second), 0);
    EXPECT_GT(countPixels(image, color::white, second), 100);
    EXPECT_GT(countPixels(image, color::black, second), countPixels(image, color::white, second));
}

// Both sheets have two pixels where a plain one has one, so solid black should cover about the
// same area. Enlarging a drawing made at single density would blur its edges and lose solid
// pixels.
TEST(TextDrawing, TextIsSharpAtAPixelRatioOfTwo) {
    Sheet dense(2);
    Sheet zoomed;
    zoomed.window.zoom = 2;
    const auto text = makeRef<MultiParagraph>("Hill");
    for (Sheet* sheet : {&dense, &zoomed}) text->drawString({.window = sheet->window, .width = 1000});
    const int solid = countPixels(zoomed.canvas.image(), color::black);
    EXPECT_GT(solid, 50);
    EXPECT_NEAR(countPixels(dense.canvas.image(), color::black), solid, solid / 4);
}

// Ten characters of 100 reach from 2000 up to 1000, and the change to bold halfway must not alter
// that length. The second line lies to the right of the first.
TEST(TextDrawing, AQuarterTurnRunsUpwardsFromTheCorner) {
    Sheet sheet;
    const auto text = typewritten("HHHHHHHHHH\nHHHHH");
    text->setFontParameter({sheet.window}, setFontBoldProc(true), {5, 0}, {10, 0});
    text->drawRotatedString(sheet.window, 2000, 2000, 18);
    const Rect ink = sheet.ink();
    EXPECT_NEAR(ink.top, pixelOf(1000), 2);
    EXPECT_NEAR(ink.bottom, pixelOf(2000), 2);
    EXPECT_GE(ink.left, pixelOf(2000));
    EXPECT_NEAR(ink.right, pixelOf(2000 + typewriterLineHeight * 5 / 3), 2);
}

// Rules come at 194, 388 and 582. A fourth at 776 would lie beyond the height of 700, although the
// text itself has just one line.
TEST(TextDrawing, RulesGoOnToTheBottomOfTheBox) {
    Sheet sheet;
    typewritten("a")->drawUnderLines({.window = sheet.window, .width = 1000, .height = 700}, false);
    EXPECT_NEAR(sheet.ink().top, pixelOf(typewriterLineHeight), 1);
    EXPECT_NEAR(sheet.ink().bottom, pixelOf(3 * typewriterLineHeight), 1);
}

// The limit is global, so it is reset right after drawing. The pixels from 20 to 40 fall on the
// blanks between the dots, where ordinary drawing would leave nothing dark grey.
TEST(TextDrawing, SmallTextIsGreekedWhenAskedFor) {
    Sheet sheet;
    setGreekTextSizePoints(20);
    typewritten(".    .")->drawString({.window = sheet.window, .width = 1000});
    setGreekTextSizePoints(0);
    EXPECT_GT(countPixels(sheet.canvas.image(), color::darkGray, Rect{20, 0, 40, 12}), 50);
}

}  // namespace
}  // namespace vireo
