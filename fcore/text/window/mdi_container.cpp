/*
 * Ties one MDI child window to the views that can be shown in it. MDITop receives the window's
 * events and passes them to the container's current DisplayState, except that the container draws
 * the tabs itself. The container owns the window and the tab row but only points to the states,
 * and each state points back to it, so both directions are cut when either goes away. A window
 * exists from createMDIWindow until close; without one, the window operations do nothing.
 */
#include "fcore/text/window/mdi_container.h"

#include <algorithm>
#include <utility>

#include "fcore/text/window/view_tabs.h"

namespace vireo {
namespace {

using namespace platform;

/// Hands each event to the container's current state.
class MDITop : public MdiChild {
public:
    MDITop(MDIContainer& container, MdiFrame& frame, const MdiChildStyle& style, std::optional<Size> size)
        : MdiChild(frame, "Untitled", style, size), container(&container) {}

    /// From now on no events are handed on.
    void forgetContainer() { container = nullptr; }

    void onSize(Size inside) override {
        toState(&DisplayState::sizeWindows, inside.width, inside.height);
        // Tested separately, because container is null once forgetContainer has been called.
        if (container) container->sizeWindows(inside.width, inside.height);
    }

    void onActivate(bool active) override {
        if (active) {
            toState(&DisplayState::setActive);
        } else {
            toState(&DisplayState::setInActive, false);
        }
    }

    void onDrawItem(const DrawItemEvent& item) override {
        // Tabs are drawn by the container whichever state is current; other items belong to the
        // state.
        if (container && ViewTabs::isTab(item.id)) {
            container->handleTabDrawItem(item);
        } else {
            toState(&DisplayState::handleWMDrawItem, item);
        }
    }

    void onMove() override { toState(&DisplayState::handleWMMove); }
    void onClose() override { toState(&DisplayState::handleWMClose); }
    void onStateChange() override { toState(&DisplayState::handleWMSYSCommand); }
    void onCommand(const CommandEvent& event) override { toState(&DisplayState::handleWMCommand, event); }
    void onScroll(const ScrollEvent& event) override { toState(&DisplayState::handleScrollMessage, event); }
    // Three events share one handler and are told apart by kind. A character message carries an
    // empty KeyEvent.
    void onKeyDown(const KeyEvent& key) override { toKeys({KeyMessage::Kind::down, key}); }
    void onKeyUp(const KeyEvent& key) override { toKeys({KeyMessage::Kind::up, key}); }
    void onChar(char character) override { toKeys({KeyMessage::Kind::character, {}, character}); }

private:
    // Calls the given DisplayState method on the current state. The event is dropped when the
    // container is gone or has no state.
    template <class Operation, class... Arguments>
    void toState(Operation operation, const Arguments&... arguments) {
        if (DisplayState* state = container ? container->getCurrentState() : nullptr) (state->*operation)(arguments...);
    }

    void toKeys(const KeyMessage& message) { toState(&DisplayState::handleKeyMessage, message); }

