#include "filler/document/form/ribbon.h"

#include <algorithm>

#include "platform/gui/control.h"

namespace vireo {

RIBBON& RIBBON::operator=(const RIBBON& other) {
    std::vector<Owned<RIBBONITEM>> copies;
    for (const auto& item : other.items) copies.push_back(Object::copy(item.get()));
    items = std::move(copies);
    autoLayout = other.autoLayout;
    narrowMargin = other.narrowMargin;
    rowHeight = other.rowHeight;
    return *this;
}

RIBBONITEM* RIBBON::HANDLETOOLBARITEMSELECT(int command) const {
    const auto found =
        std::find_if(items.begin(), items.end(), [command](const auto& item) { return item->commandId == command; });
    return found == items.end() ? nullptr : found->get();
}

void RIBBON::INITRIBBONITEMS(platform::Window* bar) {
    constexpr int headroom = 5;
    if (!autoLayout) return;
    int x = narrowMargin ? 4 : 8;
    int tallest = 0;
    for (const auto& item : items) {
        item->button.reset();
        tallest = std::max(tallest, item->getWindowSize().height);
        x = item->initWindow(bar, x);
    }
    if (tallest > 0) rowHeight = tallest + headroom;
    if (bar) bar->setInsideSize({x + (narrowMargin ? 10 : 8), rowHeight + headroom});
}

}  // namespace vireo
