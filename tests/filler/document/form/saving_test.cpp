/*
 * Saves filled forms in a scratch folder and reads them back, checking what the file keeps, what
 * is reported and what is left on disk when a step fails. Opening a filled form needs its template
 * again, because the file carries the template only on request. messages.take() hands over the
 * errors reported so far. Where the user is asked something, the answer is set up on a test::Ui
 * before the call, since the dialog opens inside it.
 */
#include <gmock/gmock.h>

#include "fcore/object/core/scoped.h"
#include "fcore/object/values/date_time_value.h"
#include "filler/document/form/comment_page.h"
#include "filler/document/form/page.h"
#include "filler/document/form/section.h"
#include "filler/document/host/status_line.h"
#include "platform/system/files.h"
#include "platform/system/safe_save.h"
#include "tests/filler/document/form/form_folder.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using namespace samples;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Saving = test::FormFolder;

Template order() {
    return Template("Order").field("Qty", integer(10, 99)).field("Note", text());
}

TEST_F(Saving, GrownTableKeepsItsRowsAndItsTotal) {
    const Owned<Form> form =
        newForm(Template("Sum").table("T", {.columns = {{"", integer()}}, .grows = true, .columnTotals = true}));
    enter(*form, "T_A1", "2");
    enter(*form, "T_A2", "3");
    // The total is in row 4, below the two entries and a further row: 2 + 3 = 5. Finding it under
    // the same name after reopening shows that the grown rows came back too.
    EXPECT_EQ(shown(*form, "T_A4"), "5");

    const Owned<Form> reopened = saveAndReopen(*form);
    EXPECT_EQ(shown(*reopened, "T_A2"), "3");
    EXPECT_EQ(shown(*reopened, "T_A4"), "5");
}

TEST_F(Saving, FilledFormKeepsItsOwnHeader) {
    const Owned<Form> form = newForm(order().password("template's").with([](Form& design) {
        // The template has values of its own here, so one that wrongly replaced the form's would
        // show.
        design.uniqueId = {1, 1};
        design.description = "of the template";
        design.revision = 9;
    }));
    form->uniqueId = {7, 8};
    form->description = "of the form";
    form->keywords = "urgent";
    form->revision = 3;
    form->createdDate = 1234;

    const Owned<Form> reopened = saveAndReopen(*form);
    EXPECT_EQ(reopened->uniqueId, (UniqueId{7, 8}));
    EXPECT_EQ(reopened->description, "of the form");
    EXPECT_EQ(reopened->keywords, "urgent");
    EXPECT_EQ(reopened->revision, 3);
    EXPECT_EQ(reopened->createdDate, 1234U);
    EXPECT_EQ(reopened->fileName, path("filled.VFM"));
    // The template's password is not passed on to a form made from it.
    EXPECT_FALSE(reopened->passwordKey);
    EXPECT_EQ(READHEADERFORDESCRIPTION(path("filled.VFM")), "of the form");
}

TEST_F(Saving, FilledFormCannotBringFieldsOfItsOwn) {
    const Owned<Form> form = newForm(Template("Order").field("Qty"));
    // Saving accepts the added copy of a field. It is on reading that such a field makes the whole
    // file be refused.
    form->GETPAGE(1)->GETSECTIONFORNEWGRAPHIC().ADDGRAPHIC(Object::copy(&field(*form, "Qty")));
    ASSERT_TRUE(form->NEWSAVEEXECUTIONFORMNF());
    EXPECT_FALSE(readFilledForm(path("filled.VFM")));
    EXPECT_THAT(messages.take(), ElementsAre("Incorrect Form Format"));
}

TEST_F(Saving, TemplateCannotChooseTheFileThatSaveWrites) {
    const platform::Path victim = write("victim", "precious");
    const Owned<Form> form =
        makeFilledForm(order().with([&](Form& design) { design.fileName = victim; }).write(path("t.VTM")));
    // The file name stored in the template is not taken over, so the first save has to ask for
    // one.
    EXPECT_EQ(form->GETWINDOWTITLE(), "Untitled");

    test::Ui ui;
    form->MODIFY();
    ui.answer("Cancel");
    // Cancelling counts as a failed save: the form stays modified, and the next save asks again.
    EXPECT_FALSE(form->NEWSAVEEXECUTIONFORMNF());
    EXPECT_TRUE(form->modified);

    ui.answerFileDialog(folder.path("mine.VFM"));
    EXPECT_TRUE(form->NEWSAVEEXECUTIONFORMNF());
    EXPECT_EQ(form->GETWINDOWTITLE(), "mine.VFM");
    EXPECT_EQ(_STATUSSTRING, "Saved Form");
    EXPECT_FALSE(form->modified);
    EXPECT_EQ(folder.read("victim"), "precious");
}

