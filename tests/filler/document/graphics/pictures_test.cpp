/*
 * Checks placing, pasting, sharing and saving of pictures in a form. Placing goes from a file
 * dialog to a mouse click, while pasting takes the file's bytes directly. The form keeps the
 * pictures in addedBitmaps apart from the graphics that show them, so several graphics can share
 * one.
 */
#include "fcore/text/drawing/vf_bitmap.h"
#include "filler/document/graphics/bitmap_graphic.h"
#include "filler/document/graphics/tools/placing_tools.h"
#include "tests/filler/document/graphics/fixture.h"
#include "tests/support/message_log.h"

namespace vireo {
namespace {

namespace color = platform::color;

class Pictures : public GraphicsTest {
protected:
    void place(std::string_view contents, Coord x) {
        // The answer has to be ready before SETUP_PLACEBITMAP asks for the file.
        ui.answerFileDialog(folder.write("picture.bmp", contents));
        SETUP_PLACEBITMAP();
        PLACEBITMAPMOUSEDOWN(at(x, 500));
    }
    int pixelsOf(Color wanted) { return test::countPixels(ui.grab(view->window()), wanted); }
};

TEST_F(Pictures, PlacedPicturesShowAtTheirSizeAndSurviveSaving) {
    open(
        samples::Template("Logo").picture(platform::Image::decode(bmpFile({4, 4}, color::green)), {4000, 0, 250, 250}));
    place(bmpFile({48, 24}, color::red), 500);
    place(bmpFile({24, 24}, color::blue), 2000);
    // A picture of 24 pixels takes up 250 units, so the click at (2000, 500) gives a box ending at
    // (2250, 750).
    EXPECT_EQ(view->firstSelected()->getRegion(true), (Region{2000, 500, 2250, 750}));
    EXPECT_EQ(_MOUSEMODE, MouseMode::select);

    saveAndReopen();
    EXPECT_EQ(pixelsOf(color::red), 48 * 24);
    EXPECT_EQ(pixelsOf(color::blue), 24 * 24);
    // The green picture has just 4 by 4 pixels but is stretched to its 250-unit box, which shows
    // as 24 by 24. The separate colours let each picture be counted alone.
    EXPECT_EQ(pixelsOf(color::green), 24 * 24);
}

TEST_F(Pictures, FileThatIsNoPicturePlacesNothing) {
    place("not a picture at all", 500);
    EXPECT_TRUE(annotations().graphics.empty());
    EXPECT_FALSE(view->modified);
    EXPECT_EQ(_MOUSEMODE, MouseMode::select);
}

TEST_F(Pictures, SharedPictureLeavesTheFormWithItsLastGraphic) {
    ASSERT_TRUE(PASTEDIB(bmpFile({8, 8}, color::red)));
    BITMAPGRAPHIC& original = *first<BITMAPGRAPHIC>();
    BITMAPGRAPHIC& copy = annotations().ADDGRAPHIC(Object::copy(&original));

    // Undo takes back the paste and with it the original graphic. The copy still uses the picture,
    // so the form must keep it.
    view->undo();
    EXPECT_EQ(form->addedBitmaps.size(), 1u);
    // Holding the removed graphic in cut keeps the reference copy valid for UNDOCUT, which enters
    // the picture in the form again.
    const Owned<GRAPHIC> cut = annotations().REMOVEGRAPHIC(copy);
    EXPECT_TRUE(form->addedBitmaps.empty());
    copy.UNDOCUT();
    EXPECT_EQ(form->GETBITMAP(200), copy.bitmap);
    EXPECT_FALSE(form->GETBITMAP(0));
}

TEST_F(Pictures, FormRefusesMorePicturesThanItsFileCanNumber) {
    const std::string picture = bmpFile({1, 1}, color::red);
    // The limit counts pastes even of identical bytes: 255 succeed and the next one is refused
    // with a message.
    for (int i = 0; i < 255; ++i) ASSERT_TRUE(PASTEDIB(picture));
    test::MessageLog messages;
    EXPECT_FALSE(PASTEDIB(picture));
    EXPECT_EQ(messages.take().at(0), "A form cannot hold more than 255 pictures.");
    saveAndReopen();
    EXPECT_EQ(annotations().graphics.size(), 255u);
}

}  // namespace
}  // namespace vireo
