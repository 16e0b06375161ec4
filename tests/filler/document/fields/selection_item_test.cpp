/*
 * Opens small templates named Poll with check boxes or radio buttons, works the items through
 * SELECTBUTTON, the position setters and copying, and reads the outcome back from the field. A
 * test must open a form first, since the lookups of field and item dereference what they find.
 * Choosing an item shows in two places, the ticks of the items and the value of the field, so many
 * checks join both into one string.
 */
#include "filler/document/fields/selection_item.h"

#include "fcore/object/core/scoped.h"
#include "fcore/object/restrictions/number_restrict.h"
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/restrictions/yes_no_restrict.h"
#include "filler/document/fields/form_field.h"
#include "filler/document/fields/text.h"
#include "filler/document/host/object_clipboard.h"
#include "tests/filler/document/graphics/fixture.h"
#include "tests/support/message_log.h"

namespace vireo {
namespace {

using namespace samples;

class SelectionItems : public GraphicsTest {
protected:
    /// Items without values of their own, and without labels unless `labelled`.
    void openItems(std::vector<std::string> labels, bool labelled, std::function<Owned<Restriction>()> restriction) {
        // The restriction comes as a factory because the field owns what it is given; an empty
        // factory leaves the field without one.
        open(Template("Poll").field("Answer", radioButtons(std::move(labels)).with([=](FORMFIELD& made) {
            made.restriction = restriction ? restriction() : nullptr;
            // With its own value gone, an item has to derive one from its label or position.
            for (SELECTIONITEM* each : made.selectionItems()) {
                each->itemValue.reset();
                if (!labelled) each->nameText.reset();
            }
        })));
    }
    FORMFIELD& field() const { return *first<FORMFIELD>(); }
    SELECTIONITEM& item(int position) const { return *field().GETSELECTIONITEM(position); }
    std::string value() const { return field().PRINTVALUE(field().value.get())->getEntireString(); }
    // One character for each item in order, so three boxes with the last one chosen give "..x".
    std::string ticks() const {
        std::string shown;
        for (const SELECTIONITEM* each : field().selectionItems()) shown += each->chosenP ? 'x' : '.';
        return shown;
    }
};

TEST_F(SelectionItems, ChoosingSetsTheFieldAndChoosingAgainClearsIt) {
    open(Template("Poll").field("Size", checkBoxes({"S", "M", "L"})));
    item(0).SELECTBUTTON();
    item(2).SELECTBUTTON();
    // The second choice drops the first, even among check boxes: "..x" for the ticks, then "L" for
    // the value.
    EXPECT_EQ(ticks() + value(), "..xL");
    EXPECT_EQ(field().currentItem, &item(2));
    EXPECT_GT(test::countPixels(ui.grab(view->window()), platform::color::red), 0);

    item(2).SELECTBUTTON();
    EXPECT_EQ(ticks(), "...");
    EXPECT_FALSE(field().VALUEP());
    view->undo();
    EXPECT_EQ(ticks(), "..x");

    ui.settle();
    view->clearSelectedObjects();
    // The undo brought the tick back, yet no red is left, so the red belongs to the selection and
    // not to the tick.
    EXPECT_EQ(test::countPixels(ui.grab(view->window()), platform::color::red), 0);
}

TEST_F(SelectionItems, DerivedValuesKeepTheirTickOnReopening) {
    struct Case {
        bool labelled;
        std::function<Owned<Restriction>()> restriction;
        const char* value;
    };
    // A label serves as the value unless it is missing or the field wants a number; then the
    // position counted from one is used, so the second item gives "2".
    for (const Case& c : {Case{true, nullptr, "Yes"}, Case{false, nullptr, "2"},
                          Case{true, makeOwned<NumberRestrict>, "2"}, Case{true, makeOwned<YesNoRestrict>, "Yes"}}) {
        SCOPED_TRACE(c.value);
        openItems({"No", "Yes"}, c.labelled, c.restriction);
        item(1).SELECTBUTTON();
        EXPECT_EQ(ticks() + value(), std::string(".x") + c.value);
        saveAndReopen();
        EXPECT_EQ(ticks() + value(), std::string(".x") + c.value);
    }
}

TEST_F(SelectionItems, ItemWithoutAnyValueCannotBeChosen) {
    openItems({"A", "B"}, false, makeOwned<DateTimeRestrict>);
    test::MessageLog messages;
    item(0).SELECTBUTTON();
    // Neither a label nor a position can serve as a date, so the click is refused with a message
    // and ticks nothing.
    EXPECT_EQ(messages.take().at(0), "Check Box or Option Button needs a value to select properly.");
    EXPECT_EQ(ticks(), "..");
}

TEST_F(SelectionItems, MarkAndLabelMoveTogether) {
    open(Template("Poll").field("Size", checkBoxes({"Small"})));
    const Region before = item(0).getRelativeRegion(true);
    item(0).SETRELX(before.left + 70);
    item(0).SETRELY(before.top + 30);
    item(0).INCREMENTPOS(5, 5);
    item(0).mark->MOVEOBJECT(10, 20, false, true);
    // The setters reach 70 and 30, INCREMENTPOS adds 5 and 5, and moving the mark alone adds 10
    // and 20: 85 and 55 for the whole item.
    EXPECT_EQ(item(0).getRelativeRegion(true), before.moved(85, 55));

    item(0).SETPLACEMENT(RADIONAMEPLACEMENT::left);
    EXPECT_EQ(item(0).mark->x, item(0).nameText->getRelativeRegion(true).right + 150);
}

TEST_F(SelectionItems, PastedFieldDoesNotOffsetItsItemsTwice) {
    open(Template("Poll").field("Size", checkBoxes({"Small"})));
    item(0).SELECTBUTTON();
    const Scoped deltaX(_COPYDELTAX, 300);
    const Owned<FORMFIELD> copy = Object::copy(&field());
    const SELECTIONITEM& copied = *copy->GETSELECTIONITEM(0);
    // The shift must be 300; if field and item both applied the delta it would be 600.
    EXPECT_EQ(copied.mark->getRegion(true), item(0).mark->getRegion(true).moved(300, 0));
    EXPECT_EQ(copied.nameText->superior, &copied);
    EXPECT_FALSE(copied.chosenP);
}

}  // namespace
}  // namespace vireo
