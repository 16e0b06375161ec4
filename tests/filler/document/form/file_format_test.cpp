// The bytes of form files: what is written, what is read, and what damage does.

#include <gmock/gmock.h>

#include "filler/document/form/form_globals.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/cursors.h"
#include "filler/document/host/drawing_state.h"
#include "tests/filler/document/form/form_folder.h"
#include "tests/support/hex.h"
#include "tests/support/specimens/every_class.h"
#include "tests/support/specimens/form_bytes.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using namespace test::formBytes;
using test::everyClass;
using test::fromHex;
using testing::ElementsAre;

// Checks the reader and writer byte by byte: images must match what was read, and damaged files
// must be refused or opened without leaving global state behind. The tests pass the opening
// function along, since templates and filled forms are read by different ones.
class FileFormat : public test::FormFolder {
protected:
    Owned<Form> filledWithEverything() const {
        Owned<Form> form = newForm(everyClass());
        test::fillWithEverything(*form);
        return form;
    }

    // These globals are raised while a form is read. A reader that gives up halfway must lower
    // them too, or the next form would be opened in the wrong state.
    static void expectNothingLeftOver() {
        EXPECT_FALSE(_FORMBEINGREAD || _LOADINGFILE || _READINGEXECUTIONFORM || _READINGFORMVALUES ||
                     _INITIALIZEFORMDATA || _DISABLEREPAINTP || _USEOLDPAGESIZESP);
        EXPECT_NE(_MOUSECURSOR, _WAITCURSOR);
    }

    using Open = Owned<Form> (*)(const platform::Path&);

    /// Writes without the safe save, whose thousands of syncs would take minutes.
    Owned<Form> tryOpening(Open open, std::string_view bytes) const { return open(write("damaged", bytes)); }

    void expectEveryCutRefused(Open open, const std::string& bytes) {
        // Tries each length from the empty file to one byte short of the whole. The loop ends at
        // the first failure, as the rest would mostly repeat it.
        for (size_t length = 0; length < bytes.size() && !HasFailure(); ++length) {
            EXPECT_FALSE(tryOpening(open, bytes.substr(0, length))) << length;
            // Taking the messages also empties the log, so each cut has to produce its own.
            EXPECT_THAT(messages.take(), testing::Contains("Incorrect Form Format")) << length;
            expectNothingLeftOver();
        }
    }

    // Takes a copy of the bytes, because they are changed in place.
    void expectEveryInversionSurvived(Open open, std::string bytes) {
        // A damaged face name would ask for a substitute.
        test::Ui ui;
        ui.tolerateDialogs();
        for (size_t at = 0; at < bytes.size() && !HasFailure(); ++at) {
            bytes[at] = static_cast<char>(~bytes[at]);
            const bool opened = tryOpening(open, bytes) != nullptr;
            // The messages are taken before the result is looked at. The other way round, a form
            // that opened with a warning would leave it in the log for the next byte.
            EXPECT_TRUE(!messages.take().empty() || opened) << at;
            expectNothingLeftOver();
            // Inverting twice restores the byte, so exactly one is wrong in each attempt.
            bytes[at] = static_cast<char>(~bytes[at]);
        }
    }
};

TEST_F(FileFormat, TemplateWithEveryClassIsWrittenAsItWasRead) {
    const std::string bytes = everyClass().bytes();
    const Owned<Form> form = GETREGISTEREDDEVELOPMENTFORM(write("all.VTM", bytes));
    ASSERT_TRUE(form);
    // The expected bytes were made before there was a file, so the file name is cleared before the
    // image is compared.
    form->templateFileName = {};
    // Compared as hex, so that a difference can be read in the failure text.
    EXPECT_EQ(test::toHex(*form->fileImage()), test::toHex(bytes));
    EXPECT_TRUE(form->GETMENUITEM("TOOLS"));
}

TEST_F(FileFormat, CopyOfATemplateIsWrittenAsTheTemplateIs) {
    const Owned<Form> form = GETREGISTEREDDEVELOPMENTFORM(everyClass().write(path("all.VTM")));
    const Owned<Form> copy = makeOwned<Form>();
    form->COPYREGISTEREDFORM(*copy);
    // The copy has a creation date of its own, which would make the images differ.
    copy->createdDate = form->createdDate;
    EXPECT_EQ(test::toHex(*copy->fileImage()), test::toHex(*form->fileImage()));
    // The copied field must belong to the copy, not to the form it was copied from.
    EXPECT_EQ(field(*copy, "T_A1").GETFORM(), copy.get());
}

