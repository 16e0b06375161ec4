/*
 * Tests the menus of the frame window: a form's own menu, the command numbers given to its items,
 * the stored layouts of menu items, and the help attached to commands. The helpers build menu
 * trees that withOwnMenu puts into a form template, where an item without a fixed command gets its
 * number from the range for scripts. The frame shows the menu of the active form, so a test that
 * opens or closes a form changes which commands can be found.
 */
#include <gmock/gmock.h>

#include "fcore/object/core/registry.h"
#include "fcore/object/file/records.h"
#include "fcore/object/settings/help.h"
#include "fcore/text/window/window_control.h"
#include "filler/document/form/form.h"
#include "filler/shell/help/help_topics.h"
#include "platform/gui/frame_window.h"
#include "tests/support/filler.h"
#include "tests/support/hex.h"

namespace vireo {
namespace {

using namespace samples;
using testing::ElementsAre;
using Menus = test::FillerTest;

/// Without a command the item runs a script.
MENUITEM& addItem(MenuItems& items, std::string caption, int fixedCommand = 0) {
    // The list owns the item through a pointer, so the reference returned stays good when more
    // items are added.
    MENUITEM& item = *items.emplace_back(makeOwned<MENUITEM>());
    item.caption = std::move(caption);
    item.fixedCommand = fixedCommand != 0;
    item.commandId = fixedCommand;
    return item;
}

MenuItems& addPopup(MenuItems& items, std::string caption) {
    MENUITEM& popup = addItem(items, std::move(caption));
    popup.kind = MENUITEM::Kind::popup;
    return popup.subItems;
}

Template withOwnMenu(int scriptItems) {
    // Captures the count by value, so that the function does not depend on this call's parameter
    // still existing when it is applied.
    return Template("Own").field("Text").page().field("More").with([scriptItems](Form& form) {
        MenuItems& order = addPopup(form.menuItems, "&Order");
        addItem(order, "&Onward", command::nextPage);
        addItem(order, "").kind = MENUITEM::Kind::separator;
        for (int i = 0; i < scriptItems; ++i) addItem(order, "Script " + std::to_string(i));
        addItem(order, "Never", command::about).state = MENUITEM::State::greyed;
        // Written in lower case and without a shortcut mark, it must still be recognised as the
        // menu that lists the windows.
        addPopup(form.menuItems, "window");
    });
}

TEST_F(Menus, FormsOwnMenuShowsOnlyWhileItsWindowIsActive) {
    app.newForm(withOwnMenu(2));
    EXPECT_FALSE(app.menuItem(app.frame(), command::save));
    EXPECT_FALSE(app.enabled(command::about));
    // Script items are numbered from 5000, so the second one has 5001.
    EXPECT_EQ(app.frame().menu()->find(5001)->text, "Script 1");
    EXPECT_TRUE(app.frame().menu()->items.back().popup->listsWindows);
    app.pick("Order|Onward");
    EXPECT_EQ(app.pageNumber(), 2);

    app.newForm(Template("Plain").field("Text"));
    EXPECT_TRUE(app.menuItem(app.frame(), command::save));
    app.pick("File|Close Form");
    // The form with its own menu is active again and still on page 2 of 2, so there is no next
    // page.
    EXPECT_FALSE(app.enabled(command::nextPage));
    EXPECT_TRUE(app.menuItem(app.frame(), "Order|Script 0"));
}

TEST_F(Menus, CommandsBeyondTheirRangeCollideWithNoOther) {
    // The 502 scripts are counted from 0 to 501. Numbers 5000 to 5499 go to the first 500, and
    // 5500 must not be given to the next.
    app.newForm(withOwnMenu(502));
    EXPECT_EQ(app.frame().menu()->find(5499)->text, "Script 499");
    EXPECT_FALSE(app.frame().menu()->find(5500));

    const command::Range ranges[] = {command::fontNames, command::controls, command::textStyles, command::menuScripts};
    for (const command::Range& range : ranges) {
        // Tries both ends of the range, the first index past it and one above 65535. For all four,
        // indexOf must undo commandAt, and the number may belong to no other range.
        for (const int index : {0, range.count - 1, range.count, 70000}) {
            const int id = range.commandAt(index);
            EXPECT_EQ(range.indexOf(id), index);
            EXPECT_TRUE(command::controls.contains(controlIdAt(index)));
            for (const command::Range& other : ranges) EXPECT_EQ(other.contains(id), &other == &range);
        }
    }
}

TEST(MenuItems, AreStoredInTheirLayoutAndReadFromTheOldOne) {
    MenuItems items;
    MENUITEM& item = addItem(items, "P", command::print);
    item.state = MENUITEM::State::greyed;
    item.breakKind = MENUITEM::Break::menuBar;
    File written;
    newwriteObject(written, &item);
    EXPECT_EQ(written.contents(),
              test::fromHex("2500 00000016 0000 0000 0400 6400 6903 82 EE03 7003 00000003 0100 50"));

    // One pop-up "F" that holds a command "P", and no tool bar.
    setMemoryDLLSavedVersion(0, 7);
    File old(test::fromHex("0100  01 0100 46 00 01 00 00 00  50 0100 25 01 0100 50 00 24 00 00 04 EE03  0000"));
    MENUTOOLOBJECT holder;
    // Comes before the read, which needs the constructor to create the items it finds.
    registerConstructor(NEWMENUITEM, type::menuItem);
    holder.read(old);
    ASSERT_FALSE(old.failed());
    EXPECT_EQ(old.bytesLeft(), 0U);
    // The command sits inside a pop-up, so the search has to go down into sub-menus.
    const MENUITEM* read = FINDITEMWITHID(holder.menuItems, command::print);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->caption, "P");
    EXPECT_EQ(read->state, item.state);
    EXPECT_EQ(read->breakKind, item.breakKind);
}

TEST_F(Menus, EveryCommandHasALineOfHelpThatTakesThePlaceOfTheTitle) {
    app.newForm(Template("Memo").field("Text"));
    // A std::function, so that the lambda can call itself by name for pop-ups.
    const std::function<void(const platform::Menu&)> check = [&](const platform::Menu& menu) {
        for (const platform::MenuItem& item : menu.items) {
            if (item.popup) check(*item.popup);
            // An entry with command 0 must have no line of help, and one with a command must have
            // one.
            EXPECT_EQ(helpLineOfCommand(item.command).empty(), item.command == 0) << item.text;
        }
    };
    check(*app.frame().menu());

    const std::string title = app.frame().text();
    app.frame().onMenuSelect(command::tile);
    EXPECT_THAT(app.frame().text(), testing::StartsWith("Arranges Windows to be tiled"));
    // With no item highlighted any more, the title saved above has to come back.
    app.frame().onMenuSelect(std::nullopt);
    EXPECT_EQ(app.frame().text(), title);
}

TEST_F(Menus, F1ExplainsTheHighlightedCommandOrElseTheFieldOrElseTheProgram) {
    std::vector<HelpId> topics;
    // Records the topics instead of opening a window. The viewer refers to the local vector, so it
    // is taken out again before the test ends.
    setHelpViewer([&](const platform::Path&, std::string_view, HelpId id) { topics.push_back(id); });
    app.press("F1");
    app.newForm(Template("Memo").field("Text", text().help("Keep it short.")));
    for (const int id : {command::tile, command::cut, command::newForm}) {
        app.frame().onMenuSelect(id);
        app.press("F1");
    }
    app.frame().onMenuSelect(std::nullopt);
    app.press("F1");
    // Four topics for five presses: the first comes with no form open, three come from commands,
    // and the last press shows the field's own text as a message instead.
    EXPECT_THAT(topics, ElementsAre(100, 3000, 1260, 1020));
    EXPECT_EQ(app.takeMessage(), "Keep it short.");
    setHelpViewer(nullptr);
}

}  // namespace
}  // namespace vireo
