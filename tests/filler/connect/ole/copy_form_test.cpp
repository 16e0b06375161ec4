/*
 * Copies a form with the copyForm command and checks what lands on the clipboard: Native and
 * OwnerLink data that a container can embed, beside a picture. The tests then close the form, copy
 * something else, take the template away or copy a form that is itself embedded. What is left on
 * the clipboard or marked on the form shows how long each offer lasts.
 */
#include "filler/connect/ole/formats.h"
#include "platform/gui/clipboard.h"
#include "platform/system/files.h"
#include "tests/filler/connect/ole/ole_fixture.h"

namespace {

using namespace vireo;
using namespace vireo::samples;
using namespace std::string_literals;
using platform::clipboardData;
using platform::clipboardHas;

using CopyForm = test::OleTest;

constexpr platform::Color red = platform::rgb(255, 0, 0);

Template order() {
    return Template("Order").field("Item").panel({1000, 3000, 2000, 1000}, red);
}

TEST_F(CopyForm, PastesAsAnObjectAndLeavesThePictureWhenTheFormCloses) {
    app.newForm(order());
    app.enter("Item", "Bolts");
    app.pick(command::copyForm);
    // The s suffix keeps the zero bytes inside the literal. Each of the three strings ends with
    // one, and one more closes the list.
    EXPECT_EQ(clipboardData("OwnerLink"), "VireoForms\0Unnamed\0Page 1\0\0"s);
    const std::string native = clipboardData("Native").value();
    EXPECT_TRUE(app.form().modified && app.form().fileName.empty());

    // Closing takes the object formats off the clipboard, so the Native data had to be fetched
    // above for the paste below.
    app.answer("No");
    app.command(command::closeForm);
    EXPECT_FALSE(clipboardHas("Native") || clipboardHas("OwnerLink"));
    EXPECT_THAT(clipboardData("image/svg+xml").value(), testing::HasSubstr("width=\"215.9mm\""));
    // 215.9 mm is 8.5 inches. At 96 pixels to the inch the red panel spans x 96 to 288 and y 288
    // to 384, which holds this point.
    EXPECT_EQ(platform::clipboardImage().pixel({250, 380}), red);

    ASSERT_TRUE(container.obtain("Edit", "Memo") && container.setData("Native", native));
    EXPECT_EQ(app.value("Item"), "Bolts");
}

TEST_F(CopyForm, ClosingLeavesALaterCopyAlone) {
    app.newForm(order());
    app.pick(command::copyForm);
    // The clipboard now holds someone else's copy, which closing the form must not clear away.
    platform::setClipboard({.text = "later"});
    app.command(command::closeForm);
    EXPECT_EQ(platform::clipboardText(), "later");
}

TEST_F(CopyForm, WithoutASavedTemplateOffersOnlyPictures) {
    app.newForm(order());
    app.form().templateFileName = {};
    app.answer("OK");
    app.pick(command::copyForm);
    EXPECT_THAT(app.takeMessage(), testing::StartsWith("Warning - No OLE information"));
    EXPECT_TRUE(clipboardHas("image/svg+xml") && !clipboardHas("Native"));
}

TEST_F(CopyForm, PastingAnEmbeddedFormDoesNotCountAsItsUpdate) {
    embed(order());
    app.pick(command::copyForm);
    EXPECT_TRUE(fileInNativeData(clipboardData("Native").value()));
    EXPECT_TRUE(app.form().modified);
}

}  // namespace
