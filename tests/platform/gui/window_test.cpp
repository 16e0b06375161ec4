#include "platform/gui/window.h"

#include <memory>

#include <gmock/gmock.h>

#include "platform/gui/application.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/frame_window.h"
#include "platform/system/clock.h"
#include "tests/support/ui.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Page : public Window {
public:
    explicit Page(Window& parent) : Window(&parent, {.scrollBars = true}) {}

    void onPaint(Canvas& canvas, Rect) override {
        if (paint) paint(canvas);
    }
    void onKeyDown(const KeyEvent& event) override { keys.push_back(event.key); }
    void onChar(char character) override { typed += character; }
    void onMouseDown(const MouseEvent& event) override { note("down", event.position.x); }
    void onMouseUp(const MouseEvent& event) override { note("up", event.position.x); }
    void onDoubleClick(const MouseEvent& event) override { note("double", event.position.x); }
    void onScroll(const ScrollEvent& event) override { note("scroll", static_cast<int>(event.code)); }
    void onTimer(int id) override { note("timer", id); }
    void onMessage(int message, int64_t) override { note("message", message); }
    void onCommand(const CommandEvent& event) override {
        note(event.notification == Notification::focusLost ? "left" : "command", event.id);
        if (command) command();
    }
    void onDrawItem(const DrawItemEvent& item) override { drawItem(item); }

    void note(const std::string& what, int number) { log.push_back(what + " " + std::to_string(number)); }
    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::function<void(Canvas&)> paint;
    std::function<void()> command;
    std::function<void(const DrawItemEvent&)> drawItem;
    std::vector<Key> keys;
    std::string typed;
    std::vector<std::string> log;
};

class Windows : public testing::Test {
protected:
    Windows() {
        frame.setInsideSize({400, 300});
        page.setBounds({0, 0, 400, 300});
        page.show();
        frame.show();
        page.setFocus();
        ui.settle();
    }

    test::Ui ui;
    FrameWindow frame{"Frame"};
    Page page{frame};
};

TEST_F(Windows, OnlyKeysThatTypeAreFollowedByACharacter) {
    ui.type("a\t\r\b\033\xE9");
    EXPECT_EQ(std::exchange(page.typed, {}), "a\t\r\b\033\xE9");

    page.keys.clear();
    for (const char* chord : {"Ctrl+B", "Ctrl+Enter", "Del", "Left", "F2"}) ui.press(chord);
    EXPECT_THAT(page.keys, ElementsAre(keyOf('B'), Key::enter, Key::del, Key::left, Key::f2));
    EXPECT_EQ(page.typed, "");

    ui.compose("\xF1\x80");
    EXPECT_EQ(page.typed, "\xF1\x80");
}

TEST_F(Windows, ClicksDragsAndDoubleClicksArriveInOrder) {
    ui.drag(page, {10, 10}, {50, 40});
    ui.doubleClick(page, {70, 10});
    EXPECT_THAT(page.take(), ElementsAre("down 10", "up 50", "down 70", "up 70", "double 70", "up 70"));
}

TEST_F(Windows, ScrollBarsAskAndDoNotMoveByThemselves) {
    ui.scroll(page, Orientation::vertical, ScrollCode::pageDown);
    ui.wheel(page, 2);
    EXPECT_THAT(page.take(), ElementsAre("scroll 3", "scroll 1", "scroll 1"));
    EXPECT_EQ(page.scrollPosition(Orientation::vertical), 0);

    const int width = page.insideSize().width;
    page.showScrollBar(Orientation::vertical, false);
    EXPECT_EQ(page.insideSize().width, width + scrollBarThickness());
}

TEST_F(Windows, DrawingStaysUntilItsAreaIsPaintedAgain) {
    page.canvas().fillRectangle({0, 0, 100, 20}, Brush::solid(color::red));
    page.paint = [](Canvas& canvas) { canvas.fillRectangle({0, 0, 400, 10}, Brush::solid(color::blue)); };
    page.invalidate(Rect{50, 0, 100, 20});
    EXPECT_EQ(ui.pixel(page, {10, 5}), color::red);
    EXPECT_EQ(ui.pixel(page, {70, 5}), color::blue);
    EXPECT_EQ(ui.pixel(page, {70, 15}), color::white);
}

