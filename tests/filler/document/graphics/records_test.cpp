/*
 * Checks the binary records of graphics: current ones are read and written back byte for byte, and
 * older ones are read from hand-made bytes. fromRecord turns bytes into an object, or into nothing
 * if they are damaged, and recordOf turns an object into bytes. Older records pass a version
 * number as well, because the layout depends on it. oneOfEach supplies the objects for the round
 * trip through all the classes listed there.
 */
#include <tuple>

#include "fcore/text/drawing/vf_bitmap.h"
#include "filler/document/fields/selection_item.h"
#include "filler/document/fields/text.h"
#include "filler/document/graphics/action_button.h"
#include "filler/document/graphics/bitmap_graphic.h"
#include "filler/document/graphics/ellipse.h"
#include "filler/document/graphics/guide.h"
#include "filler/document/graphics/line.h"
#include "filler/document/graphics/polygon.h"
#include "filler/document/graphics/popup_note.h"
#include "tests/filler/document/graphics/fixture.h"
#include "tests/support/hex.h"

namespace vireo {
namespace {

using test::fromHex;
using test::toHex;
using GraphicRecords = GraphicsTest;

/// An old record up to where its class goes on: id 12, no colours, visible, thickness 5, at (16, 32).
std::string oldGraphic(std::string_view typeAndFlags, bool withScripts = true) {
    // The last byte depends on the version: the tests leave it off for versions 2 and 7 and keep
    // it for 8 and 9.
    return fromHex(typeAndFlags) + fromHex("0C 00  80  05 00  00 00 10 00 00 20") + fromHex(withScripts ? "00" : "");
}

// A pair of coordinates, 256 and 128. A rectangle takes it as its size, so 16 + 256 = 272 is its
// right edge, whereas a line takes it as its end point and a curve as one of its points.
const std::string oldSize = fromHex("00 01 00 00 00 80");

std::vector<Owned<GRAPHIC>> oneOfEach() {
    std::vector<Owned<GRAPHIC>> all;
    // Returns the graphic under its own class so that more fields can be set. The reference
    // outlasts growth of the vector, since the vector moves the owners and not the graphics.
    const auto add = [&]<class T>(Owned<T> graphic) -> T& {
        return static_cast<T&>(*all.emplace_back(std::move(graphic)));
    };
    add(makeOwned<RECT>(nullptr, 1, 2, 3, 4)).corners = 0x1020;
    add(makeOwned<VFELLIPSE>(nullptr, 1, 2, 3, 4)).frameStyle = FrameStyle::raised;
    add(makeOwned<LINE>(nullptr, 5, 6, 7, 8)).relief = Relief::sunken;
    // The y of 70000 is more than 16 bits can hold, so a record that cut coordinates short would
    // not come back the same.
    add(makeOwned<VFPOLYGON>(nullptr, 5, 6, std::vector<Point>{{0, 0}, {9, 0}, {4, 70000}}));
    add(makeOwned<CURVE>(nullptr, 5, 6, std::vector<Point>{{0, 3}, {9, 0}}));
    add(makeOwned<POPUPNOTE>(nullptr, 1, 2, "Heading")).noteText = "One\r\nTwo";
    add(makeOwned<BITMAPGRAPHIC>(nullptr, nullptr, 1, 2)).cropY = 9;
    GUIDE& guide = add(makeOwned<GUIDE>());
    guide.horizontal = true;
    guide.guideKind = 3;
    ACTIONBUTTON& button = add(makeOwned<ACTIONBUTTON>());
    button.name = "Send";
    button.SETDISPLAYNAME("Send now");
    CHECKBOX& box = add(makeOwned<CHECKBOX>(nullptr, makeRef<MultiParagraph>("Yes"), 1, 2, 3, 4));
    box.checkType = CHECKTYPE::tick;
    box.itemValue = makeRef<MultiParagraph>("Y");
    // A mark is a whole graphic inside the item, so its record is nested in the item's record.
    box.setMark(makeOwned<RECT>(nullptr, 1, 2, 3, 4));
    add(makeOwned<RADIOBUTTON>(nullptr, nullptr, 1, 2, 3, 4)).setMark(makeOwned<VFELLIPSE>(nullptr, 1, 2, 3, 4));
    return all;
}

TEST_F(GraphicRecords, RectangleHasTheBytesOfTheFormat) {
    const std::string bytes = fromHex(
        "08 00 00 00 00 2F  00 00 00 00 C2 00 01 00"
        "6F 02 90  40 9C 00 00  FF 00 00 00  0A 00  00 00 64 01 00 00"
        "6B 02 84  00 FF 00 00   80 02 86  00 01 2C 00 00 C8   82 02 81 05");
    const auto rect = fromRecord<RECT>(bytes);
    ASSERT_TRUE(rect);
    // The script name is the type name followed by the object id, here 40000.
    EXPECT_EQ(rect->GETSCRIPTNAME(), "Rectangle40000");
    // The y of 65536 needs more than 16 bits. The right and bottom edges come from the stored
    // size: 100 + 300 = 400 and 65536 + 200 = 65736.
    EXPECT_EQ(rect->getRelativeRegion(true), (Region{100, 65536, 400, 65736}));
    EXPECT_EQ(rect->penColor, platform::color::red);
    EXPECT_EQ(rect->fillColor, platform::color::green);
    EXPECT_EQ(rect->thickness, 10);
    EXPECT_EQ(rect->penStyle, platform::PenStyle::dot);
    EXPECT_EQ(rect->doubleLine, DOUBLETYPE::wide);
    EXPECT_EQ(rect->frameStyle, FrameStyle::sunken);
    EXPECT_EQ(rect->borders, border::top | border::bottom);
    EXPECT_TRUE(rect->visibility);
    // Writing must give the same attributes in the same order. Comparing as hex keeps a failure
    // readable.
    EXPECT_EQ(toHex(recordOf(*rect)), toHex(bytes));
}

TEST_F(GraphicRecords, AttributesThatAreOnlyReadAreUnderstood) {
    const auto line = fromRecord<LINE>(
        fromHex("0A 00 00 00 00 33  00 00 00 00 00 00 01 00  69 02 82 07 00  6A 02 84 01 02 03 00  6C 02 81 09"
                "6D 02 82 14 00  6E 02 86 00 00 01 00 00 02  E7 03 81 FF  58 03 86 00 00 03 00 00 04"));
    ASSERT_TRUE(line);
    // Colour bytes are stored lowest first, so 01 02 03 00 reads as 0x030201. There is no
    // comparison with a newly written record here, as these attributes are checked for reading
    // alone.
    EXPECT_EQ(std::tuple(line->objectId, line->penColor, line->fillColor, line->fillPattern, line->thickness),
              std::tuple(7u, 0x030201u, noColor, 0, 20));
    EXPECT_EQ((Region{line->x, line->y, line->endX, line->endY}), (Region{1, 2, 3, 4}));
    EXPECT_EQ(line->relief, Relief::raised);
    EXPECT_FALSE(line->visibility);
}

TEST_F(GraphicRecords, EveryClassIsWrittenAgainAsItWasRead) {
    for (const Owned<GRAPHIC>& graphic : oneOfEach()) {
        SCOPED_TRACE(graphic->getTypeName());
        const std::string bytes = recordOf(*graphic);
        // Reading as GRAPHIC leaves it to the record to say which class is made. A field lost on
        // the way in then shows as a difference in the second record.
        const auto again = fromRecord<GRAPHIC>(bytes);
        ASSERT_TRUE(again);
        EXPECT_EQ(toHex(recordOf(*again)), toHex(bytes));
    }
}

TEST_F(GraphicRecords, ButtonKeepsItsFlagsAndMakesItsScriptName) {
    ACTIONBUTTON made;
    made.objectId = 12;
    // Without a name the script name falls back to the object id.
    EXPECT_EQ(made.getScriptName(), "Button12");
    made.name = "OK Now";
    std::string bytes = recordOf(made);
    constexpr size_t flagByte = 6;
    // Replaces the flags in a finished record, so the last comparison proves that reading and
    // writing keep them all. The name must be set before recordOf for it to be in those bytes.
    bytes[flagByte] = 0x29;

    const auto button = fromRecord<ACTIONBUTTON>(bytes);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->buttonStyle, ButtonStyle::pictures);
    EXPECT_TRUE(button->enabled && button->savedFlag);
    // The full name puts BUTTON in front and turns the space into an underscore.
    EXPECT_EQ(button->getFullScriptName(0), "BUTTONOK_Now");
    EXPECT_EQ(recordOf(*button), bytes);
}

TEST_F(GraphicRecords, OldShapesAreRead) {
    const auto rect = fromRecord<RECT>(
        fromHex("08 BF 00 00 00  01 00 01 00  01 00 00 00  02 00 00 00  09  A1  05 00  00 00 10 00 00 20  00") +
            oldSize + fromHex("22 11  F6"),
        9);
    ASSERT_TRUE(rect);
    // The id 65537 is beyond 16 bits, and the corner bytes 22 11 give 0x1122, lowest byte first.
    EXPECT_EQ(std::tuple(rect->objectId, rect->penColor, rect->fillColor, rect->corners, rect->borders),
              std::tuple(65537u, 1u, 2u, 0x1122, 6));
    EXPECT_EQ(rect->getRelativeRegion(true), (Region{16, 32, 272, 160}));
    EXPECT_EQ(rect->frameStyle, FrameStyle::sunken);
    EXPECT_EQ(rect->doubleLine, DOUBLETYPE::narrow);

    const auto line = fromRecord<LINE>(oldGraphic("0A 40 00 00 00", false) + oldSize, 7);
    ASSERT_TRUE(line);
    // The end is stored as a position: endX is 256 and not 16 + 256.
    EXPECT_EQ(std::tuple(line->objectId, line->endX, line->relief), std::tuple(12u, 256, Relief::sunken));

    // The point count comes before the points, here one.
    const auto curve = fromRecord<CURVE>(oldGraphic("2D 00 00 00 00") + fromHex("01 00") + oldSize, 9);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->points, (std::vector<Point>{{256, 128}}));