TEST_F(Saving, RevisedTemplateLosesNoEntryThatItHasAFieldFor) {
    const Owned<Form> form = newForm(order().page().field("Gone"));
    enter(*form, "Qty", "50");
    enter(*form, "Gone", "value of a dropped field");
    MAKECOMMENTPAGE(*form, form->GETPAGE(1), false).SETVALUE(makeRef<MultiParagraph>("early"));
    // The first comment page went in behind page 1 and pushed the page of Gone to 3, so this one
    // becomes page 4. Once the revised template has dropped the page of Gone, the comments are on
    // pages 2 and 3.
    MAKECOMMENTPAGE(*form, form->GETPAGE(3), false).SETVALUE(makeRef<MultiParagraph>("late"));
    ASSERT_TRUE(form->NEWSAVEEXECUTIONFORMNF());

    Template("Order")
        .field("Qty", integer(1, 9))
        .field("Note")
        .with([](Form& design) { design.templateRevision = 2; })
        .write(path("Order.VTM"));
    const Owned<Form> reopened = openFilled();
    EXPECT_THAT(messages.take(), ElementsAre("Warning - The revisions of this Form and its template differ."));
    // 50 is outside the new range of 1 to 9, yet it is kept: the revised limits do not discard a
    // saved value.
    EXPECT_EQ(shown(*reopened, "Qty"), "50");
    EXPECT_EQ(shown(*reopened, "Field3"), "early");
    EXPECT_EQ(shown(*reopened, "Field4"), "late");
    EXPECT_EQ(field(*reopened, "Field4").GETPAGE()->pageNumber, 3);
}

TEST_F(Saving, MovedTemplateIsFoundAlongTheSearchPathAndCanBeCarried) {
    const Owned<Form> form = newForm(order());
    enter(*form, "Qty", "12");
    ASSERT_TRUE(form->NEWSAVEEXECUTIONFORMNF());
    // The new name differs in letter case too, so the search must not depend on it.
    const platform::Path moved = write("forms/ORDER.vtm", folder.read("Order.VTM"));
    platform::removeFile(path("Order.VTM"));

    EXPECT_FALSE(readFilledForm(path("filled.VFM")));
    form->includeTemplate = true;
    // A form that is to carry its template needs it at save time, so saving fails with the same
    // message as opening.
    EXPECT_FALSE(form->NEWSAVEEXECUTIONFORMNF());
    const std::string missing = "Unable to locate template " + folder.path("Order.VTM") + " for form";
    EXPECT_THAT(messages.take(), ElementsAre(missing, missing));

    _FORMSEARCHPATH = "/nowhere;" + folder.path("forms");
    // The failed save left the first file in place, and that one carries no template. The search
    // goes on past a folder that does not exist.
    EXPECT_FALSE(openFilled()->includeTemplate);
    ASSERT_TRUE(form->NEWSAVEEXECUTIONFORMNF());
    platform::removeFile(moved);

    // No template file is left now, so both openings have to use the carried template, which is
    // unpacked to a temporary file.
    Owned<Form> carrying = saveAndReopen(*openFilled());
    EXPECT_EQ(shown(*carrying, "Qty"), "12");
    // The path is copied, because the form deletes the temporary file when it is destroyed.
    const platform::Path extracted = carrying->tempTemplateFile.path();
    EXPECT_TRUE(platform::exists(extracted));
    carrying.reset();
    EXPECT_FALSE(platform::exists(extracted));
}

