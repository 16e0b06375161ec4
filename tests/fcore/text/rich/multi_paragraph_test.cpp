/*
 * Checks texts of several paragraphs, each broken into lines for a given width. Wrapping is layout
 * and not content, so many tests wrap a text first and then require that reading, matching or
 * exporting it does not notice. Places are given as a character and a line, with lines counted
 * through the whole text, and edits take a cursor by reference and move it along. With the
 * typewriter font, a width of 350 has room for three characters.
 */
#include "fcore/text/rich/multi_paragraph.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fcore/object/strings/stream.h"
#include "fcore/object/values/number.h"
#include "fcore/object/values/simple_values.h"
#include "fcore/text/drawing/simple_window.h"
#include "tests/fcore/text/rich/sample_texts.h"
#include "tests/support/message_log.h"

namespace vireo {
namespace {

using test::typewritten;
using test::wrapped;
using testing::ElementsAre;

class RichText : public testing::Test {
protected:
    // The window is needed because wrapping measures the characters on it.
    Ref<MultiParagraph> wrappedAt(Coord width, std::string_view characters) {
        auto text = typewritten(characters);
        text->rewrapAll(window, width);
        return text;
    }

    SimpleWindow window;
    test::MessageLog messages;
};

// The same text is wrapped again at each step, so lines have to be joined as well as split. At 750
// the words "aaa bbb" take 700, and the blank after them may stand beyond the edge.
TEST_F(RichText, WrapsNarrowerAndBack) {
    const auto text = typewritten("aaa bbb ccc");
    const std::pair<Coord, std::string_view> steps[] = {
        {750, "aaa bbb |ccc"}, {650, "aaa |bbb |ccc"}, {750, "aaa bbb |ccc"}, {2000, "aaa bbb ccc"}};
    for (const auto& [width, lines] : steps) {
        text->rewrapAll(window, width);
        EXPECT_EQ(wrapped(*text), lines);
        EXPECT_EQ(text->getEntireString(), "aaa bbb ccc");
    }
}

// One blank may hang over the edge, but further blanks open the next line, as in "aaa |  bb". In
// "a bcd" the word is split although a blank precedes it. A width of 0 still puts one character on
// each line, so wrapping comes to an end.
TEST_F(RichText, BreaksAfterBlanksOrElseWithinWords) {
    const struct {
        Coord width;
        std::string_view characters, lines;
    } cases[] = {{350, "a b c", "a b |c"},
                 {350, "a bcd", "a b|cd"},
                 {350, "abcdefgh", "abc|def|gh"},
                 {0, "ab", "a|b"},
                 {700, "aaa bbb ", "aaa bbb "},
                 {450, "aaa   bb", "aaa |  bb"},
                 {550, "aa bb cc\n\ndd", "aa bb |cc\n\ndd"}};
    for (const auto& wanted : cases) EXPECT_EQ(wrapped(*wrappedAt(wanted.width, wanted.characters)), wanted.lines);

    const auto indented = typewritten("aa bb cc dd ee");
    // The first line has 950 - 100 - 400 = 450, too little for "aa bb" at 500. The later lines
    // have 850, enough for "bb cc dd" at 800.
    indented->setParaProperties(window, 950, {}, {}, {.left = 0, .right = 100, .firstLine = 400});
    EXPECT_EQ(wrapped(*indented), "aa |bb cc dd |ee");
}

// A proportional face would show rounding that depends on the zoom. The check for a '|' makes sure
// that the text wraps at all, since otherwise equal results would prove nothing.
TEST_F(RichText, LinesBreakAlikeAtEveryZoom) {
    const std::string_view characters = "Wafers, fjords and illicit quills make a proportional face work for its keep.";
    std::vector<std::string> lines;
    for (const float zoom : {0.5F, 1.0F, 4.0F}) {
        window.zoom = zoom;
        const auto text = makeRef<MultiParagraph>(characters);
        text->rewrapAll(window, 1200);
        lines.push_back(wrapped(*text));
    }
    EXPECT_THAT(lines, testing::Each(testing::AllOf(lines[0], testing::HasSubstr("|"))));
}

// The lines are "aaa ", "bb", an empty one and "c". A paragraph break counts as one place, but a
// wrap counts as none, so {4, 0} and {0, 1} are both offset 4.
TEST_F(RichText, PlacesAndOffsetsCorrespond) {
    const auto text = wrappedAt(450, "aaa bb\n\nc");
    const Cursorpos places[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {0, 3}, {1, 3}};
    for (int offset = 1; offset < std::ssize(places); ++offset) {
        EXPECT_EQ(text->findPositionFromBegin(places[offset]), offset);
        Cursorpos place = places[offset - 1];
        text->incrementCursorpos(place);
        EXPECT_EQ(place, places[offset]);
        text->decrementCursorpos(place);
        EXPECT_EQ(place, places[offset - 1]);
    }
    // Going from an offset to a place prefers the end of a wrapped line to the start of the next.
    // Offset 10 lies one past the end and gives the line after the last.
    EXPECT_EQ(text->findCursorposPositionFromBegin(4), (Cursorpos{4, 0}));
    EXPECT_EQ(text->findCursorposPositionFromBegin(10), (Cursorpos{0, 4}));
    EXPECT_EQ(text->endParagraph({}), (Cursorpos{2, 1}));
    EXPECT_EQ(wrapped(*text->substring(2, 8)), "a |bb\n\n");
}

// At 550 the first line holds just "1234 ", which must not pass for the whole value, and at 350
// the digits of one number are spread over two lines. Blank paragraphs around a number are ignored
// and an empty text counts as 0, but two filled paragraphs are no number.
TEST_F(RichText, ANumberIsReadFromAllLinesOfItsParagraph) {
    EXPECT_FALSE(wrappedAt(550, "1234 Long Road")->parseNumber());
    EXPECT_EQ(wrappedAt(350, "123456")->parseNumber()->value(), 123456);
    EXPECT_EQ(typewritten("\n12\n  ")->parseNumber()->value(), 12);
    EXPECT_EQ(typewritten("")->parseNumber()->value(), 0);
    EXPECT_FALSE(typewritten("1\n2")->parseNumber());
}

// '#' takes a digit, brackets enclose an optional part and may be nested, and ';' makes the next
// sign literal. '&' and '!' raise a letter to upper case in the text itself, while '?' leaves it
// alone. A paragraph break between characters needs no sign in the pattern, but one at the end
// prevents a match.
TEST_F(RichText, IsCheckedAgainstTemplates) {
    const struct {
        std::string_view pattern, characters;
        std::optional<std::string_view> result;
    } cases[] = {{"##[#]", "12", "12"},
                 {"##[#]", "123", "123"},
                 {"##[#]", "12a", {}},
                 {"##[#]", "1", {}},
                 {"&?!", "abc", "AbC"},
                 {";##", "#1", "#1"},
                 {";##", "11", {}},
                 {"x#", "-1", "-1"},
                 {"", "", {}},
                 {"?", "\xE9", {}},
                 {"[#[;]]]?", "1a", "1a"},
                 {"[#[;]]]?", "a", "a"},
                 {"####", "12\n34", "12\n34"},
                 {"##", "12\n", {}},
                 {"#;", "11", {}}};
    // At 250 a line holds two characters, so the longer samples also have to match across a wrap.
    for (const auto& wanted : cases) {
        const auto text = wrappedAt(250, wanted.characters);
        const bool matched = text->matchTemplate(wanted.pattern);
        EXPECT_EQ(matched, wanted.result.has_value()) << wanted.pattern << " " << wanted.characters;
        EXPECT_TRUE(!matched || text->plainText() == wanted.result) << text->plainText();
    }
    // A text that does not fit is no error. Only the patterns with unbalanced brackets below give
    // a message.
    EXPECT_THAT(messages.take(), testing::IsEmpty());

    for (const char* unbalanced : {"#]#", "[?#"}) {
        EXPECT_FALSE(typewritten("12")->matchTemplate(unbalanced));
        EXPECT_THAT(messages.take(), ElementsAre("Mismatched Optional Brackets in Template Pattern"));
    }
}

// Equal and Matches ignore case, while Eql respects it. A piece that spans a wrap, like "g R", is
// not found. "12" is greater than 3 because they are compared as numbers; as text it would come
// first.
TEST_F(RichText, ComparesWithOtherValues) {
    const auto text = typewritten("Long Road");
    EXPECT_TRUE(text->Equal(*makeRef<StringValue>("long road")));
    EXPECT_TRUE(text->Less(*typewritten("long")));
    EXPECT_TRUE(text->Matches(*typewritten("ROAD")));
    EXPECT_FALSE(wrappedAt(550, "Long Road")->Matches(*typewritten("g R")));
    EXPECT_FALSE(Value::Eql(text.get(), typewritten("long Road").get()));
    EXPECT_TRUE(typewritten("12")->Greater(*makeRef<Number>(3)));
}

// For a database, quotes are doubled, a paragraph break becomes a carriage return and line feed,
// and the wrap after "it's" leaves no trace. Coming back, trailing blanks are dropped, and nothing
// but blanks gives an empty plain string in place of a paragraph text.
TEST_F(RichText, GoesToAndComesFromDatabases) {
    Stream stream;
    wrappedAt(450, "it's so\nthere")->printDBInternal(stream, true);
    EXPECT_EQ(stream.getString(), "it''s so\r\nthere");
    EXPECT_EQ(as<StringValue>(makeMPForDatabase("   ").get())->text, "");
    EXPECT_EQ(as<MultiParagraph>(makeMPForDatabase("a\nb  ").get())->plainText(), "a\nb");
    EXPECT_EQ(typewritten(" \n  a\nb \n\n")->removeExtraSpacing()->plainText(), "a\nb");
}

// 32764 characters are the most that fit. One more gives an empty string and a message, not a
// shortened text.
TEST_F(RichText, ATextTooLargeForAStringGivesAMessage) {
    EXPECT_EQ(typewritten(std::string(32764, 'x'))->getEntireString().size(), 32764U);
    EXPECT_EQ(typewritten(std::string(32765, 'x'))->getEntireString(), "");
    EXPECT_THAT(messages.take(), ElementsAre("String too large for processing"));
}

TEST_F(RichText, TakesTheFormattingOfAModel) {
    const auto model = typewritten("abcd", Justification::right);
    // Characters 2 and 3 become bold, so the range from 1 to 3 mixes plain and bold but has one
    // size.
    model->setFontParameter({window}, setFontBoldProc(true), {2, 0}, {4, 0});
    EXPECT_FALSE(model->getFontEqual({1, 0}, {3, 0}).bold);
    EXPECT_TRUE(model->getFontEqual({1, 0}, {3, 0}).size);

    const auto text = makeRef<MultiParagraph>("123\n45");
    text->setFontInformation(*model, true);
    // The third character of "123" is bold, like the third of the model.
    EXPECT_EQ(test::looks(*text), "..b\n..");
    EXPECT_EQ(text->getJustificationAt({}), Justification::right);
    EXPECT_EQ(text->getFontAt(true, {0, 1})->getName(), "Courier New");
    EXPECT_EQ(model->concatenate(*text)->plainText(), "abcd123\n45");
}

TEST_F(RichText, EditsKeepTheCursorAtItsCharacter) {
    const TextBox box = {.window = window, .width = 750};
    const auto text = wrappedAt(box.width, "aaa bbb");
    // At 750 "aaa bbb" takes 700 and is one line, so the cursor starts at {7, 0}. The added letter
    // makes 800 and the word wraps, taking the cursor along to {4, 1}.
    Cursorpos cursor = text->endString();
    text->insertChar(box, cursor, 'b', {});
    EXPECT_EQ(wrapped(*text), "aaa |bbbb");
    EXPECT_EQ(cursor, (Cursorpos{4, 1}));

    // Rubbing out at the start of the second line removes the blank that ends the first, and the
    // joined 700 fit on one line again.
    cursor = {0, 1};
    EXPECT_FALSE(text->ruboutChar(box, cursor, true));
    EXPECT_EQ(wrapped(*text), "aaabbbb");
    // With singleLine the paragraph breaks are dropped, so nothing is inserted here. The next call
    // keeps its break and leaves the cursor after the "y".
    text->insertString(box, cursor, "\n\n", {.singleLine = true});
    text->insertString(box, cursor, "x\ny", {});
    EXPECT_EQ(wrapped(*text), "aaax\nybbbb");
    EXPECT_EQ(cursor, (Cursorpos{1, 1}));

    cursor = {4, 0};
    // At the end of a paragraph the character deleted is the break itself. It is returned as "\n",
    // the paragraphs join and the cursor stays where it was.
    EXPECT_EQ(text->deleteChar(box, cursor, true)->plainText(), "\n");
    EXPECT_EQ(text->plainText(), "aaaxybbbb");
    EXPECT_EQ(cursor, (Cursorpos{4, 0}));
}

}  // namespace
}  // namespace vireo
