/*
 * Follows a field's value from entry through checking, display, undo and reopening. Most tests
 * enter text by field name, which goes through the same steps as an edit, and then compare the
 * text shown with the value stored, as the two are kept separately. Others set values directly to
 * reach the checks or to share one object between fields. Messages and questions are answered or
 * collected through the test's user interface, so an answer must be set before the entry that
 * needs it.
 */
#include "fcore/object/values/number.h"
#include "tests/filler/document/fields/field_bench.h"

namespace vireo {
namespace {

using namespace samples;
using FieldValues = FieldBench;

// The field must have a restriction, since the change is made on it.
Field lenient(Field design) {
    return design.with([](FORMFIELD& field) { field.restriction->allowOverride = true; });
}

TEST_F(FieldValues, EntryIsShownAsItsRestrictionPrintsIt) {
    open(Template("Order").field("Price", money()).field("Any"));
    ASSERT_TRUE(enter("Price", "2500.5"));
    ASSERT_TRUE(enter("Any", "555-1234"));
    EXPECT_TRUE(view->modified);
    // The last field entered is remembered, not the first.
    EXPECT_EQ(lastEditedField, &field("Any"));

    saveAndReopen();
    // The restriction supplies the currency sign, the separator and the second decimal, and aligns
    // the text to the right. All of this must survive the file.
    EXPECT_EQ(shown("Price"), "$2,500.50");
    EXPECT_EQ(area("Price").text->getJustificationAt({}), Justification::right);
    EXPECT_EQ(shown("Any"), "555-1234");
    EXPECT_FALSE(view->modified);
}

TEST_F(FieldValues, RefusedEntryLeavesTheValue) {
    open(Template("Order").field("Qty", integer(10, 99)));
    enter("Qty", "12");
    EXPECT_FALSE(enter("Qty", "7"));
    EXPECT_EQ(ui.takeMessage(), "Number less than 10");
    // Setting a value from code passes the same check as typing does: 100 is over the limit of 99,
    // so the 12 stays.
    field("Qty").VERIFYANDSETVALUE(makeRef<Number>(100));
    EXPECT_EQ(ui.takeMessage(), "Number greater than 99");
    EXPECT_EQ(shown("Qty"), "12");
}

TEST_F(FieldValues, EmptyEntryClearsWithoutBeingChecked) {
    open(Template("Order").field("Qty", integer(10, 99)).field("Paid", yesNo()));
    enter("Qty", "12");
    enter("Paid", "on");
    for (const char* name : {"Qty", "Paid"}) {
        // An empty text would fail as a number from 10 to 99, but it counts as clearing: the entry
        // succeeds and the field has no value afterwards.
        EXPECT_TRUE(enter(name, ""));
        EXPECT_FALSE(field(name).VALUEP());
        EXPECT_EQ(shown(name), "");
    }
}

TEST_F(FieldValues, EntryKeptAgainstTheRestrictionSurvivesReopening) {
    open(Template("Order").field("Due", lenient(date())));
    // The question comes only because the restriction allows an override. No keeps the user in the
    // edit, so enter returns false; Yes accepts the same text.
    ui.answer("No");
    EXPECT_FALSE(enter("Due", "soon"));
    EXPECT_EQ(ui.takeMessage(), "ERROR: not a valid Date/Time  Exit Field Edit Anyway?");
    ui.answer("Yes");
    EXPECT_TRUE(enter("Due", "soon"));

    saveAndReopen();
    EXPECT_EQ(shown("Due"), "soon");
}

TEST_F(FieldValues, UndoRestoresTheValueBeforeTheLastEntry) {
    open(Template("Order").field("Note"));
    enter("Note", "first");
    enter("Note", "second");
    view->undo();
    EXPECT_EQ(shown("Note"), "first");
    // Undo has to restore the value as well as the text on show, or the two would part.
    EXPECT_EQ(Value::printText(field("Note").value.get()), "first");
}

TEST_F(FieldValues, UndoSkipsAFieldThatIsGone) {
    open(Template("Order").field("Note"));
    auto extra = makeOwned<FORMFIELD>(&body(), FIELDTYPE::input, true, 0, 0, 2000, 500, FIELDNAMEPLACEMENT::automatic);
    extra->SETVALUE(makeRef<Number>(1));
    enter("Note", "text");
    // The test owns this field, so resetting the pointer destroys it while the undo history may
    // still refer to it. The undo must pass over it and still clear Note.
    extra.reset();
    view->undo();
    EXPECT_EQ(shown("Note"), "");
}

TEST_F(FieldValues, FieldsThatShareAValueWrapItEachToTheirOwnWidth) {
    open(Template("Order")
             .field("Narrow", anyValue().multiLine().at({0, 0, 900, 2000}))
             .field("Wide", anyValue().multiLine()));
    // One object goes into both fields. If they wrapped it in place, setting the narrow field
    // afterwards would break the lines of the wide one too.
    const auto sentence = makeRef<MultiParagraph>("a sentence of several short words");
    field("Wide").SETVALUE(sentence);
    field("Narrow").SETVALUE(sentence);
    EXPECT_EQ(area("Wide").text->totalLines(), 1);
    EXPECT_GT(area("Narrow").text->totalLines(), 1);

    saveAndReopen();
    EXPECT_GT(area("Narrow").text->totalLines(), 1);
}

TEST_F(FieldValues, FormulasAreListedOnceAndNeverForTheFieldItself) {
    open(Template("Order").field("A").field("B").field("C"));
    // A is skipped because it is the field itself, and the second B adds nothing, which leaves two
    // entries with C ahead of B.
    for (const char* name : {"B", "A", "C", "B"}) field("A").ADDINPUTFORMULA(field(name));
    ASSERT_EQ(field("A").formulaDependents.size(), 2U);
    EXPECT_EQ(field("A").formulaDependents[0].get(), &field("C"));
    EXPECT_EQ(field("A").formulaDependents[1].get(), &field("B"));

    // With false the call only looks; with true it makes the formula, named after the field, and
    // later calls return that same one.
    EXPECT_EQ(field("B").GETFORMULA(false), nullptr);
    EXPECT_EQ(field("B").GETFORMULA(true)->name, "FORMULAB");
    EXPECT_EQ(field("B").GETFORMULA(true), field("B").GETFORMULA(false));
}

TEST_F(FieldValues, HelpShowsItsTextOrBeeps) {
    open(Template("Order").field("A", anyValue().help("The cost centre")).field("B"));
    HANDLEUSERDOCUMENTATION(area("A"));
    EXPECT_EQ(ui.takeMessage(), "The cost centre");
    // Empties the beep count, so the check below counts only what field B causes.
    ui.takeBeeps();
    HANDLEUSERDOCUMENTATION(area("B"));
    EXPECT_EQ(ui.takeBeeps(), 1);
}

TEST_F(FieldValues, ArrowsWrapAroundTheItemsAndSpaceChooses) {
    open(Template("Order").field("Size", radioButtons({"S", "M", "L"})));
    FORMFIELD& size = field("Size");
    size.EDITVALUE();
    // Left from the first item wraps round to the last, and the space bar then chooses L.
    size.HANDLEITEMSELECTION(platform::Key::left);
    size.HANDLESPACE();
    EXPECT_EQ(Value::printText(size.value.get()), "L");
    // Down from the last item wraps to the first but chooses nothing. Editing again therefore
    // starts from item 2, which is still the value.
    size.HANDLEITEMSELECTION(platform::Key::down);
    EXPECT_EQ(size.currentItem, size.GETSELECTIONITEM(0));
    size.EDITVALUE();
    EXPECT_EQ(size.currentItem, size.GETSELECTIONITEM(2));
}

}  // namespace
}  // namespace vireo
