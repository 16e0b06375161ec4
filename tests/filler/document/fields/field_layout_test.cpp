/*
 * Checks where a field places its title, input area and items, and how free text is aligned,
 * moved, turned and edited. FieldLayout makes single fields of a chosen height and compares their
 * regions, while Texts puts words on the page and works on them through the view's selection and
 * undo. The commands for justifying and turning act on what is selected, so a test selects its
 * objects first unless it wants the case of no selection.
 */
#include "filler/document/fields/selection_item.h"
#include "filler/document/fields/text_commands.h"
#include "filler/document/host/commands.h"
#include "tests/filler/document/fields/field_bench.h"

namespace vireo {
namespace {

using namespace samples;
using Placement = FIELDNAMEPLACEMENT;

class FieldLayout : public FieldBench {
protected:
    // Left edge and width are fixed at 100 and 3000, so a field with nothing sticking out ends at
    // 3100.
    FORMFIELD& make(bool withTitle, Coord height, Placement placement = Placement::automatic) {
        return annotate<FORMFIELD>(FIELDTYPE::input, withTitle, 100, 100, 3000, height, placement);
    }
};

class Texts : public FieldBench {
protected:
    // Puts the text at a height of 500. A width of 0 leaves it without a width of its own, which
    // changes how centring works.
    TEXT& write(std::string_view words, Coord x, Coord width = 0) {
        return annotate<TEXT>(makeRef<MultiParagraph>(words), x, 500, width, width);
    }
};

TEST_F(FieldLayout, InputAreaTakesWholeLinesFromTheBottom) {
    // The line height is measured on a first field rather than written down, so the checks hold
    // whatever the font.
    const Coord line = make(false, 500).GETINPUTFIELD()->GETDESIREDHEIGHT(true);
    const INPUTFIELD& tall = *make(false, 3 * line + 20).GETINPUTFIELD();
    EXPECT_FALSE(tall.singleLine);
    // The area holds three whole lines and is flush with the bottom, so the odd 20 is left over at
    // the top. Likewise the field below, one line and 50 high, starts at 50 and becomes
    // single-line.
    EXPECT_EQ(tall.getRelativeRegion(true), (Region{0, 20, 3000, 3 * line + 20}));
    const INPUTFIELD& low = *make(false, line + 50).GETINPUTFIELD();
    EXPECT_TRUE(low.singleLine);
    EXPECT_EQ(low.getRelativeRegion(true), (Region{0, 50, 3000, line + 50}));
}

TEST_F(FieldLayout, TitleGoesAboveWhenThereIsRoomAndElseBeside) {
    const FORMFIELD& tall = make(true, 1000);
    EXPECT_GE(tall.GETINPUTFIELD()->y, tall.title->getRelativeRegion(true).bottom);
    const FORMFIELD& low = make(true, 220);
    EXPECT_EQ(low.GETINPUTFIELD()->x, low.title->getRelativeRegion(true).right + low.titleSpacing);
    const Region centred = make(true, 1000, Placement::aboveCentre).title->getRelativeRegion(true);
    // Equal gaps on both sides mean the title is centred; the tolerance of 2 allows for rounding.
    EXPECT_NEAR(centred.left, 3000 - centred.right, 2);
}

TEST_F(FieldLayout, RegionTakesInWhatSticksOut) {
    FORMFIELD& made = make(true, 500);
    // Without a border the region is just position and size, so the numbers come out exactly: 100
    // + 3000 = 3100.
    made.thickness = 0;
    EXPECT_EQ(made.getRegion(false).right, 3100);
    made.GETINPUTFIELD()->x += 400;
    // The area was moved directly, so the field has to be told to measure itself again. It now
    // reaches 3100 + 400 = 3500, while the region asked for with true stays at 3100.
    made.updateSize(false);
    EXPECT_EQ(made.getRegion(false).right, 3500);
    EXPECT_EQ(made.getRegion(true).right, 3100);
}

TEST_F(FieldLayout, ItemsAreSpreadEvenlyDownTheField) {
    open(Template("Order").field("Size", radioButtons({"S", "M", "L"}).inARow()));
    FORMFIELD& size = field("Size");
    // The design asks for a row, but after autoSize and the new height the items stand one below
    // the other: same left edge, and equal steps from top to top.
    size.autoSize = true;
    size.SETHEIGHT(2000);
    const auto place = [&](int item) { return size.GETSELECTIONITEM(item)->getRelativeRegion(true); };
    EXPECT_EQ(place(0).left, place(2).left);
    EXPECT_GT(place(1).top, place(0).bottom);
    EXPECT_EQ(place(1).top - place(0).top, place(2).top - place(1).top);
}

TEST_F(Texts, CentredTextWithoutAWidthStaysInTheMiddleOfThePage) {
    TEXT& text = write("Approved", 1000);
    const Region before = text.getRegion(true);
    EXPECT_EQ(before.left, 1000);
    text.SETTEXTJUSTIFY(Justification::centered);
    text.MOVEOBJECT(300, 300, false, true);

    const Region after = text.getRegion(true);
    // Without a width the text is centred on the printable page, so the sideways move has no
    // effect and x keeps its 1000. The downward move does count: 500 + 300 = 800.
    EXPECT_NEAR(after.left, (page().printableWidth() - before.width()) / 2, 2);
    EXPECT_EQ(after.top, 800);
    EXPECT_EQ(text.x, 1000);
}

TEST_F(Texts, JustifyingSeveralIsOneUndoStep) {
    TEXT& one = write("One", 0);
    TEXT& two = write("Two", 1000, 800);
    // With nothing selected the command only sets the view's justification for later use, and
    // there is nothing to undo.
    HANDLETEXTJUSTIFY(command::firstJustification + 1);
    EXPECT_EQ(view->justification, Justification::centered);
    EXPECT_FALSE(view->undoStep);

    view->selectObject(true, one);
    view->selectObject(true, two);
    HANDLETEXTJUSTIFY(command::firstJustification + 2);
    EXPECT_EQ(two.text->getJustificationAt({}), Justification::right);
    // A single undo has to reach both texts, the one without a width and the one with 800.
    view->undo();
    EXPECT_TRUE(one.text->allNotJustify() && two.text->allNotJustify());
}

TEST_F(Texts, OnlyFreeTextTurnsAndThenCannotBeEdited) {
    open(Template("Order").field("Note"));
    TEXT& text = write("Draft", 1000);
    const Region upright = text.getRegion(true);
    view->selectObject(true, text);
    view->selectObject(true, area("Note"));
    // The input area is selected as well but must stay upright. The free text's height becomes its
    // former width, as a quarter turn makes it.
    HANDLETEXTROTATION(18);
    EXPECT_EQ(area("Note").rotation, 0);
    EXPECT_EQ(text.getRegion(true).height(), upright.width());
    text.EDITSTRING(0, 0, false, false);
    EXPECT_EQ(ui.takeMessage(), "You Cannot Edit Text while it is Rotated");

    view->undo();
    EXPECT_EQ(text.getRegion(true), upright);
}

TEST_F(Texts, UndoOfAnEditShowsTheOldText) {
    TEXT& text = write("Old", 0);
    // Hidden beforehand, so undo has to bring back the paragraph's visibility as well as its
    // words.
    text.text->visible = false;
    text.FINISHEDIT(makeRef<MultiParagraph>("New"));
    EXPECT_TRUE(text.HANDLEPOSTEDIT(false, false));
    view->undo();
    EXPECT_EQ(text.text->plainText(), "Old");
    EXPECT_TRUE(text.text->visible);
}

}  // namespace
}  // namespace vireo
