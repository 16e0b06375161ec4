/*
 * Plays a container against the filler on one bus and follows embedded and linked forms through
 * creation, update, restoring, saving and closing. The container calls the document or the object,
 * and the filler's notices and Native data come back into the container's state, which the tests
 * read. That state can change after a call has returned, so some checks wait for it. Answers to
 * questions are queued before the action that asks them, in the order in which they are asked.
 */
#include "filler/connect/ole/formats.h"
#include "filler/document/form/activation.h"
#include "filler/document/form/menu_item.h"
#include "filler/shell/window/form_state.h"
#include "platform/bus/ole.h"
#include "platform/gui/application.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/filler/connect/ole/ole_fixture.h"
#include "tests/support/hex.h"

namespace {

using namespace vireo;
using namespace vireo::samples;
using test::Container;
using testing::ElementsAre;
using testing::HasSubstr;

using Embedding = test::OleTest;

// Memo in both texts is the document name that embed() gives to the container.
const std::string updateQuestion = "This Vireo Form has been modified. Do you wish to update Memo before closing?";
const std::string notUpdated = "Memo could not be updated.\nUse Save Copy As to keep your changes.";

// The save script counts its own runs in Saves, so a test can tell a real save or update from a
// mere rendering of the form, which leaves the number alone.
Template order() {
    return Template("Order")
        .field("Item")
        .field("Saves", integer().byDefault("0"))
        .script(FormScript::save, "Saves.Value = Saves.Value + 1");
}

std::vector<std::string> textsOf(const platform::Menu& popup) {
    std::vector<std::string> texts;
    for (const platform::MenuItem& item : popup.items) texts.push_back(item.text);
    return texts;
}

TEST_F(Embedding, NewFillerRestoresWhatTheUserUpdated) {
    embed(order());
    ASSERT_TRUE(container.tellDocument("SetHostNames", {"Writer", "Q&A"}));
    EXPECT_THAT(app.titles(), ElementsAre("Vireo Forms Object in Q&A"));
    const auto fileMenu = textsOf(*app.frame().menu()->items.front().popup);
    // An ampersand in a menu text marks the access key, so the one in the document's name must be
    // doubled here, while the window title above shows it once.
    EXPECT_THAT(fileMenu, testing::IsSupersetOf({"Updat&e Q&&A", "Save Copy &As...", "E&xit && Return to Q&&A"}));
    EXPECT_FALSE(app.menuItem(app.frame(), command::save));
    EXPECT_FALSE(app.menuItem(app.frame(), command::returnToContainer));

    app.enter("Item", "Bolts");
    const std::string native = update();
    EXPECT_FALSE(app.form().modified);
    EXPECT_TRUE(app.form().fileName.empty());
    // The length is given because the literal starts with a zero byte. Eight bytes of header come
    // first, and the form file itself follows at offset 8.
    EXPECT_EQ(native.substr(0, 4), std::string("\0\1\x08\0", 4));
    EXPECT_EQ(native.substr(8, 9), "VIREOFORM");

    // The restarted filler knows nothing of the earlier form, so whatever it shows afterwards can
    // only come from the Native data. Until that arrives the object has no data to give.
    app.restart();
    ASSERT_TRUE(container.obtain("Edit", "Memo"));
    EXPECT_FALSE(container.getData("Native"));
    // Bytes after the end of the form are ignored, as a container may hand back a longer block
    // than it was given.
    ASSERT_TRUE(container.setData("Native", native + "padding"));
    ASSERT_TRUE(container.tellObject("DoVerb", {0U}));
    EXPECT_EQ(app.value("Item"), "Bolts");
    // One update ran the save script once, from 0 to 1. Loading the data must not run it again.
    EXPECT_EQ(app.value("Saves"), "1");
    EXPECT_FALSE(app.form().modified);
    EXPECT_THAT(app.titles(), ElementsAre("Vireo Forms Object in Memo"));
    // Neither the update nor the loading may leave a working file behind.
    EXPECT_THAT(platform::listFolder(platform::temporaryFolder()), testing::IsEmpty());

    // More Native data replaces the form, but never the user's changes.
    EXPECT_TRUE(container.setData("Native", native));
    EXPECT_EQ(app.titles().size(), 1U);
    app.enter("Item", "Nuts");
    EXPECT_FALSE(container.setData("Native", native));
    EXPECT_EQ(app.value("Item"), "Nuts");
}

TEST_F(Embedding, ClosingAChangedFormAsksWhetherToUpdate) {
    embed(order());
    app.answer("Cancel");
    app.command(command::closeForm);
    EXPECT_EQ(app.takeMessage(), updateQuestion);
    ASSERT_TRUE(app.hasForm());

    app.answer("No");
    app.command(command::closeForm);
    // Declining the update revokes the document without sending data, and its object stops
    // answering.
    EXPECT_THAT(container.state().heard, ElementsAre("revoked"));
    EXPECT_FALSE(container.tellObject("Show"));

    embed(order());
    app.answer("Yes");
    EXPECT_TRUE(container.tellDocument("Close"));
    EXPECT_FALSE(app.hasForm());
    // Close may return before the container has stored the Native data, so the test waits for it.
    EXPECT_TRUE(app.waitUntil([&] { return !container.state().native.empty(); }));
    // The list keeps what was heard from both forms: the first was revoked after No, the second
    // closed after Yes.
    EXPECT_THAT(container.state().heard, ElementsAre("revoked", "closed"));
}

TEST_F(Embedding, EmptyRequiredFieldStopsTheUpdate) {
    // Item is required and stays empty, and Note stands before it so that the entry can be put
    // somewhere else first.
    embed(Template("Order").field("Note").field("Item", text().required()));
    EXPECT_FALSE(container.getData("Native"));
    EXPECT_THAT(app.takeMessage(), HasSubstr("Not all Required Fields"));
    EXPECT_FALSE(container.tellDocument("Save"));
    EXPECT_THAT(app.takeMessage(), HasSubstr("Not all Required Fields"));

    app.clickField("Note");
    app.answer("Yes");
    app.answer("No");
    app.command(command::closeForm);
    // The failed update keeps the form open and moves the entry to the field that is to be filled.
    // The container has heard nothing, so its document is still connected.
    EXPECT_EQ(app.fieldInEdit(), "Item");
    EXPECT_THAT(container.state().heard, testing::IsEmpty());
}

TEST_F(Embedding, KilledContainerNeitherHangsTheFillerNorTakesTheChanges) {
    embed(order());
    app.enter("Item", "Bolts");
    container.change([](Container::State& state) { state.obliging = false; });
    // Closing keeps the test's own thread busy, so the kill needs another. It spins until the
    // container has heard a first notice, which puts the kill after the update has begun. Killing
    // earlier would only test a container that was already gone.
    std::jthread killer([&] {
        while (container.state().heard.empty()) std::this_thread::yield();
        container.kill();
    });
    app.answer("Yes");
    app.command(command::closeForm);
    EXPECT_THAT(app.takeMessages(), ElementsAre(updateQuestion, notUpdated));
    // The form is still open with its changes, and a further attempt fails with the same message
    // instead of waiting for the dead container.
    app.pick(command::update);
    EXPECT_EQ(app.takeMessage(), notUpdated);

    app.answerFileDialog(app.path("Rescued.VFM").native());
    app.pick(command::saveCopyAs);
    // Saving a copy does not count as updating the container, so closing still asks and No lets
    // the form go. The copy on disk then shows that nothing typed was lost.
    app.answer("No");
    app.command(command::closeForm);
    app.openForm("Rescued.VFM");
    EXPECT_EQ(app.value("Item"), "Bolts");
}

TEST_F(Embedding, ClosingWaitsForTheRelease) {
    ASSERT_TRUE(container.obtain("CreateFromTemplate", order().write(app.path("Order.VTM"))));
    container.change([](Container::State& state) { state.obliging = false; });
    // One thread writes this flag and the other reads it, hence the atomic.
    std::atomic<bool> released = false;
    std::jthread dawdler([&] {
        while (container.state().heard.empty()) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // The flag is set before the call, because the filler may finish closing as soon as the
        // release reaches it.
        released = true;
        EXPECT_TRUE(container.tellDocument("Release"));
    });
    app.command(command::closeForm);
    // If closing did not wait, it would return during the 200 ms sleep and find the flag still
    // false.
    EXPECT_TRUE(released);
    EXPECT_FALSE(app.hasForm());
}

TEST_F(Embedding, LinkedFormIsRenderedUntouchedAndSavedOnRequest) {
    app.newForm(order());
    // The three escaped bytes are the UTF-8 form of U+2603, so a path outside ASCII has to reach
    // the filler through the bus intact.
    app.saveAs("Mine \xE2\x98\x83.VFM");
    const platform::Path file = app.form().fileName;
    app.enter("Item", "Bolts");
    ASSERT_TRUE(container.obtain("Open", file));
    ASSERT_TRUE(container.tellDocument("SetHostNames", {"Writer", "Memo"}));

    // Rendering takes in the unsaved entry but is no save: the file name and the modified mark
    // stay, and Saves remains at the 1 that saveAs gave it.
    const std::optional<std::string> native = container.getData("Native");
    ASSERT_TRUE(native);
    EXPECT_THAT(*native, HasSubstr("Bolts"));
    // The content of a linked form belongs to its file, so Native data is refused.
    EXPECT_FALSE(container.setData("Native", *native));
    EXPECT_EQ(app.form().fileName, file);
    EXPECT_TRUE(app.form().modified && !app.form().embeddedP());
    EXPECT_EQ(app.value("Saves"), "1");

    EXPECT_TRUE(container.tellDocument("Save"));
    EXPECT_THAT(platform::readFile(file).value(), HasSubstr("Bolts"));
    EXPECT_TRUE(container.tellDocument("Close"));
    EXPECT_TRUE(platform::exists(file));
}

TEST_F(Embedding, ASaveOrACancelledCloseOfAClientKeepsTheEntry) {
    app.newForm(order());
    app.saveAs("Mine.VFM");
    const platform::Path file = app.form().fileName;
    ASSERT_TRUE(container.obtain("Open", file));
    app.clickField("Item");
    // No tab follows, so the entry is still open when the container saves. The file must contain
    // the typed text, yet the user goes on typing in the same edit.
    app.type("Ann");
    EXPECT_TRUE(container.tellDocument("Save"));
    EXPECT_THAT(platform::readFile(file).value(), HasSubstr("Ann"));
    app.type(" Smith");
    EXPECT_EQ(app.fieldInEdit(), "Item");

    app.answer("Cancel");
    EXPECT_FALSE(container.tellDocument("Close"));
    EXPECT_THAT(app.takeMessage(), HasSubstr("before closing?"));
    // The tab ends the entry. Ann, Smith and Jr were typed before the save, after it and after the
    // cancelled close, so the full value proves that neither broke the entry off.
    app.type(" Jr\t");
    EXPECT_EQ(app.value("Item"), "Ann Smith Jr");
}

TEST_F(Embedding, FailedOpenHandsOutNoOtherForm) {
    app.newForm(order());
    app.form().SETPASSWORD("secret");
    // Both copies are complete forms with a password. Order.txt differs only in its name and is
    // refused with no answer queued, whereas Cancel below is for the question that Locked.VFM
    // raises.
    ASSERT_TRUE(app.form().writeCopy(app.path("Locked.VFM")) && app.form().writeCopy(app.path("Order.txt")));
    EXPECT_FALSE(container.obtain("Open", app.path("Missing.VFM")));
    EXPECT_FALSE(container.obtain("Open", app.path("Order.txt")));
    app.answer("Cancel");
    EXPECT_FALSE(container.obtain("Open", app.path("Locked.VFM")));
    // The form that was open before is still the only one, and none of the failed calls handed it
    // to the container in place of the file asked for.
    EXPECT_EQ(app.titles().size(), 1U);
}

TEST_F(Embedding, UnreadableNativeDataIsReported) {
    embed(order());
    const std::string good = update();
    app.command(command::closeForm);
    ASSERT_TRUE(container.obtain("Edit", "Memo"));

    // Overwrites bytes in a copy of the good data and keeps its length. Two hex digits make one
    // byte, so "0400" at 2 replaces bytes 2 and 3.
    const auto patched = [&](size_t at, std::string_view hex) {
        return std::string(good).replace(at, hex.size() / 2, test::fromHex(hex));
    };
    // The first three are cut short: nothing at all, seven of the eight header bytes, and a form
    // that lacks its last byte. The others have full length but altered header bytes.
    for (const std::string& bad : {std::string(), good.substr(0, 7), good.substr(0, good.size() - 1),
                                   patched(2, "0400"), patched(2, "FFFF"), patched(4, "FFFFFFFF")})
        EXPECT_FALSE(container.setData("Native", bad));
    // Here the header is well formed and only the content is no form, so the user gets a message.
    EXPECT_FALSE(container.setData("Native", makeNativeData("no form")));
    EXPECT_EQ(app.takeMessage(), "Incorrect Form Format");
    EXPECT_FALSE(app.hasForm());
    // The refusals leave the object usable: it still takes good data afterwards.
    EXPECT_TRUE(container.setData("Native", good));
}

TEST_F(Embedding, ContainerGetsThePageAsAPictureAndTheIconAsABitmap) {
    embed(order().panel({1000, 3000, 2000, 1000}, platform::rgb(255, 0, 0)).label("Title", {0, 5000, 3000, 500}));
    const platform::Image page = platform::Image::fromSvg(container.getData("image/svg+xml").value(), {816, 1056});
    EXPECT_EQ(page.pixel({250, 380}), platform::rgb(255, 0, 0));
    // The label starts at 5000, which is pixel row 480 at 96 pixels per 1000 units. Ink below that
    // row can therefore not come from the panel, which ends at 384.
    EXPECT_GT(test::inkBounds(page).bottom, 480) << "the label, below the panel";

    const std::string dib = container.getData("DIB").value();
    const std::span bytes(reinterpret_cast<const uint8_t*>(dib.data()), dib.size());
    // The first 40 bytes are the bitmap's header, and the rest are its pixels.
    EXPECT_EQ(platform::checkDib(bytes.first(40), bytes.subspan(40)), (platform::Size{32, 32}));
    // Link stands in the list of formats below, yet a form without a file of its own has nothing
    // to give for it.
    EXPECT_FALSE(container.getData("Link"));
    EXPECT_THAT(container.call(platform::ole::objectInterface, "EnumFormats", {container.object}, "as")[0].names(),
                ElementsAre("Link", "image/svg+xml", "Bitmap", "Native", "OwnerLink", "ObjectLink"));
}

TEST_F(Embedding, OwnMenusOfAFormGetTheEntriesThatTheyLack) {
    using platform::MenuItem;
    const std::string update = "Updat&e Memo", copy = "Save Copy &As...", back = "&Return to Memo",
                      leave = "E&xit && Return to Memo";
    // Each pair holds a menu and the texts expected in the first popup afterwards. With neither
    // File nor Form on the bar, a new popup goes in front. Otherwise entries that the popup lacks
    // are added at its end, but an exit or saveAs entry gives its place to the entries that stand
    // in for it, so Quit vanishes and Print comes after them.
    const std::pair<MenuItem, std::vector<std::string>> cases[] = {
        {MenuItem::submenu("Other", {{"Print", command::print}}), {update, copy, back, leave}},
        {MenuItem::submenu("File", {{"Print", command::print}}), {"Print", update, copy, back, leave}},
        {MenuItem::submenu("Form", {{"Quit", command::exit}, {"Print", command::print}}),
         {update, copy, back, leave, "Print"}},
        {MenuItem::submenu("Form", {{"As", command::saveAs}, {"Print", command::print}}),
         {update, copy, "Print", back, leave}},
    };
    embed(order());
    platform::Menu& bar = app.state().menuBar();
    for (const auto& [popup, expected] : cases) {
        bar.items = {popup};
        app.form().SETUPOLEMENU(false);
        app.form().SETUPOLEMENU(true);
        // The second call must find the entries in place and add nothing.
        app.form().SETUPOLEMENU(true);
        EXPECT_EQ(textsOf(*bar.items.front().popup), expected);
    }
}

TEST_F(Embedding, HiddenFillerEndsWithItsLastContainerUnlessItWasShown) {
    for (const bool shown : {false, true}) {
        // With this argument the filler starts hidden, to serve containers only.
        app.restart({"-Embedding"});
        Container first, second;
        ASSERT_TRUE(first.obtain("Edit", "Memo"));
        embed(order(), second);
        // Show is called only in the round where shown is true. The other round passes without a
        // call.
        ASSERT_TRUE(!shown || first.tellObject("Show"));
        first.call(platform::ole::serverInterface, "Release", {});
        app.settle();
        // The second container still holds a form, so losing the first must not end the program in
        // either round.
        ASSERT_TRUE(app.running());
        EXPECT_EQ(app.frame().isShown(), shown);

        if (shown) {
            app.answer("No");
            EXPECT_TRUE(second.tellDocument("Close"));
            app.settle();
            EXPECT_TRUE(app.running());
        } else {
            // Nobody can see a question from a hidden filler, so it must end without one although
            // its container died with the form still open.
            second.kill();
            EXPECT_TRUE(app.waitUntil([&] { return !app.running(); }));
            EXPECT_THAT(app.takeMessages(), testing::IsEmpty());
        }
    }
}

}  // namespace
