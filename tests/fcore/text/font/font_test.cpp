/*
 * Checks how a font combines its own settings with those of a style, how both are stored, and how
 * they become measured window fonts. A font refers to its style by number in a file, so reading
 * one back depends on the lookup procedures that the fixture installs. The cache tests need no
 * fixture and compare character widths across coordinate systems.
 */
#include "fcore/text/font/font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fcore/object/file/records.h"
#include "fcore/text/drawing/simple_window.h"
#include "fcore/text/font/font_cache.h"
#include "tests/support/hex.h"
#include "tests/support/message_log.h"

namespace vireo {
namespace {

// The procedures are global and one of them captures this fixture, so the destructor has to clear
// them before the heading goes away. Style number 1 is the heading, and the face "Gone" is
// replaced by Arial. The copy procedure returns the very style it is given, so copied fonts share
// the heading.
class Fonts : public testing::Test {
protected:
    Fonts() {
        heading->setBold();
        heading->number = 1;
        setMemoryDLLSavedVersion(0, 11);
        setFontProcs(
            [this](uint8_t number) { return number == 1 ? heading : nullptr; },
            [](std::string_view face) { return face == "Gone" ? std::optional<std::string>("Arial") : std::nullopt; });
        setFontStyleCopyProc([](FontStyle& style) { return Ref<FontStyle>(&style); });
    }
    ~Fonts() override {
        setFontProcs(nullptr, nullptr);
        setFontStyleCopyProc(nullptr);
    }

    // Gives the contents without the record around them, which is what the byte comparisons need.
    static std::string bodyOf(const Object& object) {
        File file;
        object.newwrite(file, {});
        return test::toHex(file.contents());
    }

    // A second file is made from the bytes of the first, so that reading starts at the beginning.
    template <class T>
    static Owned<T> reread(const T& object) {
        File out;
        newwriteObject(out, &object);
        File in(out.contents());
        return readRecord<T>(in);
    }