TEST_F(FileFormat, FilledFormIsWrittenAsItWasRead) {
    const Owned<Form> reopened = saveAndReopen(*filledWithEverything());
    // The sample signature does not verify, so reopening reports it. Taking the message here also
    // keeps the fixture from failing at the end.
    EXPECT_THAT(messages.take(), ElementsAre("Failed to Verify\n'The signature is damaged'"));
    const std::string bytes = folder.read("filled.VFM");
    EXPECT_EQ(test::toHex(*reopened->fileImage()), test::toHex(bytes));
    // The name is followed by the version in two bytes, high byte first: 00 0B is 11.
    EXPECT_TRUE(bytes.starts_with("VIREOFORM" + fromHex("00 0B 00 00 00 02")));
    // Eight bytes and three letters make the eleven compared. The length 5 covers the two bytes of
    // the count, 03 00, and the text "All".
    EXPECT_EQ(bytes.substr(19, 11), fromHex("11 02 00 00 00 05 03 00") + "All");
    // The leading count must equal the number of entries listed below, fourteen.
    std::string settings = le16(14);
    for (const char* entry :
         {"iCurrency=0", "iCurrDigits=2", "iNegCurr=0", "iLZero=1", "iTime=0", "iTLZero=1", "sDecimal=.", "sThousand=,",
          "sCurrency=$", "sShortDate=M/d/yy", "sLongDate=dddd, MMMM dd, yyyy", "sTime=:", "s1159=AM", "s2359=PM"})
        settings += counted(entry);
    // Only the presence of the record is checked, not its place in the file.
    EXPECT_NE(bytes.find(large(556, settings)), std::string::npos);
    EXPECT_TRUE(bytes.ends_with(fromHex("26 00 00 00 00 12  00 05 82 06 00  01 05 00 00 00 07 05 00") + "block"));
}

TEST_F(FileFormat, TemplateCutShortIsRefused) {
    expectEveryCutRefused(makeFilledForm, everyClass().bytes());
}

TEST_F(FileFormat, FilledFormCutShortIsRefused) {
    // The temporary form lives until the call returns, so its image can be passed on directly.
    expectEveryCutRefused(readFilledForm, *filledWithEverything()->fileImage());
}

TEST_F(FileFormat, TemplateWithAnyByteInvertedOpensOrSaysWhyNot) {
    expectEveryInversionSurvived(makeFilledForm, everyClass().bytes());
}

TEST_F(FileFormat, FilledFormWithAnyByteInvertedOpensOrSaysWhyNot) {
    // Here the image is copied into the parameter, which the loop then alters.
    expectEveryInversionSurvived(readFilledForm, *filledWithEverything()->fileImage());
}

// The files below are put together by hand, so that the reader cannot share a mistake with the writer.