TEST_F(Saving, DamagedTemplateOfAFilledFormIsNamed) {
    ASSERT_TRUE(newForm(order())->NEWSAVEEXECUTIONFORMNF());
    write("Order.VTM", folder.read("filled.VFM"));
    EXPECT_FALSE(readFilledForm(path("filled.VFM")));
    // The format error does not say which file is meant, so a second message names the template.
    EXPECT_THAT(messages.take(), ElementsAre("Incorrect Form Format", HasSubstr("Order.VTM")));
}

TEST_F(Saving, FailedWriteLeavesTheOldFileAndTheFormModified) {
    const Owned<Form> form = newForm(order());
    write("filled.VFM", "old");
    form->MODIFY();
    SETSTATUSSTRING("");
    // The sync call fails until the end of the test, so this also covers the save under another
    // name below.
    const Scoped fullDisk(platform::SafeSave::calls.sync, [](int) { return -1; });

    EXPECT_FALSE(form->NEWSAVEEXECUTIONFORMNF());
    EXPECT_THAT(messages.take(), ElementsAre("Unsuccessful File Write (Probably ran out of disk space)"));
    EXPECT_TRUE(form->modified);
    EXPECT_EQ(_STATUSSTRING, "");
    EXPECT_EQ(folder.read("filled.VFM"), "old");

    test::Ui ui;
    ui.answerFileDialog(folder.path("other.VFM"));
    EXPECT_FALSE(form->NEWSAVEEXECUTIONFORMASNF());
    EXPECT_THAT(messages.take(), testing::SizeIs(1));
    // The form takes on a new name only when the save under it succeeds.
    EXPECT_EQ(form->fileName, path("filled.VFM"));
    // Neither other.VFM nor a partly written temporary file remains.
    EXPECT_THAT(folder.names(), ElementsAre("Order.VTM", "filled.VFM"));
}

TEST_F(Saving, EmptyRequiredFieldStopsSaveButNotAutosave) {
    const Owned<Form> form = newForm(Template("Order").field("Name", text().required()));
    form->MODIFY();
    EXPECT_FALSE(form->NEWSAVEEXECUTIONFORMNF());
    EXPECT_THAT(messages.take(), ElementsAre("Not all Required Fields are Filled in.  Aborting Close or Save"));
    EXPECT_FALSE(platform::exists(path("filled.VFM")));

    ASSERT_TRUE(form->HANDLEAUTOSAVE());
    const platform::Path autosaved = form->autosaveFile.path();
    // An autosave does not count as a save: modified stays set, and only modifiedSinceAutosave is
    // cleared.
    EXPECT_TRUE(form->modified && !form->modifiedSinceAutosave && readFilledForm(autosaved));
    form->TERMINATEAUTOSAVE();
    EXPECT_FALSE(platform::exists(autosaved));
}

TEST_F(Saving, TemplateMayAskForNoFile) {
    const Owned<Form> form = newForm(order().with([](Form& design) { design.options.saveToFile = false; }));
    form->MODIFY();
    EXPECT_TRUE(form->NEWSAVEEXECUTIONFORMNF());
    EXPECT_FALSE(form->modified);
    EXPECT_FALSE(platform::exists(path("filled.VFM")));
}

TEST_F(Saving, ClosingAsksAboutChanges) {
    const Owned<Form> form = newForm(order());
    EXPECT_EQ(form->QUERYCLOSE(false), Form::Closing::allowed);
    form->MODIFY();
    // With true, even a modified form may close without a question, and the first check in the
    // loop shows that nothing was saved either.
    EXPECT_EQ(form->QUERYCLOSE(true), Form::Closing::allowed);

    test::Ui ui;
    // Yes has to come last, because it writes the file whose absence is checked at the start of
    // each turn. No leaves the form modified, so the next turn asks again.
    const std::pair<const char*, Form::Closing> answers[] = {
        {"Cancel", Form::Closing::refused}, {"No", Form::Closing::discardingChanges}, {"Yes", Form::Closing::allowed}};
    for (const auto& [button, outcome] : answers) {
        EXPECT_FALSE(platform::exists(path("filled.VFM")));
        ui.answer(button);
        EXPECT_EQ(form->QUERYCLOSE(false), outcome);
        EXPECT_EQ(ui.takeMessage(), "Save Form filled.VFM before closing?");
    }
    EXPECT_TRUE(platform::exists(path("filled.VFM")));
}

