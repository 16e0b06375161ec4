/*
 * Checks how the items of a form's tool bar get from a template into a filled form, out of the
 * current and the old file layout, and onto a window. The two file tests first call
 * setMemoryDLLSavedVersion, which decides the layout that is read. The last test needs no form and
 * puts a bar on a bare dialog.
 */
#include "filler/document/form/ribbon.h"

#include "fcore/object/file/records.h"
#include "tests/filler/document/form/form_folder.h"
#include "tests/support/hex.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using namespace samples;
using FormToolBar = test::FormFolder;

constexpr int printCommand = 1006;

// at() throws on an index out of range and the reference cast on an item of another type, so a
// wrong list fails the test instead of being misread.
const RIBBONITEMBITMAP& buttonAt(const RIBBON& bar, size_t index) {
    return dynamic_cast<const RIBBONITEMBITMAP&>(*bar.items.at(index));
}

TEST_F(FormToolBar, TemplateKeepsItsItemsButOnlyAScriptButtonItsFile) {
    const Owned<Form> form = newForm(Template("Order").field("Qty").with([](Form& design) {
        for (const bool fixed : {true, false}) {
            Owned<RIBBONITEMBITMAP> button = makeOwned<RIBBONITEMBITMAP>(printCommand, "Print", 0);
            button->fixedCommand = fixed;
            button->bitmapFileName = "print.bmp";
            design.toolBar.items.push_back(std::move(button));
        }
        design.toolBar.items.push_back(makeOwned<RIBBONITEM>());
    }));
    ASSERT_EQ(form->toolBar.items.size(), 3U);
    EXPECT_EQ(buttonAt(form->toolBar, 0).commandId, printCommand);
    EXPECT_EQ(buttonAt(form->toolBar, 0).caption, "Print");
    EXPECT_FALSE(buttonAt(form->toolBar, 0).bitmapFileName);
    EXPECT_EQ(buttonAt(form->toolBar, 1).bitmapFileName, "print.bmp");
}

TEST_F(FormToolBar, DesignersItemsAreSkippedWithoutAMessage) {
    setMemoryDLLSavedVersion(0, 11);
    File file;
    // The count includes the two foreign records: 3 are announced and 1 item comes out. The reader
    // has to pass over each of them as a whole, or it would look for the button in the wrong
    // place.
    file.write<uint16_t>(3);
    for (const TypeId kind : {178, 215}) file.writeAttrib(kind, [&] { file.write<uint32_t>(0xDEADBEEF); });
    const RIBBONITEMBITMAP button(printCommand, "Print", 0);
    newwriteObject(file, &button);

    File written(file.contents());
    const std::vector<Owned<RIBBONITEM>> items = readList<RIBBONITEM>(written);
    EXPECT_FALSE(written.failed());
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0]->commandId, printCommand);
}

TEST_F(FormToolBar, OldLayoutHasTheItemsWithoutTypeIds) {
    // No menu items; then "P", which prints, and "S", which stands for a script and has the picture "b".
    setMemoryDLLSavedVersion(0, 7);
    File old(test::fromHex("0000  0200  01 0100 50 00 00 04 EE03  01 0100 53 00 00 00 01 0100 62"));
    MENUTOOLOBJECT holder;
    holder.read(old);
    ASSERT_FALSE(old.failed());
    EXPECT_EQ(old.bytesLeft(), 0U);
    EXPECT_EQ(holder.toolBar.HANDLETOOLBARITEMSELECT(printCommand)->caption, "P");
    EXPECT_EQ(buttonAt(holder.toolBar, 1).bitmapFileName, "b");
}

TEST_F(FormToolBar, LayoutPutsButtonsSideBySideAndLeavesAGapForOneWithoutAPicture) {
    test::Ui ui;
    platform::Dialog window("BAR", "Bar", platform::layout::column({}));
    RIBBON bar;
    bar.autoLayout = true;
    for (const char* picture : {"POPUPNOTE", "POPUPNOTE", "MISSING", "POPUPNOTE"}) {
        bar.items.push_back(makeOwned<RIBBONITEMBITMAP>(printCommand, picture, 0));
    }
    bar.INITRIBBONITEMS(&window);
    // Buttons start at 8 and advance by 24 but are 25 wide, so neighbours share one pixel column,
    // here 32.
    EXPECT_EQ(bar.items[1]->button->bounds(), platform::Rect::at({8 + 24, 2}, {25, 23}));
    EXPECT_FALSE(bar.items[2]->button);
    // The item without a picture takes 12 instead of 24, so the fourth starts at 8 + 48 + 12 = 68.
    EXPECT_EQ(bar.items[3]->button->bounds().left, 8 + 2 * 24 + 12);
}

}  // namespace
}  // namespace vireo
