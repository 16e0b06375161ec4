/*
 * Compares the records that fields write with the bytes and settings expected, and checks what a
 * copy carries and how field names are corrected, refused or generated. The record tests either
 * look for bytes in the hex text of a record or read a record back into a new field. The name
 * tests work on an open form, since a name has to be unique there and may stand for a field's id.
 * FieldRecords and FieldNames are the same fixture under two names, which makes them separate test
 * suites.
 */
#include <gmock/gmock.h>

#include "fcore/object/values/number.h"
#include "filler/document/fields/field_names.h"
#include "tests/filler/document/fields/field_bench.h"
#include "tests/support/hex.h"

namespace vireo {
namespace {

using namespace samples;
using test::fromHex;
using testing::HasSubstr;
using testing::Not;
using FieldRecords = FieldBench;
using FieldNames = FieldBench;

std::string hexOf(const Object& object) {
    return test::toHex(recordOf(object));
}

TEST_F(FieldRecords, EverySettingIsReadBack) {
    open(Template("Order").field("Kind", comboBox({"a", "b"}).sorted().editable().required().byDefault("b").help("?")));
    // Some of these values need room: 70000 does not fit in 16 bits, nor 300 in one byte, so a
    // setting cut short on writing or reading would show.
    FORMFIELD& original = field("Kind");
    original.extraByte = 9;
    original.helpIndex = 70000;
    original.topMargin = 300;
    original.nextFieldId = 4;
    original.title->rotation = 18;
    area("Kind").baseLines = true;

    const auto read = fromRecord<FORMFIELD>(recordOf(original));
    ASSERT_TRUE(read);
    EXPECT_EQ(recordOf(*read), recordOf(original));
    // Equal records cannot reveal a setting that both of them lack, so these three are also looked
    // at in the field that was read.
    EXPECT_TRUE(read->required && read->GETLISTBOX()->sortedList && read->GETLISTBOX()->baseLines);
}

TEST_F(FieldRecords, SpacingAndMarginsTakeTwoBytesOnlyWhenTheyMust) {
    FORMFIELD plain;
    // 127 and 255 are the largest values the short forms hold. One more in each, 128 and 256,
    // makes the record switch to two bytes, low byte first, under another tag. One wide margin
    // widens all four: their data grows from four bytes to eight.
    plain.titleSpacing = 127;
    plain.rightMargin = 255;
    EXPECT_THAT(hexOf(plain), HasSubstr("B4 04 81 7F B6 04 84 00 00 FF 00"));
    plain.titleSpacing = 128;
    plain.rightMargin = 256;
    EXPECT_THAT(hexOf(plain), HasSubstr("B3 04 82 80 00 B5 04 88 00 00 00 00 00 01 00 00"));
}

TEST_F(FieldRecords, OnlyAListWritesItsControl) {
    open(Template("Order").field("List", listBox({"a"}).sorted()).field("Text"));
    // The control's bytes come last in the area's record. A plain text field leaves them out
    // altogether.
    EXPECT_THAT(hexOf(area("List")), testing::EndsWith("B0 02 81 01 B1 02 82 00 80"));
    EXPECT_THAT(hexOf(area("Text")), Not(HasSubstr("B0 02 81")));
}

TEST_F(FieldRecords, TemplateCarriesNoValue) {
    open(Template("Order").field("Note"));
    enter("Note", "secret");
    // The record holds the design only, so a value entered earlier must not travel with it.
    EXPECT_TRUE(fromRecord<FORMFIELD>(recordOf(field("Note")))->GETINPUTFIELD()->text->emptyStringP());
}

TEST_F(FieldRecords, OldLayoutIsRead) {
    const std::string graphic = "05 00  80  00 00  00 00 0A 00 00 14  00  00 03 E8 00 00 C8";
    // With 9 as its second argument fromRecord takes these bytes as the old layout. The checks
    // below cover flags that must come out clear, such as lookUpOnEdit, as well as those that are
    // set.
    const auto read = fromRecord<FORMFIELD>(fromHex("06  00 C1 00 00" + graphic +
                                                    "60 11  07 03 00 04 00  03 00 51 74 79  2C 01  01 02 03 04"
                                                    "01 00  07 02 00 20 00 00" +
                                                    graphic + "01 02 00 48 69  01 50 00 00"),
                                            9);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "Qty");
    EXPECT_EQ(read->fieldId, 3);
    EXPECT_EQ(read->nextFieldId, 4);
    EXPECT_EQ(read->namePlacement, FIELDNAMEPLACEMENT::aboveCentre);
    EXPECT_TRUE(read->required && read->enabled && !read->lookUpOnEdit);
    EXPECT_EQ(read->titleSpacing, 300);
    EXPECT_EQ(read->bottomMargin, 4);
    EXPECT_EQ(read->helpText, "Hi");
    EXPECT_TRUE(read->sourceValues);
    // An assertion rather than an expectation, because the next line would follow a null pointer
    // if the field had no list box.
    ASSERT_TRUE(read->GETLISTBOX());
    EXPECT_TRUE(read->GETLISTBOX()->singleLine && !read->GETLISTBOX()->wrapText);
}

TEST_F(FieldRecords, CopyHasANewIdAndNeitherNameNorValue) {
    open(Template("Order").field("Qty", integer()));
    field("Qty").SETVALUE(makeRef<Number>(4));
    const auto copy = Object::copy(&field("Qty"));
    // The original has id 1. The copy gets the next one and, having no name, is called after it.
    // Its restriction comes along, and its input field must point to the copy and not to the
    // original.
    EXPECT_EQ(copy->getScriptName(), "Field2");
    EXPECT_FALSE(copy->VALUEP());
    EXPECT_TRUE(copy->restriction);
    EXPECT_EQ(copy->GETINPUTFIELD()->GETFIELD(), copy.get());
    // A copy made for undo keeps the id, as it has to stand for the same field.
    EXPECT_EQ(field("Qty").COPYOBJECTFORUNDO()->fieldId, 1);
}

TEST_F(FieldNames, ImproperNameIsChangedAndTheTitleFollows) {
    open(Template("Order").field("Qty"));
    ASSERT_TRUE(field("Qty").SETNAME(" 9x"));
    // A name may not start with a blank or a digit, so " 9x" is repaired to F_9x instead of being
    // refused, and SETNAME still succeeds.
    EXPECT_EQ(ui.takeMessage(), "Field  9x is not a valid field name.\nIt has been changed to F_9x");
    // Names are found whatever their case, and the old name no longer finds anything.
    EXPECT_EQ(field("f_9X").GETDISPLAYNAME(), "F_9x");
    EXPECT_EQ(form->GETFIELD("Qty"), nullptr);
}

TEST_F(FieldNames, NameOfAnotherFieldIsRefused) {
    open(Template("Order").field("Qty").field("Price"));
    // The clash is found although the case differs, and a refused name leaves the old one in
    // place.
    EXPECT_FALSE(field("Qty").SETNAME("PRICE"));
    EXPECT_THAT(ui.takeMessage(), HasSubstr("Another field already exists"));
    EXPECT_EQ(field("Qty").name, "Qty");
}

TEST_F(FieldNames, GeneratedNameCarriesTheId) {
    open(Template("Order").field("Qty"));
    FORMFIELD& renamed = field("Qty");
    // Field1 is what a nameless field with id 1 is called anyway, so no name is stored. FIELD12
    // goes further and changes the id to 12.
    renamed.SETNAME("Field1");
    EXPECT_EQ(renamed.name, std::nullopt);
    renamed.SETNAME("FIELD12");
    EXPECT_EQ(form->GETFIELD(uint16_t{12}), &renamed);
    // No number, a negative one and a wrong prefix are turned down. So is 65537, which would wrap
    // round to 1 in a 16-bit id.
    for (const char* name : {"Field", "Field-1", "Field65537", "Feld3"}) EXPECT_FALSE(DECODEFIELDNAME(name)) << name;
}

}  // namespace
}  // namespace vireo