TEST_F(Saving, PasswordHidesTheValuesAndSurvivesReopening) {
    const Owned<Form> form = newForm(order());
    enter(*form, "Note", "confidential");
    // The checksum of this password is 0.
    form->SETPASSWORD("\xFF\xFF");

    // The second save is made by a form that was itself read from a protected file, so reading
    // must have restored the password.
    const Owned<Form> reopened = saveAndReopen(*saveAndReopen(*form));
    EXPECT_EQ(shown(*reopened, "Note"), "confidential");
    EXPECT_THAT(folder.read("filled.VFM"), Not(HasSubstr("confidential")));
    EXPECT_TRUE(GETPASSWORDP(path("filled.VFM")));
    EXPECT_TRUE(VERIFYPASSWORD(path("filled.VFM"), "\xFF\xFF"));
    EXPECT_FALSE(VERIFYPASSWORD(path("filled.VFM"), "guess"));
    EXPECT_EQ(READHEADERFORDESCRIPTION(path("filled.VFM")), "This file is protected by a password.");

    reopened->SETPASSWORD("");
    ASSERT_TRUE(reopened->NEWSAVEEXECUTIONFORMNF());
    EXPECT_FALSE(GETPASSWORDP(path("filled.VFM")));
}

TEST_F(Saving, ProtectedTemplateOfAnyLengthOpensUnlessItsDigestIsWrong) {
    const auto padded = [](size_t length) {
        return order().password("x").description(std::string(length, 'd')).bytes();
    };
    // Without its one d and the parts outside the data, the file size gives the length of the data
    // around the description. A description of dataLength - overhead characters then makes exactly
    // dataLength bytes. The subtraction is unsigned, so dataLength must not be less than overhead.
    const size_t overhead = padded(1).size() - 1 - 29 - sizeof(FileDigest);
    // With the digest, the data of the middle two reach into the next piece.
    for (const size_t dataLength : {size_t{5000}, cipherPieceSize - 128, cipherPieceSize - 1, cipherPieceSize}) {
        const Owned<Form> form = makeFilledForm(write("t.VTM", padded(dataLength - overhead)));
        ASSERT_TRUE(form) << dataLength;
        EXPECT_TRUE(form->GETFIELD("Note") && !form->passwordKey);
    }

    std::string bytes = padded(1000);
    // The increment alters the last byte whatever its value, and this one byte is enough to have
    // the file refused.
    ++bytes.back();
    EXPECT_FALSE(makeFilledForm(write("t.VTM", bytes)));
    EXPECT_THAT(messages.take(), ElementsAre("Incorrect Form Format"));
}

TEST(ShortFileName, IsCutAndFilledToElevenCharacters) {
    // The folder is dropped, the name is cut to eight capitals and the extension filled to three
    // characters: "EXPENSE-" and "VF ".
    EXPECT_EQ(PARSEFILENAME("forms/expense-report.vf"), "EXPENSE-VF ");
    EXPECT_EQ(PARSEFILENAME("a"), "A          ");
    EXPECT_FALSE(PARSEFILENAME("a;b.vfm"));
}

TEST(UniqueIds, GrowEvenWithinOneSecond) {
    // The frozen clock outlives a test, so it is released again before the checks.
    platform::freezeLocalTime(platform::LocalTime{2053, 3, 7, 14, 5, 9});
    const uint32_t now = GETPACKEDDATE();
    const UniqueId first = GETFORMUNIQUEID();
    const UniqueId second = GETFORMUNIQUEID();
    platform::freezeLocalTime(std::nullopt);

    // Years count from 1990: 2053 - 1990 = 63, the largest value that the top six bits can hold.
    EXPECT_EQ(now, 63U << 26 | 3 << 22 | 7 << 17 | 14 << 12 | 5 << 6 | 9);
    EXPECT_EQ(GETPACKEDDATEVALUE(now)->parts, (DateTimeParts{2053, 3, 7, 14, 5, 9}));
    EXPECT_EQ(first.date, now);
    // While the clock stands still, an id takes the date of the one before plus one, so it can run
    // ahead of the clock.
    EXPECT_EQ(second.date, now + 1);
}

}  // namespace
}  // namespace vireo