TEST_F(Windows, AWindowThatGrowsBeforeItsFirstPaintShowsItsBackgroundWhereItDrawsNothing) {
    // Large enough that the memory of its picture is made ready ahead, as it first grows and then grows again.
    FrameWindow large("Large");
    large.setInsideSize({1200, 900});
    Page grown(large);
    grown.paint = [](Canvas& canvas) { canvas.fillRectangle({0, 0, 10, 10}, Brush::solid(color::blue)); };
    large.show();
    grown.show();
    grown.setBounds({0, 0, 900, 700});
    grown.setBounds({0, 0, 1200, 900});
    ui.settle();

    const Size inside = grown.insideSize();
    const Image picture = ui.grab(grown);
    EXPECT_EQ(test::countPixels(picture, color::blue), 100);
    EXPECT_EQ(test::countPixels(picture, color::white), inside.width * inside.height - 100);
}

TEST_F(Windows, PostedMessagesWaitInOrderAndGoWithTheirWindow) {
    auto other = std::make_unique<Page>(frame);
    other->post(9);
    for (const int message : {1, 2, 3, 2}) page.post(message);
    page.removePosted(2);
    other.reset();
    EXPECT_TRUE(page.isPosted(3));
    EXPECT_THAT(page.take(), IsEmpty());
    ui.settle();
    EXPECT_THAT(page.take(), ElementsAre("message 1", "message 3"));

    sendKeystroke({keyOf('X')}, 'x');
    page.startTimer(7, 1);
    EXPECT_TRUE(ui.waitUntil([&] { return !page.log.empty(); }));
    EXPECT_EQ(page.log.front(), "timer 7");
    EXPECT_EQ(page.typed, "x");
}

TEST_F(Windows, ABusyProgramRepaintsButTakesNoInputExceptTheKeyThatInterrupts) {
    int paints = 0;
    page.paint = [&](Canvas&) { ++paints; };
    page.invalidate(Rect{0, 0, 400, 10});
    page.post(5);
    constexpr int interval = 1;
    page.startTimer(7, interval);
    // The keys come, and the timer falls due, while the program looks at nothing.
    for (const char* chord : {"X", "Ctrl+Pause", "Y"}) ui.pressLater(chord, interval);
    ui.waitUntilHandedOver();

    processPaintingOnly();
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(takeInterrupt());
    EXPECT_FALSE(takeInterrupt());
    EXPECT_THAT(page.keys, IsEmpty());
    EXPECT_THAT(page.take(), IsEmpty());

    // What was posted waits for the program's next look at its events; the keys are gone.
    ui.settle();
    EXPECT_THAT(page.take(), ElementsAre("message 5"));
    EXPECT_TRUE(ui.waitUntil([&] { return !page.log.empty(); }));
    EXPECT_EQ(page.log.front(), "timer 7");
    EXPECT_THAT(page.keys, IsEmpty());

    // Under a watch the key that interrupts reaches no window, and others go where they always go.
    const InterruptWatch watch;
    ui.press("Pause");
    ui.press("Z");
    EXPECT_TRUE(takeInterrupt());
    EXPECT_THAT(page.keys, ElementsAre(keyOf('Z')));
}