    Ref<FontStyle> heading = makeRef<FontStyle>("Heading", "Times New Roman", 14, FontCodes::plain(), 80);
};

// Values equal to those of the style leave no trace, so the font still equals a fresh one. Since
// italic was never set on the font itself, it follows a later change of the heading.
TEST_F(Fonts, StoreOnlyWhatDiffersFromTheirStyle) {
    Font font(heading);
    font.setName("Times New Roman");
    font.setSize(14);
    font.setBold(true);
    font.setWidth(80);
    setFontStyleNormalProc()(font);
    font.setBold(true);
    EXPECT_TRUE(font.Eql(Font(heading)));

    font.setSize(20);
    font.setSpacing(3);
    heading->setItalic(true);
    EXPECT_EQ(font.getSize(), 20);
    EXPECT_EQ(font.getItalic(), FontItalic::italic);

    // Without its style the font falls back to size 10, even though 20 had been set, but it keeps
    // its spacing.
    font.setTextStyle(nullptr);
    EXPECT_EQ(font.getSize(), 10);
    EXPECT_EQ(font.getSpacing(), 3);
}

TEST_F(Fonts, AreWrittenWithItalicBelowWeight) {
    Font font;
    EXPECT_EQ(bodyOf(font), "0C 03 81 00");
    font.setBold(true);
    font.setSize(14);
    font.setSpacing(3);
    font.setColor(255);
    // Colour 255 appears as FF 00 00 00, lowest byte first. The last four bytes are the whole body
    // of an untouched font.
    EXPECT_EQ(bodyOf(font), "08 03 84 18 00 38 0C 0D 03 84 FF 00 00 00 0C 03 81 00");
}

TEST_F(Fonts, KeepNotBoldAndLargeSizesInBothLayouts) {
    Font font(heading);
    font.setBold(false);
    EXPECT_FALSE(reread(font)->getBold());

    // Three fonts are written one after another and must be read in the same order. Null is a
    // valid entry that comes back as null without failing the file.
    File out;
    Font::write(out, &font);
    font.setSize(200);
    Font::write(out, &font);
    Font::write(out, nullptr);
    File in(out.contents());
    EXPECT_FALSE(Font::readCreate(in)->getBold());
    EXPECT_EQ(Font::readCreate(in)->getSize(), 200);
    EXPECT_EQ(Font::readCreate(in), nullptr);
    EXPECT_FALSE(in.failed());

    const Owned<Font> read = reread(font);
    EXPECT_EQ(read->getSize(), 200);
    // The style comes back as the same object, because the stored number 1 is looked up through
    // the fixture's procedure.
    EXPECT_EQ(read->getStyle(), heading.get());
    EXPECT_EQ(read->getWidth(), 100);
    // 200 points are 200/72 of an inch, or 2778 thousandths.
    EXPECT_EQ(read->getWindowFont(SimpleWindow()).font.height, 2778);
}

// Arial is what the fixture's lookup answers for the face "Gone", so finding it shows that both
// readers asked for a replacement. The style is read into the existing heading and overwrites its
// values.
TEST_F(Fonts, OldLayoutsHaveTheirFacesChecked) {
    File font(test::fromHex("01 00 00 00 00 01 04 00 47 6F 6E 65 64 00 00 00"));
    EXPECT_EQ(Font::readCreate(font)->getName(), "Arial");

    File style(test::fromHex("1A 00 30 04 01 04 00 47 6F 6E 65 01 00 53 5A 78 00"));
    heading->readStyle(style);
    EXPECT_EQ(heading->faceName, "Arial");
    EXPECT_EQ(heading->styleName, "S");
    EXPECT_EQ(heading->attributes, (FontAttributes{12, {FontWeight::bold, FontItalic::italic}, 90, 1, 120}));
}

TEST_F(Fonts, StylesComeBackFromAFile) {
    EXPECT_EQ(bodyOf(*makeRef<FontStyle>()), "00 00 00 00 00 00 00 00 A0 02 81 00 A1 02 81 00");
    heading->setLeading(115);
    heading->setSize(255);
    heading->attributes.color = 0x123456;
    heading->extraByte = 7;
    const Ref<FontStyle> read = reread(*heading);
    EXPECT_TRUE(read->Eql(*heading));
    EXPECT_EQ(read->styleName, "Heading");
    EXPECT_EQ(read->extraByte, 7);
    // The heading has number 1, but its copy starts with 0, so two styles do not claim the same
    // number.
    EXPECT_EQ(heading->copyFS()->number, 0);
}

// Copying a font asks the installed procedure for the style. With none installed the copy has a
// null style and a message is given. The first copy must stay silent, as one message is expected
// in all.
TEST_F(Fonts, ACopyWithoutTheApplicationsProcedureLosesItsStyle) {
    test::MessageLog messages;
    EXPECT_EQ(Font(heading).copyFont()->getStyle(), heading.get());
    setFontStyleCopyProc(nullptr);
    EXPECT_EQ(Font(heading).copyFont()->getStyle(), nullptr);
    EXPECT_THAT(messages.take(), testing::ElementsAre("Programming Error"));
}

// A width of 77 thousandths of an inch is about 196 hundredths of a millimetre, and 80 percent of
// it is 61. An unknown face measures like the default one. Equal requests give the same object, so
// the cache does not build a font twice.
TEST(FontCache, ScalesDesignWidthsToEachCoordinateSystem) {
    const auto advance = [](const MasterFont& request) { return createWindowFont(request).widthsOf('a').advance; };
    EXPECT_EQ(advance({}), 77);
    EXPECT_EQ(advance({.system = CoordinateSystem::metric}), 196);
    EXPECT_EQ(advance({.width = 80}), 61);
    EXPECT_EQ(advance({.face = "No Such Face"}), 77);
    EXPECT_EQ(&createWindowFont({}), &createWindowFont({}));
}

// The same font is measured for two surfaces in turn: 0.077 inch is 111 twips at 1440 to the inch,
// then 77 again in thousandths. Emptying the cache must not change what the font gives afterwards.
TEST(FontCache, AFontFollowsTheSurfaceAndOutlivesTheCache) {
    const Font font;
    EXPECT_EQ(font.getWindowFont(SimpleWindow(nullptr, CoordinateSystem::twips)).widthsOf('a').advance, 111);
    EXPECT_EQ(font.getWindowFont(SimpleWindow()).widthsOf('a').advance, 77);
    destroyMasterFonts();
    EXPECT_EQ(font.getWindowFont(SimpleWindow()).widthsOf('a').advance, 77);
}

}  // namespace
}  // namespace vireo
