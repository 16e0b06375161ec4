/*
 * Checks that a script's name and the SUB or FUNCTION line in its source can be brought into step
 * from either side, and that scripts are stored, read and copied together with the object that
 * owns them. `Button` is a minimal owner that supplies the names.
 */
#include "fcore/object/scripts/script.h"

#include <gtest/gtest.h>

#include "fcore/object/scripts/scriptable_object.h"
#include "fcore/text/rich/multi_paragraph.h"
#include "tests/fcore/object/stored.h"

namespace vireo {
namespace {

using ObjectScripts = test::Stored;

class Button : public ScriptableObject {
public:
    VIREO_OBJECT(500);
    // `std::to_string` takes the `int8_t` as an int, so kind 1 gives "Go_1" and not a character.
    std::optional<std::string> getFullScriptName(int8_t kind) const override { return "Go_" + std::to_string(kind); }
};

TEST_F(ObjectScripts, NameAndSourceFollowEachOther) {
    // The constructor wraps the body in a SUB frame. A body of blanks alone still counts as no
    // script.
    Script script("Click", 1, "", " \t", nullptr);
    EXPECT_EQ(script.text->plainText(), "SUB Click ()\n \t\nEND SUB");
    EXPECT_FALSE(script.nonNullScriptP());

    // Assigning the text leaves `name` as it was until `recalculateScriptName` reads it from the
    // source. The search must pass over the REM line and accept the lower-case keyword and the
    // double space.
    script.text = makeRef<MultiParagraph>("REM sums\nfunction  Total_1 (x)\nEND FUNCTION");
    EXPECT_TRUE(script.nonNullScriptP());
    script.recalculateScriptName();
    EXPECT_EQ(script.name, "Total_1");
    script.setScriptName("Sum");
    // Only the name is replaced; the comment, the spacing and the parameter stay as written.
    EXPECT_EQ(script.text->plainText(), "REM sums\nfunction  Sum (x)\nEND FUNCTION");
}

TEST_F(ObjectScripts, TravelWithTheirObject) {
    Button button;
    EXPECT_EQ(test::toHex(recordOf(button)), "F4 01 00 00 00 00");
    for (const int8_t kind : {2, 1})
        addScriptToScripts(button.scripts, makeOwned<Script>("Old", kind, "", "Beep", &button));

    // Must come before `readBack`, which needs a constructor for this type number to build the
    // object.
    registerConstructor(construct<Button>, Button::classTypeId);
    const auto reread = readBack<Button>(recordOf(button));
    ASSERT_TRUE(reread);
    Button copy = *reread;
    // Renames the scripts of the copy from "Old" to what `getFullScriptName` gives. The last check
    // shows that `reread` keeps its old names, so the two share no script.
    copy.updateScriptNames();

    int8_t kind = 5;
    // `kind` is passed by reference: no script of kind 5 exists, so the call falls back to kind 1
    // and writes that back. The lines below rely on the changed value.
    EXPECT_EQ(copy.getScript(kind)->text->plainText(), "SUB Go_1 ()\nBeep\nEND SUB");
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(copy.getScript(kind)->owner, &copy);
    // Each script must point at the object that holds it, in the copy as well as in the object
    // read.
    EXPECT_EQ(reread->getScript(kind)->owner, reread.get());
    EXPECT_EQ(recordOf(*reread), recordOf(button));
}

}  // namespace
}  // namespace vireo