TEST_F(FileFormat, ReadsATemplateAssembledByHand) {
    const auto graphic = [](int id, int x, int y) {
        return small(623, le16(id) + le16(0) + fromHex("00 00 00 00 10 00") + coords({x, y}));
    };
    // Put together from the inside out, since each outer record contains the finished bytes of the
    // inner ones: input, field, section, page, form.
    const std::string input =
        large(7, fromHex("00 00 03 00 80 00 00 00") + graphic(3, 10, 20) + small(640, coords({900, 200})));
    // The record with the text "unknown" is one the reader has to step over without a message, or
    // the log would not be empty at the end.
    const std::string field =
        large(6, fromHex("40 10 00 00 80 00 00 00") + graphic(40, 500, 700) + small(640, coords({1000, 300})) +
                     small(1217, fromHex("00 07 00 00 00")) + large(1208, counted("Qty")) + small(1999, "unknown") +
                     large(1211, le16(1) + input));
    const std::string section = large(4, fromHex("00 00 00 00 80 00 00 04") + graphic(1, 0, 0) +
                                             small(656, coords({9000})) + large(659, le16(1) + field));
    const std::string page =
        large(5, small(604, "\x24") + large(602, le16(1) + section) + small(605, coords({29700, 21000})));
    // Announces two pages. The second borrows the first two bytes of the page record and then
    // gives its own short length and a single small record.
    const std::string body =
        fromHex("00 00 00 00 03 45 00 00") + small(516, "\2") + small(514, coords({111, 222})) +
        large(527, le16(2) + page + page.substr(0, 2) + fromHex("00 00 00 04") + small(604, "\x24"));
    // Version 10, one below the version that is written now, so this layout must stay readable.
    const std::string bytes =
        "VIREOFORM" + fromHex("00 0A") + large(0x8100, large(0x8111, counted("Hand"))) + large(3, body);

    const Owned<Form> form = makeFilledForm(write("hand.VTM", bytes));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->name, "Hand");
    EXPECT_EQ(form->measurement, CoordinateSystem::metric);
    EXPECT_TRUE(form->useVerticalLeadingGrid && form->options.spare && form->printOrientation);
    EXPECT_FALSE(form->options.saveToFile);

    // The geometry of the whole form goes to the first page only.
    EXPECT_EQ(form->getRegion(), (Region{0, 0, 111, 222}));
    EXPECT_EQ(form->GETPAGE(1)->pageSize, PageSize::legal);
    EXPECT_TRUE(form->GETPAGE(1)->portrait);
    EXPECT_EQ(form->GETPAGE(2)->pageSize, PageSize::a4);
    EXPECT_FALSE(form->GETPAGE(2)->portrait);

    // Qualified because the local string is also called field. The lower case name shows that the
    // lookup ignores case.
    const FORMFIELD& qty = FormFolder::field(*form, "qty");
    EXPECT_EQ(qty.fieldId, 7);
    EXPECT_TRUE(qty.required && qty.enabled && qty.GETINPUTFIELD());
    // Position 500, 700 and size 1000 by 300 give the far corner 1500, 1000.
    EXPECT_EQ(qty.getRegion(true), (Region{500, 700, 1500, 1000}));
    // One more than the highest object id in the file, which is the 40 of the field.
    EXPECT_EQ(form->nextObjectId(), 41U);
}

/// The part of a version 0.9 record that all graphics share.
std::string oldGraphic(std::string_view flags, int id, int x, int y) {
    // The closing zero is added as a character; as a string literal it would be empty and the byte
    // would be lost.
    return fromHex(flags) + le16(id) + fromHex("80 10 00") + coords({x, y}) + '\0';
}

// In this layout the values of a record follow one another without the numbered records used
// above, so their order is the format. A list is preceded by its count. Dropping or adding a
// single byte shifts everything behind it.
std::string oldTemplate() {
    const std::string input = fromHex("07 00") + oldGraphic("00 20 00 00", 3, 10, 20) + coords({900, 200});
    const std::string field = "\6" + oldGraphic("00 01 00 00", 2, 500, 700) + coords({1000, 300}) +
                              fromHex("40 00  00 07 00 00 00") + counted("Qty") + fromHex("32  00 00 00 00") + le16(1) +
                              input + '\0';
    const std::string section =
        oldGraphic("00 00 00 00", 1, 0, 0) + coords({9000}) + fromHex("00 04 00 00  00 00") + le16(1) + field;
    const std::string page = le16(1) + '\0' + le16(1) + section + le16(0) + le16(0);
    const std::string style =
        fromHex("00 00 28 00 01") + counted("Arial") + counted("Field Value") + fromHex("64 00 00");
    // The last four of the six coordinates are the margins checked below, and the 5 in the run
    // from 1 to 5 is the last line thickness.
    return "VIREOFORM" + fromHex("00 09") + oldAttribute(512, oldAttribute(529, counted("Old"))) +
           fromHex("00  00 00 00 00") + coords({8500, 14000, 100, 200, 300, 400}) + fromHex("01 FE 00") + coords({0}) +
           fromHex("05  00 00 00 00  00 00 00 00") + std::string(64, '\0') + le16(1) + style + le16(0) + le16(1) +
           page + le16(0) + fromHex("00 00  50 01 00 01") + counted("extras") + fromHex("00  00 00 00 00") +
           coords({1, 2, 3, 4, 5}) + fromHex("00 00");
}

