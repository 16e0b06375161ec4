#include "fcore/text/window/mdi_container.h"

#include <gmock/gmock.h>

#include "fcore/text/editor/undo.h"
#include "fcore/text/window/window_control.h"
#include "tests/support/regional_settings.h"
#include "tests/support/ui.h"

namespace vireo {
namespace {

using platform::ControlKind;
using platform::Orientation;
using testing::ElementsAre;

class View : public DisplayState {
public:
    explicit View(ViewType type, MDIContainer* container = nullptr) : DisplayState(container), type(type) {}

    TypeId typeId() const override { return static_cast<TypeId>(type); }
    void setActive() override { log.push_back("active"); }
    void setInActive(bool) override { log.push_back("inactive"); }
    void handleWMClose() override {
        type == ViewType::formLayout ? log.push_back("close?") : DisplayState::handleWMClose();
    }
    void handleWMDestroy() override { log.push_back("destroy"); }
    void handleWMCommand(const platform::CommandEvent& event) override { log.push_back(std::to_string(event.id)); }
    void sizeWindows(int width, int height) override { size = {width, height}; }
    Region getRegion(bool) override { return {0, 0, 8000, 10000}; }

    void display() override {}
    void addUndoVirtual(Owned<UNDOITEM>) override {}
    void clearSelectedObjects() override {}
    const std::vector<SelectableObject*>& getSelectedObjects() const override { return lastSelected; }
    void resetSelectedObjects(const std::vector<SelectableObject*>&) override {}
    void selectObject(bool, SelectableObject&) override {}
    void deselectObject(SelectableObject&) override {}
    void save() override {}

    ViewType type;
    std::vector<std::string> log;
    platform::Size size;
};

class FormWindow : public testing::Test {
protected:
    FormWindow() {
        frame.show();
        container.createMDIWindow(frame, {}).show();
        ui.settle();
    }

    test::Ui ui;
    platform::MdiFrame frame{"Frame"};
    View layout{ViewType::formLayout};
    MDIContainer container{layout, nullptr, false};
};

TEST_F(FormWindow, HandsItsEventsToTheCurrentView) {
    EXPECT_EQ(layout.size, container.window()->insideSize());
    ui.press("Del");
    ui.clickButton(*container.window(), "Script");
    ui.close(*container.window());
    container.close();
    EXPECT_THAT(layout.log, ElementsAre("active", "1104", "653", "close?", "inactive", "destroy"));
    EXPECT_EQ(frame.activeChild(), nullptr);
}

TEST_F(FormWindow, AnotherViewLightsItsTabAndLeavesTheFormToTheLayout) {
    const platform::Point layoutTab{105, 18}, scriptTab{365, 18};
    EXPECT_EQ(ui.pixel(*container.window(), layoutTab), platform::color::white);
    {
        View script(ViewType::script, &container);
        container.setCurrentState(&script);
        EXPECT_EQ(ui.pixel(*container.window(), scriptTab), platform::color::white);
        EXPECT_EQ(ui.pixel(*container.window(), layoutTab), platform::color::accent);
        script.modify();
        ui.close(*container.window());
    }
    EXPECT_TRUE(layout.modified);
    EXPECT_EQ(layout.log.back(), "close?");
    EXPECT_EQ(container.getCurrentState(), &layout);
    EXPECT_FALSE(container.handleToggleTabsVisible());
    EXPECT_TRUE(container.handleToggleTabsVisible());
}

TEST_F(FormWindow, ScrollBoxesRunOverAQuarterMoreThanTheDocument) {
    platform::Window page(container.window(), {.scrollBars = true});
    page.setScrollRange(Orientation::horizontal, 0, DisplayState::scrollRange);
    for (const auto& [x, box] : {std::pair{5000, 500}, {20000, 1000}}) {
        layout.setNewScrollPosition(page, x, 0);
        EXPECT_EQ(page.scrollPosition(Orientation::horizontal), box);
    }
}

TEST_F(FormWindow, ControlsAreMovedNotRemadeAndHideWhenTiny) {
    platform::Window page(container.window());
    SimpleWindow surface(&page, CoordinateSystem::standard);
    MSWindowControl first(ControlKind::pushButton), second(ControlKind::listBox);
    int made = 0;
    const auto draw = [&](MSWindowControl& control, float zoom) {
        surface.zoom = zoom;
        control.makeMSControl(
            surface, [&](platform::Control&) { ++made; }, "Go", nullptr, 1000, 500, 1000, 250, layout);
    };
    draw(first, 1);
    draw(second, 1);
    EXPECT_EQ(second.id(), firstControlId + 1);
    draw(first, 0.1f);
    EXPECT_FALSE(first.window()->isShown());
    draw(first, 2);
    EXPECT_TRUE(first.window()->isShown());
    EXPECT_EQ(first.window()->bounds(), (platform::Rect{192, 96, 384, 144}));
    EXPECT_EQ(made, 2);
}

TEST(Coordinates, AreShownAsTheyAreRead) {
    const View view(ViewType::formLayout);
    EXPECT_EQ(view.getCoordFromString("auto"), DisplayState::autoCoord);
    EXPECT_EQ(view.setCoordIntoString(DisplayState::autoCoord), "Auto");
    EXPECT_EQ(view.getCoordFromString("2.5 in"), 2500);
    EXPECT_EQ(view.setCoordIntoString(1250), "1.25");

    const test::RegionalSettings german(test::RegionalSettings::german());
    EXPECT_EQ(view.setCoordIntoString(1250), "1,25");
    EXPECT_EQ(view.getCoordFromString("1,25"), 1250);
}

}  // namespace
}  // namespace vireo