    MDIContainer* container;
};

}  // namespace

MDIContainer::MDIContainer(DisplayState& state, Form* form, bool noTabs) : form(form), noTabs(noTabs) {
    addState(state);
}

MDIContainer::~MDIContainer() {
    // The states outlive the container, so their pointers back to it are cleared.
    for (DisplayState* state : std::exchange(states, {})) state->container = nullptr;
    // The window is destroyed after this body, as a member, and must not hand events to a
    // container that is half gone. The cast holds because only createMDIWindow fills formWindow,
    // with an MDITop.
    if (formWindow) static_cast<MDITop&>(*formWindow).forgetContainer();
}

MdiChild& MDIContainer::createMDIWindow(MdiFrame& frame, const MdiChildStyle& style, std::optional<Size> size) {
    formWindow = std::make_unique<MDITop>(*this, frame, style, size);
    // formWindow is already set here, so the state can reach the window through window() while it
    // handles the call.
    if (DisplayState* state = getCurrentState()) state->handleWMCreate(*formWindow);
    // With noTabs set tabRow stays null, and the tab methods take that as having no tabs.
    if (!noTabs) {
        tabRow = std::make_unique<ViewTabs>(*formWindow);
        sizeWindows(formWindow->insideSize().width, formWindow->insideSize().height);
        tabRow->show();
    }
    return *formWindow;
}

void MDIContainer::addState(DisplayState& state) {
    // Erasing first keeps each state in the list once, so adding a known state only moves it to
    // the front.
    std::erase(states, &state);
    states.insert(states.begin(), &state);
    state.container = this;
}

void MDIContainer::removeState(DisplayState& state) {
    std::erase(states, &state);
    // Lets getCurrentState choose again: with A and B listed and A current, removing A makes B
    // current.
    if (currentState == &state) currentState = nullptr;
    state.container = nullptr;
}

// The first state is remembered once chosen. If A was picked this way, a later addState(B) puts B
// in front but leaves A current.
DisplayState* MDIContainer::getCurrentState() {
    if (!currentState && !states.empty()) currentState = states.front();
    return currentState;
}

// Null goes back to the first state. All tabs are redrawn, since both the old and the new current
// one change their look.
void MDIContainer::setCurrentState(DisplayState* state) {
    currentState = state;
    for (const DisplayState* view : states) invalidateTab(view->viewType());
}

DisplayState* MDIContainer::getState(ViewType type) const {
    const auto found = std::find_if(states.begin(), states.end(),
                                    [&](const DisplayState* state) { return state->viewType() == type; });
    return found != states.end() ? *found : nullptr;
}

void MDIContainer::sizeWindows(int width, int) {
    if (tabRow) tabRow->setBounds({0, 0, width, tabRowHeight});
}

bool MDIContainer::close() {
    if (!formWindow) return true;
    const WindowWatch watch(*formWindow);
    formWindow->show(false);
    // Hiding can run other code that destroys the window; after that, no member is touched.
    if (!watch) return true;

    // The state may destroy this container, so the window is held here.
    const std::unique_ptr<MdiChild> closing = std::move(formWindow);
    // Cut off before the window dies, so that its last events reach neither the container nor a
    // state.
    static_cast<MDITop&>(*closing).forgetContainer();
    // The tab row goes while its parent window still exists.
    tabRow.reset();
    // Must stay the last use of this object. The window itself is destroyed on return, when
    // closing goes out of scope.
    if (DisplayState* state = getCurrentState()) state->handleWMDestroy();
    return true;
}

bool MDIContainer::hide() {
    show(false);
    return true;
}

void MDIContainer::activate(bool maximize) {
    if (!formWindow) return;
    // Activation can also destroy the window, so it is checked before the size is changed.
    const WindowWatch watch(*formWindow);
    formWindow->activate();
    if (!watch) return;
    if (maximize) {
        formWindow->maximize();
    } else {
        formWindow->restore();
    }
}

void MDIContainer::show(bool shown) {
    if (formWindow) formWindow->show(shown);
}

void MDIContainer::bringToTop() {
    if (!formWindow || !formWindow->frame()) return;
    const MdiChild* active = formWindow->frame()->activeChild();
    if (active == formWindow.get() && !active->isMinimized()) return;
    // Maximizes if the active window is minimized or maximized, and otherwise restores, also when
    // no window is active.
    activate(active && (active->isMinimized() || active->isMaximized()));
}

void MDIContainer::setWindowTitle(std::string_view title) {
    if (formWindow) formWindow->setText(title);
}

bool MDIContainer::tabsVisible() const {
    return tabRow && tabRow->isShown();
}

void MDIContainer::invalidateTab(ViewType type) {
    if (tabRow) tabRow->invalidateTab(type);
}

bool MDIContainer::handleToggleTabsVisible() {
    if (!tabRow) return false;
    tabRow->show(!tabsVisible());
    const Size inside = formWindow->insideSize();
    // The state gets the full inside size, with the tab row not subtracted. formWindow needs no
    // test, since a tab row exists only along with a window.
    if (DisplayState* state = getCurrentState()) state->sizeWindows(inside.width, inside.height);
    return tabsVisible();
}

void MDIContainer::handleTabDrawItem(const DrawItemEvent& item) {
    const DisplayState* state = getCurrentState();
    ViewTabs::drawTab(item, state ? std::optional(state->viewType()) : std::nullopt);
}

}  // namespace vireo