TEST_F(FileFormat, ReadsVersionNineAndSavesItInTheCurrentLayout) {
    // The template is written first, because the filled form refers to it by its stored name.
    const std::string templateName = write("old.VTM", oldTemplate()).stored();
    const auto value = [](std::string_view text) { return le16(1) + '\0' + le16(0) + counted(text); };
    // Value 42 belongs to field 7, which the template names Qty. No field has the id 99, so that
    // value is left out without a message. The remark has no field in the template either, but
    // turns up as Field1.
    const std::string filled = "VIREOFORM" + fromHex("00 09") +
                               oldAttribute(512, oldAttribute(530, counted(templateName)) + oldAttribute(538, "\1")) +
                               fromHex("02 00 00") + le16(7) + value("42") + le16(99) + value("dropped") +
                               fromHex("FF FF 02 00 01") + value("remark") + le16(0) + le16(0) + fromHex("00 00") +
                               le16(0);
    write("filled.VFM", filled);

    // Reads the old layout, writes the current one and reads that, so the checks below cover both
    // readers and the writer.
    const Owned<Form> form = saveAndReopen(*openFilled());
    EXPECT_EQ(form->name, "Old");
    EXPECT_EQ(form->GETPAGE(1)->pageSize, PageSize::legal);
    EXPECT_EQ(form->GETPAGE(1)->GETMARGINS(), (Region{100, 200, 300, 400}));
    EXPECT_EQ(form->GETPAGE(1)->sections.front()->sectionName, "Detail");
    EXPECT_EQ(form->GETSTYLE(1), form->GETSTYLE("Field Value"));
    EXPECT_EQ(form->lineThicknesses[4], 5);
    EXPECT_THAT(form->scriptLibraries, ElementsAre("extras"));
    EXPECT_EQ(form->routeStop, 2);
    EXPECT_EQ(shown(*form, "Qty"), "42");
    EXPECT_EQ(shown(*form, "Field1"), "remark");
    // Byte 10 is the low byte of the version, right after the nine letters and the high byte.
    EXPECT_EQ(folder.read("filled.VFM")[10], 11);

    expectEveryCutRefused(makeFilledForm, oldTemplate());
    // The damaged copies get a file name of their own, so the template they refer to stays intact.
    expectEveryCutRefused(readFilledForm, filled);
    expectEveryInversionSurvived(makeFilledForm, oldTemplate());
    expectEveryInversionSurvived(readFilledForm, filled);
}

TEST_F(FileFormat, ReadsTheFirstHeaderAndTheFormScriptsOfEarlyVersions) {
    const std::string header = "\1" + counted("First") + fromHex("00 00 00  09 00 00 00  00 00 00 00  04 00 00");
    const std::string emptyPage = le16(1) + '\0' + le16(0) + le16(0) + le16(0);
    // The old script name is translated on reading: it comes back as OpenFormScript, of the open
    // kind.
    const std::string script = "\x36" + counted("Form Script") + le16(0) + fromHex("00 00 01  00 00");
    const std::string scripts = le16(0) + '\0' + script + '\0' + le16(0) + '\0';
    const std::string bytes = "VIREOFORM" + fromHex("00 01") + header + fromHex("00  00 00 00 00") +
                              coords({8500, 11000, 0, 0, 0, 0}) + fromHex("01 FE 00") + coords({0}) +
                              std::string(1 + 8 + 64, '\0') + le16(0) + le16(0) + le16(1) + emptyPage + le16(0) +
                              scripts + le16(0) + le16(0) + le16(0) + coords({1, 2, 3, 4, 5}) + '\0';

    const Owned<Form> form = makeFilledForm(write("first.VTM", bytes));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->name, "First");
    EXPECT_EQ(form->templateRevision, 4);
    EXPECT_EQ(form->lineThicknesses[4], 5);
    // Stops here when the script is missing, as the next lines index the list.
    ASSERT_EQ(form->scripts.size(), 1U);
    EXPECT_EQ(form->scripts[0]->name, "OpenFormScript");
    EXPECT_EQ(form->scripts[0]->kind, static_cast<int8_t>(FormScript::open));
    expectEveryCutRefused(makeFilledForm, bytes);
}

}  // namespace
}  // namespace vireo
