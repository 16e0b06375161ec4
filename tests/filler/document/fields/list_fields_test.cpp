/*
 * Works list and combo boxes through their real controls and checks that the control and the
 * field's value agree where they should. A choice, or text typed and then left, reaches the value;
 * changes made to the entries from code reach only the control. Several tests save and reopen,
 * after which the control has to be filled from the stored value again.
 */
#include "fcore/object/core/scoped.h"
#include "filler/document/host/drawing_state.h"
#include "platform/gui/control.h"
#include "tests/filler/document/fields/field_bench.h"

namespace vireo {
namespace {

using namespace samples;

class ListFields : public FieldBench {
protected:
    // Use this only for fields that have a control, as the pointer is followed without a check.
    platform::Control& control(std::string_view name) const { return *area(name).controlWindow(); }
    // Needs an entry to be selected, since it asks for the text at the selected position.
    std::string chosen(std::string_view name) const { return control(name).itemText(control(name).selection()); }
    std::string valueOf(std::string_view name) const { return Value::printText(field(name).value.get()); }
};

TEST_F(ListFields, SortedListStoresTheEntryThatWasChosen) {
    open(Template("Order")
             .field("List", listBox({"Pear", "12", "Apple"}).sorted())
             .field("Combo", comboBox({"Pear", "Fig", "Apple"}).sorted()));
    // Sorting moves the entries: Apple is third in the combo box's design but comes first on show.
    // A choice stored by its position in the wrong order would bring back another entry.
    ui.choose(control("List"), "12");
    ui.choose(control("Combo"), "Apple");
    EXPECT_EQ(valueOf("List"), "12");
    EXPECT_EQ(valueOf("Combo"), "Apple");

    saveAndReopen();
    EXPECT_EQ(chosen("List"), "12");
    EXPECT_EQ(chosen("Combo"), "Apple");
}

TEST_F(ListFields, UndoOfAChoiceShowsTheOneBefore) {
    open(Template("Order").field("Fruit", listBox({"Pear", "Fig"})));
    ui.choose(control("Fruit"), "Fig");
    view->undo();
    // There was no choice before Fig, so undo must leave the list without a selection and the
    // field without a value.
    EXPECT_EQ(control("Fruit").selection(), platform::Control::noSelection);
    EXPECT_FALSE(field("Fruit").VALUEP());
}

TEST_F(ListFields, TypedTextIsCheckedAndStoredOnLeavingTheComboBox) {
    // Starts from a whole number and then changes its kind, so the limits of 1 to 30 stay in force
    // alongside the two choices.
    Field days = integer(1, 30);
    days.kind = Field::Kind::comboBox;
    days.choices = {"7", "14"};
    open(Template("Order").field("Days", days.editable()));
    // Typing alone stores nothing. Moving the focus to the form's window ends the edit, and
    // settling lets that be dealt with before the test looks.
    const auto typeAndLeave = [&](std::string_view text) {
        control("Days").setFocus();
        ui.fill(control("Days"), text);
        view->window().setFocus();
        ui.settle();
    };

    typeAndLeave("10");
    EXPECT_EQ(valueOf("Days"), "10");
    typeAndLeave("45");
    EXPECT_EQ(ui.takeMessages(), std::vector<std::string>{"Number greater than 30"});

    // The refused 45 never became the value, so the 10 is what was saved.
    saveAndReopen();
    EXPECT_EQ(control("Days").text(), "10");
}

TEST_F(ListFields, DisabledListCannotBeUsed) {
    open(Template("Order").field("Fruit", listBox({"Pear"}).disabled()));
    EXPECT_FALSE(control("Fruit").isEnabled());
    field("Fruit").ENABLE(true);
    EXPECT_TRUE(control("Fruit").isEnabled());
}

TEST_F(ListFields, ScriptsChangeTheEntriesButNotTheValue) {
    open(Template("Order").field("Fruit", listBox({"Pear", "Fig"})).field("Plain"));
    INPUTFIELD& list = area("Fruit");
    // Position 0 puts First at the top, and 99 is past the end, so Last is appended: First, Pear,
    // Fig, Last. Removing 1 takes out Pear and removing 7 does nothing, which leaves three entries
    // with Fig at 1.
    list.ADDLISTBOXITEM(makeRef<MultiParagraph>("First"), 0);
    list.ADDLISTBOXITEM(makeRef<MultiParagraph>("Last"), 99);
    list.REMOVELISTBOXITEM(1);
    list.REMOVELISTBOXITEM(7);
    list.SETLISTBOXINDEX(1);
    EXPECT_EQ(list.GETLISTBOXCOUNT(), 3);
    EXPECT_EQ(chosen("Fruit"), "Fig");
    EXPECT_EQ(list.GETLISTBOXINDEX(), 1);
    EXPECT_EQ(Value::printText(list.GETLISTBOXVALUE(2).get()), "Last");
    // Setting the index moves the selection in the control but does not count as a choice by the
    // user.
    EXPECT_FALSE(field("Fruit").VALUEP());

    list.RESETLISTBOX();
    EXPECT_EQ(control("Fruit").itemCount(), 0);
    // A field without a list ignores the call instead of failing.
    area("Plain").ADDLISTBOXITEM(makeRef<MultiParagraph>("None"), 0);
    EXPECT_EQ(area("Plain").GETLISTBOXCOUNT(), 0);
}

TEST_F(ListFields, ChosenValuePrintsAsTextUnlessTheFieldIsHidden) {
    open(Template("Order").field("Fruit", comboBox({"Pear"}).at({0, 0})));
    const auto values = [&] {
        return drawn([&](SimpleWindow& paper) { field("Fruit").DISPLAYVALUESONLY(paper, 0, 0); });
    };
    // Both pictures are taken before a choice is made, to have something without a value to
    // compare with.
    const platform::Image blank = values();
    const platform::Image background = drawn(field("Fruit"));
    ui.choose(control("Fruit"), "Pear");

    // Sets the global printing flag for the rest of the test and puts the old value back at its
    // end, so later tests are not drawn as print.
    const Scoped printing(_PRINTINGFORM, true);
    EXPECT_FALSE(test::samePixels(values(), blank));
    EXPECT_FALSE(test::samePixels(drawn(field("Fruit")), background));
    field("Fruit").visibility = false;
    // A hidden field prints no value, even though Pear is still chosen.
    EXPECT_TRUE(test::samePixels(values(), blank));
}

}  // namespace
}  // namespace vireo
