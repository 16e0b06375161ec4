/*
 * Exchanges form values with a container that keeps named items in a read store and a write store.
 * Sending the QuorinDocInfo block makes the filler read the items into the form, and an update
 * writes the form's values and some facts about the document back. The tests cover conversion in
 * both directions, a full round trip, an entry in progress, and input that is refused. The form
 * must be embedded before the block is sent.
 */
#include "fcore/object/restrictions/time_restrictions.h"
#include "fcore/object/values/date_time_value.h"
#include "filler/document/fields/form_field.h"
#include "tests/filler/connect/ole/ole_fixture.h"

namespace {

using namespace vireo;
using namespace vireo::samples;
using test::Container;
using testing::ElementsAre;
using Parts = std::vector<int16_t>;

using Groupware = test::OleTest;

// Of the 310 bytes only the flag at 44 and the two stores at 306 and 308 are set. The rest stay
// zero, and a nonzero first byte is enough to have the block refused.
std::string docInfoBlock(char flags = 0) {
    std::string block(310, '\0');
    block[44] = flags;
    block[306] = Container::readStore;
    block[308] = Container::writeStore;
    return block;
}

// One field for each kind of value that is converted. Remark is required, to test the flag that
// excuses it, and Private opts out of the exchange in both directions.
Template visit() {
    return Template("Visit")
        .field("Name", text())
        .field("Guests", text().multiLine())
        .field("Cost", decimal(2))
        .field("Day", date())
        .field("Length", restricted([] { return makeOwned<TimeIntervalRestrict>(); }))
        .field("Paid", yesNo())
        .field("Remark", text().required())
        .field("Private", text().with([](FORMFIELD& field) { field.groupwareExchange = false; }));
}

TEST_F(Groupware, DocInfoAndValuesGoBothWays) {
    container.change([](Container::State& state) {
        state.toRead = {{"Subject", {1281, "Site,visit"}},
                        {"Categories", {1280, "Travel"}},
                        {"Name", {1280, "Zo\xEB"}},
                        {"Guests", {1281, "Ann;Bob,Cy"}},
                        {"Cost", {768, 19.99}},
                        {"Day", {1024, Parts{0, 0, 0, 24, 3, 95, 0}}},
                        {"Length", {1025, Parts{5, 30, 2, 1, 1, 0, 1}}},
                        {"Private", {1280, "leaked"}}};
    });
    embed(visit());
    // The values to read were put in place first, since they are taken during this call.
    ASSERT_TRUE(container.setData("QuorinDocInfo", docInfoBlock(2)));
    EXPECT_EQ(app.form().description, "Site\r\nvisit");
    EXPECT_EQ(app.form().keywords, "Travel");
    EXPECT_EQ(app.value("Name"), "Zo\xEB");
    // Semicolons and commas both part a list, so "Ann;Bob,Cy" becomes three lines. Writing joins
    // the lines with commas, as the check of Guests below shows.
    EXPECT_EQ(app.value("Guests"), "Ann\nBob\nCy");
    EXPECT_EQ(app.value("Cost"), "19.99");
    // The item starts with the seconds and the value ends with them: 5, 30, 2 becomes 2, 30, 5.
    // The 1, 1, 0, 1 after them does not enter the interval, but is written back with it.
    EXPECT_EQ(as<TimeIntervalValue>(app.field("Length").value.get())->parts, (DateTimeParts{0, 0, 0, 2, 30, 5}));
    EXPECT_EQ(app.value("Private"), "");
    EXPECT_TRUE(app.enabled(command::returnToContainer));
    // A block has been taken already, and a second one is refused.
    EXPECT_FALSE(container.setData("QuorinDocInfo", docInfoBlock()));

    // The block's flag lets the form be saved with its required field empty.
    app.enter("Paid", "Yes");
    app.enter("Cost", "25");
    // The Native data has eight bytes of header before the form file. SizeInK counts the file
    // alone, in whole kilobytes rounded down.
    const size_t fileSize = update().size() - 8;
    const auto items = container.state().written;
    const std::pair<const char*, std::string> texts[] = {{"DocumentClass", "VireoForms"}, {"Subject", "Site,visit"},
                                                         {"Categories", "Travel"},        {"Guests", "Ann,Bob,Cy"},
                                                         {"Paid", app.value("Paid")},     {"Remark", ""}};
    for (const auto& [name, text] : texts) EXPECT_EQ(items.at(name).value.text(), text) << name;
    const std::pair<const char*, size_t> numbers[] = {
        {"Cost", 25}, {"NumberOfEdits", 1}, {"SizeInPages", 1}, {"SizeInK", fileSize / 1024}};
    for (const auto& [name, number] : numbers) EXPECT_EQ(items.at(name).value.real(), number) << name;
    EXPECT_THAT(items.at("Day").value.parts(), ElementsAre(0, 0, 0, 24, 3, 95, 0));
    EXPECT_THAT(items.at("Length").value.parts(), ElementsAre(5, 30, 2, 1, 1, 0, 1));
    EXPECT_GT(items.at("LastRevisionDate").value.parts()[5], 100);
    EXPECT_FALSE(items.contains("Private"));

    app.command(command::closeForm);
    // The notice that the session has ended comes only after the form was closed, so the test
    // waits for it.
    EXPECT_TRUE(app.waitUntil([&] { return container.state().heard.back() == "end"; }));
}

TEST_F(Groupware, ItemsThatTheFormWroteChangeNothingWhenReadBack) {
    embed(visit());
    ASSERT_TRUE(container.setData("QuorinDocInfo", docInfoBlock()));
    app.enter("Guests", "Ann\nBob");
    // This block carries no flag to excuse the required field, so it must be filled for the update
    // to succeed.
    app.enter("Remark", std::string(600, 'x'));
    app.field("Length").SETVALUE(makeRef<TimeIntervalValue>(DateTimeParts{0, 0, 3, 4, 0, 0}));
    const std::string native = update();
    app.command(command::closeForm);

    // What the first form wrote becomes what the second one reads, with types and values
    // untouched.
    container.change([](Container::State& state) { state.toRead = state.written; });
    ASSERT_TRUE(container.obtain("Edit", "Memo") && container.setData("Native", native));
    ASSERT_TRUE(container.setData("QuorinDocInfo", docInfoBlock()));
    // Reading equal values must not mark the form as changed, or the user would be asked to update
    // after merely looking at it.
    EXPECT_FALSE(app.form().modified);
    EXPECT_EQ(app.value("Guests"), "Ann\nBob");
}

TEST_F(Groupware, ItemsWaitForTheEntryThatTheUserIsTypingAndShowInOneThatIsOpen) {
    container.change([](Container::State& state) { state.toRead = {{"Name", {1280, "Zo\xEB"}}}; });
    embed(visit());
    ASSERT_EQ(app.fieldInEdit(), "Name");
    app.type("Ann");
    // The typed text is not yet the field's value, and reading the items now would collide with
    // it. The whole block is refused, so the name from the store never appears.
    EXPECT_FALSE(container.setData("QuorinDocInfo", docInfoBlock()));
    app.type(" Smith\t");
    EXPECT_EQ(app.value("Name"), "Ann Smith");

    // Once the entry has ended the container may send the block again. The open edit of the next field shows it.
    container.change([](Container::State& state) { state.toRead = {{"Guests", {1281, "Cy;Di"}}}; });
    ASSERT_EQ(app.fieldInEdit(), "Guests");
    // An edit that is open but untouched does not hold the block back. It stays open and shows the
    // new text.
    ASSERT_TRUE(container.setData("QuorinDocInfo", docInfoBlock()));
    EXPECT_EQ(app.fieldInEdit(), "Guests");
    EXPECT_EQ(app.editText(), "Cy\nDi");
    app.type("\t");
    EXPECT_EQ(app.value("Guests"), "Cy\nDi");
    EXPECT_EQ(app.value("Name"), "Ann Smith");
}

TEST_F(Groupware, BadBlocksAndContainersWithoutStoresAreRefused) {
    // One block is a byte too short, the other has the full length but a wrong first byte.
    for (const std::string& block : {docInfoBlock().substr(0, 309), docInfoBlock().replace(0, 1, "\1")}) {
        embed(visit());
        EXPECT_FALSE(container.setData("QuorinDocInfo", block));
    }
    Container plain(false);
    embed(visit(), plain);
    EXPECT_FALSE(plain.setData("QuorinDocInfo", docInfoBlock()));
    // This is the only message in the whole test, so the malformed blocks above were refused
    // silently.
    EXPECT_THAT(app.takeMessages(), ElementsAre("quorsafe.dll was not successfully loaded."));
}

}  // namespace
