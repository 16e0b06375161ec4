/*
 * Checks how texts are stored and read back, byte by byte. Plain bodies are compared in
 * hexadecimal, while whole and damaged ones are read into a text that is then drawn and edited.
 * Besides the compact form, texts stored as a list of paragraphs and an older layout of values
 * have to be understood. Reading reports trouble through the file, so its failed state is asked
 * after the read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fcore/object/core/registry.h"
#include "fcore/object/file/records.h"
#include "fcore/text/drawing/simple_window.h"
#include "tests/fcore/text/rich/sample_texts.h"
#include "tests/support/hex.h"

namespace vireo {
namespace {

using test::fromHex;
using test::toHex;

/// Two paragraphs that no edit would leave behind. The first has a font of an unknown style that says it has
/// overrides and has none, and runs at 0, twice at 1 (once without a font) and past the end. The second has no line.
constexpr std::string_view untidyText =
    "EA 02 00 00 00 48 02 00 F3 0A 00 14 00 F6 FF 02 00 "
    "01 00 00 00 00 00 64 00 00 09 04 00 "
    "00 00 01 18 00 00 00 00 00 00 00 00 01 00 00 00 01 00 02 63 00 01 02 00 00 00 00 00 00 00 00 03 00 61 62 20 "
    "02 00 00 05 00 63 64 20 65 66 00 00 00";

// Reading needs the constructors registered and a saved version set beforehand. The style lookup
// finds nothing, so each style number met in these bytes is unknown. It is global and therefore
// cleared again at the end.
class TextRecords : public testing::Test {
protected:
    TextRecords() {
        registerValueConstructors();
        setMemoryDLLSavedVersion(0, 11);
        setFontProcs([](uint8_t) { return nullptr; }, nullptr);
    }
    ~TextRecords() override { setFontProcs(nullptr, nullptr); }

    static std::string bodyOf(const Object& object) {
        File file;
        object.newwrite(file, {});
        return file.contents();
    }

    /// Null for damage.
    static Ref<MultiParagraph> readBody(const std::string& bytes) {
        File file(bytes);
        auto text = makeRef<MultiParagraph>();
        // The size passed on tells the reader where the body ends, as there is no record around
        // it.
        text->getAllObjectFileAttribs(file, bytes.size());
        return file.failed() ? nullptr : text;
    }

    // Takes a text through drawing, wrapping, hit testing, inserting, restyling and deleting.
    // Paragraphs without a line are filled before the first edit, since a text fresh from a file
    // may have some. If the text is not empty at the end, its last place did not cover all of it.
    static void workWith(MultiParagraph& text) {
        SimpleWindow window;
        const TextBox box = {.window = window, .width = 250};
        text.drawString(box);
        text.rewrapAll(window, box.width);
        text.fillEmptyParagraphs();
        Cursorpos cursor = text.findPositionFromXY(box, 100, 0).position;
        // A copy is inserted because the text changes during the insertion and cannot be its own
        // source.
        text.insertString(box, cursor, *text.copyMP(), {});
        text.setFontParameter(box, setFontBoldProc(true), {}, text.endString());
        cursor = {};
        text.deleteSelection(box, cursor, text.endString(), true);
        EXPECT_TRUE(text.emptyStringP());
    }
};

TEST_F(TextRecords, PlainTextIsOneAttribute) {
    // The body ends with the length 2 in two bytes and then the two letters.
    EXPECT_EQ(toHex(bodyOf(*makeRef<MultiParagraph>("Hi"))),
              "EA 02 00 00 00 0D 01 00 00 01 00 00 00 00 00 02 00 48 69");
}

// Reading and drawing must leave the odd runs and the paragraph without a line as they are,
// because tidying them up would change the file on the next save. A copy has to preserve them too.
TEST_F(TextRecords, WhatWasReadIsWrittenByteForByte) {
    const Ref<MultiParagraph> text = readBody(fromHex(untidyText));
    ASSERT_TRUE(text);
    EXPECT_EQ(test::wrapped(*text), "ab |cd ef\n");
    EXPECT_EQ(text->paragraphs[0]->info, (ParagraphInfo{Justification::full, {10, 20, -10}}));
    SimpleWindow window;
    text->drawString({.window = window, .width = 1000});
    EXPECT_EQ(toHex(bodyOf(*text)), untidyText);
    EXPECT_EQ(toHex(bodyOf(*text->copyMP())), untidyText);
}

// Each shortened body has to be refused. A body with a changed byte may still be accepted, but
// then it has to survive editing. The three patterns flip the lowest bit, the highest bit and all
// bits of a byte.
TEST_F(TextRecords, ADamagedTextIsRefusedOrSafeToEdit) {
    const std::string bytes = fromHex(untidyText);
    for (size_t at = 1; at < bytes.size(); ++at) {
        EXPECT_FALSE(readBody(bytes.substr(0, at))) << at;
        for (const char flip : {'\x01', '\x80', '\xFF'}) {
            std::string damaged = bytes;
            damaged[at] ^= flip;
            if (const auto text = readBody(damaged)) workWith(*text);
        }
    }
}

TEST_F(TextRecords, ParagraphsAreAlsoReadAsRecords) {
    const auto text = test::typewritten("abcd", Justification::left, {1, 2, 3});
    SimpleWindow window;
    text->setFontParameter({window}, setFontBoldProc(true), {1, 0}, {3, 0});
    // The indents 1, 2 and 3 can be seen as 01 00, 02 00 and 03 00.
    EXPECT_THAT(toHex(bodyOf(*text->paragraphs[0])), testing::StartsWith("F1 02 87 F0 01 00 02 00 03 00 F0 02"));

    File file;
    // Builds a body by hand from a list of paragraphs under 744 and a zero under 745, which makes
    // the text invisible.
    writeListAttrib(file, 744, text->paragraphs);
    file.writeNumberAttrib<uint8_t>(745, 0);
    const Ref<MultiParagraph> read = readBody(file.contents());
    ASSERT_TRUE(read);
    EXPECT_EQ(test::looks(*read), ".bb.");
    EXPECT_EQ(read->paragraphs[0]->info, text->paragraphs[0]->info);
    EXPECT_FALSE(read->visible);
}

// This layout is read by its own method and not as attributes. The second character must come out
// bold and the first plain.
TEST_F(TextRecords, OldValuesHaveTheirBaseFontAmongTheRuns) {
    File file(fromHex("01 00 00 02 00 00 00 00 00 01 00 01 18 00 00 00 00 00 00 00 00 02 00 61 62"));
    const auto text = makeRef<MultiParagraph>();
    text->readValues(file);
    EXPECT_FALSE(file.failed());
    EXPECT_EQ(text->plainText(), "ab");
    EXPECT_EQ(test::looks(*text), ".b");
}

// The length of a line is stored in two bytes, which end at 65535. With 70000 characters the file
// is marked as failed, so that no wrong length passes for a good save.
TEST_F(TextRecords, ALineTooLongForItsFieldFailsTheSave) {
    File file;
    makeRef<MultiParagraph>(std::string(70000, 'x'))->newwrite(file, {});
    EXPECT_TRUE(file.failed());
}

}  // namespace
}  // namespace vireo
