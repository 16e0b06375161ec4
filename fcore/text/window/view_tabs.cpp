/*
 * Shows a row of owner-drawn buttons, one for each view in a fixed table. The table ties control
 * id, view, caption and place together, and creation, drawing and invalidation all look things up
 * in it. Drawing is static: whoever receives a draw event can pass it to drawTab without holding
 * the row itself.
 */
#include "fcore/text/window/view_tabs.h"

#include "fcore/object/settings/messages.h"
#include "fcore/text/window/mdi_container.h"

namespace vireo {
namespace {

using namespace platform;

struct Tab {
    int id;
    ViewType view;
    const char* name;
    libraryText::Number caption;
    int x;
    int width;
};

// Each tab starts two pixels after the one before it ends: 0 + 112 + 2 is 114, and 114 + 85 + 2 is
// 201. A changed width means moving all tabs to its right.
constexpr Tab tabs[] = {
    {650, ViewType::formLayout, "Current Page", libraryText::formLayoutTab, 0, 112},
    {651, ViewType::routing, "Route", libraryText::routingTab, 114, 85},
    {652, ViewType::menuEdit, "MenuEdit", libraryText::menuTab, 201, 85},
    {653, ViewType::script, "Script", libraryText::scriptTab, 288, 85},
};

constexpr Point captionPosition{10, 4};
constexpr int captionHeight = 11;
constexpr int cornerRadius = 4;

const Tab* findTab(int controlId) {
    for (const Tab& tab : tabs) {
        if (tab.id == controlId) return &tab;
    }
    return nullptr;
}

}  // namespace

ViewTabs::ViewTabs(Window& formWindow) : Window(&formWindow, {.background = rowColor, .takesFocus = false}) {
    for (const Tab& tab : tabs) {
        buttons.push_back(std::make_unique<Control>(*this, ControlKind::ownerDrawnButton, tab.id, tab.name));
        buttons.back()->setBounds(Rect::at({tab.x, 0}, {tab.width, MDIContainer::tabRowHeight}));
        buttons.back()->show();
    }
}

bool ViewTabs::isTab(int controlId) {
    return findTab(controlId) != nullptr;
}

void ViewTabs::drawTab(const DrawItemEvent& item, std::optional<ViewType> current) {
    // Ids outside the table draw nothing. When current is empty the comparison is false for each
    // tab, so none looks active.
    if (const Tab* tab = findTab(item.id)) drawFace(item, loadMRCString(tab->caption), tab->view == current);
}

void ViewTabs::drawFace(const DrawItemEvent& item, std::string_view caption, bool active) {
    Canvas& canvas = item.canvas;
    const Canvas::Saved saved(canvas);
    // The rounded shape leaves its corners uncovered, so the row's colour goes down first.
    canvas.fillRectangle(item.bounds, Brush::solid(rowColor));
    canvas.setPen(Pen::none());
    canvas.setBrush(Brush::solid(active ? color::white : color::accent));
    canvas.drawRoundedRectangle(item.bounds, {cornerRadius, cornerRadius, 0, 0});
    canvas.setFont({.face = "MS Sans Serif", .height = captionHeight});
    canvas.setTextColor(active ? color::black : color::white);
    canvas.drawText(captionPosition, caption);
}

void ViewTabs::invalidateTab(ViewType view) {
    for (const auto& button : buttons) {
        // The lookup needs no null check because each button was made from an entry of the table.
        if (findTab(button->id())->view == view) button->invalidate();
    }
}

}  // namespace vireo