TEST_F(Windows, AProgramBusyForAMomentHoldsInputInOrderUntilItIsDone) {
    page.post(5);
    const auto holdWhile = [&](const std::function<void()>& user) {
        bool done = false;
        ui.later(0, [&] {
            user();
            done = true;
        });
        // The limit only guards against a hang.
        for (const uint64_t giveUp = tickCount() + 120'000; !done && tickCount() < giveUp;) processHoldingInput();
        ASSERT_TRUE(done);
    };
    holdWhile([&] {
        ui.press("X");
        ui.press("Ctrl+Pause");
        ui.click(page, {30, 20});
        ui.press("Y");
    });
    EXPECT_TRUE(takeInterrupt());
    EXPECT_THAT(page.keys, IsEmpty());
    EXPECT_THAT(page.take(), IsEmpty());

    releaseHeldInput(true);
    ui.settle();
    EXPECT_THAT(page.keys, ElementsAre(keyOf('X'), keyOf('Y')));
    EXPECT_EQ(page.typed, "xy");
    EXPECT_THAT(page.take(), ElementsAre("message 5", "down 30", "up 30"));

    holdWhile([&] { ui.press("Z"); });
    releaseHeldInput(false);
    ui.settle();
    EXPECT_EQ(page.typed, "xy");
}

TEST_F(Windows, UnderAHoldTheProgramGoesOnWithItsOwnKeysAndTheUsersFollowInOrder) {
    auto hold = std::make_unique<InputHold>();
    ui.press("X");
    ui.click(page, {30, 20});
    ui.compose("y");
    sendKeystroke({keyOf('S')}, 's');
    page.post(5);
    ui.settle();
    EXPECT_THAT(page.keys, ElementsAre(keyOf('S')));
    EXPECT_EQ(page.typed, "s");
    EXPECT_THAT(page.take(), ElementsAre("message 5"));

    // Held, they wait for the program's word; what comes meanwhile waits behind them.
    hold.reset();
    ui.settle();
    EXPECT_EQ(page.typed, "s");
    releaseHeldInput(true);
    ui.pressAtOnce("Z");
    ui.settle();
    EXPECT_THAT(page.keys, ElementsAre(keyOf('S'), keyOf('X'), keyOf('Z')));
    EXPECT_EQ(page.typed, "sxyz");
    EXPECT_THAT(page.take(), ElementsAre("down 30", "up 30"));

    hold = std::make_unique<InputHold>();
    ui.press("W");
    hold.reset();
    releaseHeldInput(false);
    ui.settle();
    EXPECT_EQ(page.typed, "sxyz");
}

TEST_F(Windows, AClickMayDestroyItsOwnButtonAndKeysReturnToThePage) {
    auto button = std::make_unique<Control>(page, ControlKind::pushButton, 4500, "Go");
    button->setBounds({10, 10, 90, 40});
    button->show();
    page.command = [&] { button.reset(); };
    ui.click(page, {30, 20});
    EXPECT_THAT(page.take(), ElementsAre("command 4500"));
    ui.type("k");
    EXPECT_EQ(page.typed, "k");
}

TEST_F(Windows, ControlsFollowThePainting) {
    Control list(page, ControlKind::listBox, 4500);
    page.paint = [&](Canvas&) { list.place({10, 10, 100, 80}); };
    page.invalidate();
    page.update();
    EXPECT_TRUE(list.isShown());

    page.paint = nullptr;
    page.invalidate(Rect{200, 200, 210, 210});
    page.update();
    EXPECT_TRUE(list.isShown());
    page.invalidate();
    page.update();
    EXPECT_FALSE(list.isShown());
}

TEST_F(Windows, AHugeButtonIsDrawnOnlyWhereItShows) {
    Control button(page, ControlKind::ownerDrawnButton, 5);
    page.drawItem = [](const DrawItemEvent& item) {
        EXPECT_LE(item.canvas.size().width, 400);
        item.canvas.fillRectangle({1010, 1020, 1015, 1025}, Brush::solid(color::green));
    };
    button.place({-1000, -1000, 20000, 20000});
    EXPECT_EQ(test::countPixels(ui.grab(page), color::green, Rect{10, 20, 15, 25}), 25);
}

TEST_F(Windows, ListsReportOnlyWhatTheUserDoes) {
    for (const ControlKind kind : {ControlKind::listBox, ControlKind::dropDownList, ControlKind::comboBox}) {
        Control list(page, kind, 5);
        list.place({10, 10, 150, 100});
        list.setSorted(true);
        list.setItems({"pear", "Apple", "fig"});
        EXPECT_EQ(list.selection(), Control::noSelection);
        list.select(0);
        EXPECT_EQ(list.text(), "Apple");
        EXPECT_THAT(page.take(), IsEmpty());

        ui.choose(list, "pear");
        EXPECT_THAT(page.take(), ElementsAre("command 5"));
        EXPECT_EQ(list.itemData(list.selection()), 0);
    }
}

TEST_F(Windows, AComboBoxKeepsItsKeysButForThoseItsFilterTakes) {
    Control combo(page, ControlKind::comboBox, 5);
    combo.place({10, 10, 150, 40});
    combo.keyFilter = [&](const KeyEvent& event) {
        if (event.key == Key::tab) page.setFocus();
        return event.key == Key::tab;
    };
    combo.setFocus();
    ui.type("x\r\t");
    EXPECT_EQ(combo.text(), "x");
    EXPECT_THAT(page.take(), ElementsAre("command 5", "left 5"));
    EXPECT_THAT(page.keys, IsEmpty());
}

TEST_F(Windows, AChildOutlivesItsParentSafely) {
    auto parent = std::make_unique<Page>(frame);
    Control child(*parent, ControlKind::edit, 1, "kept");
    parent.reset();
    ui.settle();
    child.show();
    EXPECT_FALSE(child.isShown());
    EXPECT_EQ(child.text(), "kept");
}

}  // namespace
}  // namespace platform