    const auto guide = fromRecord<GUIDE>(oldGraphic("27 00 30 00 00") + fromHex("01"), 9);
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->horizontal);
    EXPECT_FALSE(guide->cutableP());
}

TEST_F(GraphicRecords, OldNotesItemsAndButtonsAreRead) {
    const auto note = fromRecord<POPUPNOTE>(oldGraphic("39 00 00 00 00") + oldSize + fromHex("01 00 41 01 00 42"), 9);
    ASSERT_TRUE(note);
    // Joining the two strings checks both at once, and swapped strings would give BA.
    EXPECT_EQ(note->noteText + note->noteTitle, "AB");

    // The mark is a complete old rectangle record placed inside the box's record.
    const std::string mark = oldGraphic("08 00 00 00 00") + oldSize;
    const auto box =
        fromRecord<CHECKBOX>(oldGraphic("20 00 00 00 00") + oldSize + fromHex("00 00 00") + mark + '\2', 9);
    ASSERT_TRUE(box);
    // As the mark of a check box, the rectangle goes by another type name than a plain one.
    EXPECT_EQ(box->mark->getTypeName(), "CheckBox Rectangle");
    EXPECT_EQ(std::tuple(box->placement, box->checkType),
              std::tuple(RADIONAMEPLACEMENT::left, CHECKTYPE::filledSquare));

    const auto named =
        fromRecord<ACTIONBUTTON>(oldGraphic("21 00 00 00 00") + oldSize + fromHex("01 01 00 41  00  02 00  00 00"), 8);
    ASSERT_TRUE(named);
    EXPECT_EQ(std::tuple(*named->name, named->enabled, named->buttonStyle),
              std::tuple("A", false, ButtonStyle::invisible));

    // A version 2 button comes out enabled, unlike the disabled one above.
    const auto earliest =
        fromRecord<ACTIONBUTTON>(oldGraphic("21 00 00 00 00", false) + oldSize + fromHex("00  00 00  00  00 00"), 2);
    ASSERT_TRUE(earliest);
    EXPECT_TRUE(earliest->enabled);
}

TEST_F(GraphicRecords, MisfitPartsAndMissingPointsAreDamage) {
    CHECKBOX box;
    // setMark takes the note and recordOf writes it, so it is the reading that has to turn down a
    // mark of an unfitting class.
    box.setMark(makeOwned<POPUPNOTE>());
    EXPECT_FALSE(fromRecord<CHECKBOX>(recordOf(box)));

    std::string bytes = recordOf(VFPOLYGON(nullptr, 0, 0, {{1, 1}}));
    // Raises the point count from 1 to 2 while the bytes that follow hold a single point, so
    // reading runs out of data.
    bytes[bytes.size() - 8] = 2;
    EXPECT_FALSE(fromRecord<VFPOLYGON>(bytes));
}

}  // namespace
}  // namespace vireo
