#include "fcore/text/window/window_utilities.h"

#include <gmock/gmock.h>

#include "fcore/text/window/describe_window.h"
#include "fcore/text/window/menus.h"
#include "fcore/text/window/message_window.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using platform::MenuItem;
using platform::ScrollCode;
using testing::ElementsAre;

TEST(Scrolling, StepsStayInsideTheRange) {
    const std::tuple<ScrollCode, int, std::optional<int>> cases[] = {
        {ScrollCode::lineUp, 0, std::nullopt}, {ScrollCode::lineUp, 10, 0},
        {ScrollCode::lineDown, 10, 30},        {ScrollCode::pageUp, 500, 320},
        {ScrollCode::pageDown, 900, 1000},     {ScrollCode::pageDown, 1000, std::nullopt},
        {ScrollCode::thumbTrack, 0, 333},      {ScrollCode::top, 70, 0},
        {ScrollCode::bottom, 0, 980},          {ScrollCode::endScroll, 5, std::nullopt},
    };
    for (const auto& [code, from, to] : cases) {
        EXPECT_EQ(handleScrollAmount(code, 1, from, 1000, 20, 200, 3), to) << static_cast<int>(code);
    }
}

TEST(Menus, ItemsAreFoundWhateverTheirMarksAndCase) {
    platform::Menu bar{{MenuItem::submenu("&File", {{"Window", 7}}),
                        MenuItem::submenu("&Window", {MenuItem::separator(), {"Fil&es", 8}})}};
    EXPECT_EQ(FindPopupMenu(bar, "window"), bar.items[1].popup.get());
    EXPECT_EQ(FindMenuItemByName(bar, "window")->item().command, 7);
    EXPECT_EQ(FindMenuItemByName(bar, "FILES")->index, 1u);
    EXPECT_EQ(FindMenuItemPosbyID(bar, 8)->menu, bar.items[1].popup.get());
    EXPECT_FALSE(FindMenuItemPosbyID(bar, 0));
}

TEST(Menus, APropertyComesBackAsACommand) {
    struct Owner : platform::Window {
        using Window::Window;
        void onCommand(const platform::CommandEvent& event) override {
            value = getPropertyMenuChoice(event.id - firstPropertyCommand);
        }
        uint16_t value = 0;
    };
    test::Ui ui;
    Owner window(nullptr);
    initializePropertyMenu();
    addBreakToPropertyMenu();
    addtoPropertyMenu("Colour", 42);
    ui.answerPopupMenu("Colour");
    popupPropertyMenu(window, {-500, -500});
    ui.settle();
    EXPECT_EQ(window.value, 42);
}

TEST(MessageWindow, KeepsTheLastHundredLines) {
    MessageWindow log(messageMenu(), nullptr);
    log.add("a");
    log.add("b\n\nc\n");
    EXPECT_THAT(log.lines(), ElementsAre("ab", "c"));
    for (int line = 0; line < 99; ++line) log.addLine(std::to_string(line));
    EXPECT_EQ(log.lines().size(), 100u);
    EXPECT_EQ(log.lines().front(), "c");
}

TEST(MessageWindow, ClosingHidesTheDescriptionAndClearEmptiesIt) {
    test::Ui ui;
    addDescribeLine("Data source");
    EXPECT_EQ(ui.findWindow("Message Window"), nullptr);
    showDescription();
    auto& window = dynamic_cast<platform::FrameWindow&>(*ui.findWindow("Message Window"));
    ui.close(window);
    EXPECT_FALSE(window.isShown());
    toggleShowDescription();
    platform::Window& display = *window.children().front();
    EXPECT_GT(test::inkBounds(ui.grab(display)).width(), 40);
    ui.pick(window, "Window|Clear");
    EXPECT_EQ(test::inkBounds(ui.grab(display)).width(), 0);
    destroyDescribeWindow();
}

TEST(MessageWindow, TheDebuggerReportsItsButtonAndMenu) {
    test::Ui ui;
    std::vector<int> commands;
    DebuggerWindow debugger(debuggerMenu(), nullptr, [&](int command) { commands.push_back(command); });
    debugger.show();
    auto& window = dynamic_cast<platform::FrameWindow&>(*ui.findWindow("Message Window"));
    ui.clickButton(window, "Step");
    ui.pick(window, "Run!");
    EXPECT_THAT(commands, ElementsAre(messageCommand::step, messageCommand::run));
}

}  // namespace
}  // namespace vireo
