/*
 * Checks a single line of text whose characters may have different fonts: typing, cutting,
 * restyling and measuring. Each line is built from characters and a parallel string of marks, and
 * after an edit its fonts are turned into marks again for comparison. The first font is kept apart
 * from the runs, so the number of runs is the number of font changes after it. Most widths rest on
 * a typewriter font with characters 100 wide.
 */
#include "fcore/text/rich/font_string.h"

#include <gtest/gtest.h>

#include "fcore/text/drawing/simple_window.h"
#include "tests/fcore/text/rich/sample_texts.h"

namespace vireo {
namespace {

using test::looks;

class Lines : public testing::Test {
protected:
    /// The marks are those of `looks`.
    Owned<FontString> line(std::string_view characters, std::string_view marks = {}) {
        // Fonts are set one character at a time over the half-open range from index to index + 1,
        // and neighbours with equal fonts still end up in one run.
        auto made = makeOwned<FontString>(characters, test::typewriter());
        for (int index = 0; index < std::ssize(marks); ++index) {
            if (marks[index] == 'b') made->setFontParameter(window, setFontBoldProc(true), index, index + 1);
            if (marks[index] == 'i') made->setFontParameter(window, setFontItalicProc(true), index, index + 1);
        }
        return made;
    }

    SimpleWindow window;
};

// Inserting at 3, between plain and bold, gives plain characters, and inserting at the end gives a
// bold one. No new run appears, because the one font change merely moves.
TEST_F(Lines, TypingContinuesTheFontBeforeTheCaret) {
    const auto text = line("abcdef", "...bbb");
    text->insertStringInternal(3, "xy");
    text->insertCharInternal(8, 'z');
    EXPECT_EQ(looks(*text), ".....bbbb");
    EXPECT_EQ(text->getRuns().size(), 1U);
}

// Both choices add up, so the typed text is bold and underlined. At 4 it is also italic, taken
// from the character before, while at 2 it is not, although italic follows. The second character
// typed continues the font of the first.
TEST_F(Lines, AFontChosenAtTheCaretAppliesOnlyToWhatIsTyped) {
    const std::pair<int, std::string_view> cases[] = {{0, "bb..ii"}, {1, ".bb.ii"}, {2, "..bbii"}, {4, "..iiBB"}};
    for (const auto& [index, expected] : cases) {
        const auto text = line("abcd", "..ii");
        text->addNewFont(setFontUnderlineProc(true), index);
        text->addNewFont(setFontBoldProc(true), index);
        EXPECT_EQ(looks(*text), "..ii");
        text->insertCharInternal(index, 'x');
        text->insertCharInternal(index + 1, 'y');
        EXPECT_EQ(looks(*text), expected);
        EXPECT_EQ(text->getFontAt(true, index)->getUnderline(), FontSwitch::on);
    }
}

// Covers empty ranges and the whole line as well. The marks change font four times, so finding
// four runs at the end shows that runs split by the cut are joined again.
TEST_F(Lines, AnyRangeCanBeCutOutAndPutBack) {
    const std::string marks = "b..iib.";
    for (int from = 0; from <= 7; ++from) {
        for (int to = from; to <= 7; ++to) {
            const auto text = line("abcdefg", marks);
            const auto cut = text->deleteSelectionInternal(from, to);
            EXPECT_EQ(looks(*cut), marks.substr(from, to - from));
            EXPECT_EQ(looks(*text), marks.substr(0, from) + marks.substr(to));
            text->insertStringInternal(from, *cut);
            EXPECT_EQ(text->getChars(), "abcdefg");
            EXPECT_EQ(looks(*text), marks);
            EXPECT_EQ(text->getRuns().size(), 4U);
        }
    }
}

// The end is exclusive, so positions 2 to 4 change. The new font replaces the old one entirely,
// which is why the italic there is gone.
TEST_F(Lines, ARangeTakesOneFont) {
    const auto text = line("abcdef", ".ii.ii");
    auto bold = test::typewriter();
    bold->setBold(true);
    text->setFont(window, std::move(bold), 2, 5);
    EXPECT_EQ(looks(*text), ".ibbbi");
}

// Half an inch is added to where the tab starts, and the nearest multiple of 500 is taken. After
// "aa" that is 200 + 500 = 700, so 500, and after "aaa" it is 800, so 1000. In the last case the
// second tab starts at 800 and ends at 1500, and one more character makes 1600.
TEST_F(Lines, TabsGoToTheStopNearestToHalfAnInchFurtherOn) {
    const std::pair<std::string_view, Coord> cases[] = {
        {"\t", 500}, {"aa\t", 500}, {"aaa\t", 1000}, {"\taaa\ta", 1600}};
    for (const auto& [characters, width] : cases) EXPECT_EQ(line(characters)->drawSize(window).width, width);
    EXPECT_EQ(line("aaa\tb")->getTextWidth(window, 3, 4, true).width, 700);
}

// Automatic leading is 120 percent: 10 points give 12/72 of an inch, or 167. A leading of 115
// gives 160. The middle character at 20 points with leading 0 then decides the height, 333 with
// its leading and 278 without.
TEST_F(Lines, AreAsHighAsTheirHighestFont) {
    FontString text("ab ", makeOwned<Font>());
    EXPECT_EQ(text.getLineHeight(window), 167);
    text.setFontParameter(window, setFontLeadingProc(115), 0, lineEnd);
    EXPECT_EQ(text.getLineHeight(window), 160);
    text.setFontParameter(window, setFontLeadingProc(0), 1, 2);
    text.setFontParameter(window, setFontSizeProc(20), 1, 2);
    EXPECT_EQ(text.getLineHeight(window), 333);
    EXPECT_EQ(text.getRealLineHeight(window), 278);
}

// Ten characters need 1000, so 25 are left over: 2 for each and 1 more for the first five.
// Position 5 is therefore at 500 + 15 = 515. The character there is 102 wide, so its middle at 566
// is where a click starts to count as position 6.
TEST_F(Lines, FullJustificationSpreadsTheRoomOverAllCharacters) {
    const auto text = line("abcd abcde");
    const LineBox box = {.width = 1025, .justification = Justification::full};
    EXPECT_EQ(text->findXPosition(window, box, 5), 515);
    EXPECT_EQ(text->findXPosition(window, box, 10), 1025);
    EXPECT_EQ(text->findPositionInternal(window, box, 565), 5);
    EXPECT_EQ(text->findPositionInternal(window, box, 566), 6);
}

}  // namespace
}  // namespace vireo
