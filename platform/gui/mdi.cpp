// Qt's MDI area forgets its active window whenever the program loses the focus, and knows none while it is hidden.
// So the frame keeps its own record of which child is active, and only listens to the area for the user's choices.

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "platform/gui/frame_window.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/input.h"
#include "platform/gui/qt/native_frame.h"

namespace platform {
namespace {

constexpr double defaultFrameShare = 0.85;
constexpr double defaultChildShare = 0.9;
constexpr double cascadedChildShare = 0.8;
// Later windows get a number without a shortcut, since the mark in "&10" would make 1 the shortcut
// a second time.
constexpr int numberedWindows = 9;

class SubWindow : public QMdiSubWindow {
public:
    /// The size that cascading gives it.
    QSize sizeHint() const override {
        return mdiArea() ? mdiArea()->size() * cascadedChildShare : QMdiSubWindow::sizeHint();
    }

protected:
    /// Qt hides a window for a moment to maximize or restore it, which must not move the focus to another control.
    bool focusNextPrevChild(bool next) override { return !isHidden() && QMdiSubWindow::focusNextPrevChild(next); }
};

/// Qt's area takes Ctrl+Shift+Tab from every window in it; ours type a tab character with that key.
class Area : public QMdiArea {
protected:
    // Returning false passes the key on to the focused widget. Ctrl is not tested, so plain
    // Shift+Tab goes past the area's own handling too.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const KeyEvent keys = fromQt(*static_cast<QKeyEvent*>(event));
            if (keys.key == Key::tab && keys.shift) return false;
        }
        return QMdiArea::eventFilter(target, event);
    }
};

// The cast holds because makeMdiChild puts a SubWindow in `outer` of each child.
QMdiSubWindow& subWindowOf(const MdiChild& child) {
    return *static_cast<QMdiSubWindow*>(child.native().outer);
}

// Holds the record of the active child. The user's choices reach noteActive through the area's
// signal; the program's come through MdiChild::activate and withdraw, which set `switching` while
// they change the area and then update the record themselves.
struct NativeMdiFrame : NativeFrame {
    explicit NativeMdiFrame(QMdiArea* area) : NativeFrame(area, nullptr), area(area) {
        area->setBackground(toQColor(color::workspace).darker(108));
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // A click on the empty workspace thus leaves the focus with the control that has it.
        area->setFocusPolicy(Qt::NoFocus);
        outer->resize(outer->screen()->availableSize() * defaultFrameShare);
        // The area also reports that it has no active window, as when the program loses the focus.
        // No child is found then, and the record stays as it is.
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [this, frame = watch()](QMdiSubWindow* chosen) {
            auto* child = dynamic_cast<MdiChild*>(windowOf(chosen));
            if (frame && !switching && child && child->isShown()) noteActive(child);
        });
        menuHost->listWindows = [frame = watch()](QMenu& menu) {
            if (const auto* mdi = dynamic_cast<MdiFrame*>(frame.get())) listWindows(*mdi, menu);
        };
    }

    static void listWindows(const MdiFrame& frame, QMenu& menu) {
        int number = 0;
        for (MdiChild* child : frame.mdiChildren()) {
            if (!child->isShown()) continue;
            if (++number == 1) menu.addSeparator();
            // A '&' in a title would be taken for a shortcut mark, so "R&D" becomes "R&&D".
            const QString title = subWindowOf(*child).windowTitle().replace(u'&', "&&");
            // The title is added after arg has run, so a "%1" within it stays as it stands.
            QAction* item = menu.addAction(QString(number <= numberedWindows ? "&%1 " : "%1 ").arg(number) + title);
            item->setCheckable(true);
            item->setChecked(child == frame.activeChild());
            // The watch is asked again after restore, because what that sets off may destroy the
            // child.
            QObject::connect(item, &QAction::triggered, item, [child, watch = WindowWatch(*child)] {
                if (watch && child->isMinimized()) child->restore();
                if (watch) child->activate();
            });
        }
    }

    // Tells the old child first, then the new one. `active` has changed before either call, so a
    // handler that asks for the active child gets the new one.
    void noteActive(MdiChild* child) {
        if (child == active) return;
        const WindowWatch coming = child ? WindowWatch(*child) : WindowWatch();
        MdiChild* leaving = std::exchange(active, child);
        if (child) {
            // Moves the child to the end without a duplicate: with A, B, C in the history,
            // activating A leaves B, C, A.
            std::erase(history, child);
            history.push_back(child);
        }
        if (leaving) leaving->onActivate(false);
        // The handler of the leaving child may have destroyed the new one or activated another;
        // then this call must not be made.
        if (coming && active == child) child->onActivate(true);
    }

    /// Hides the child and passes the activation on if it had it.
    void withdraw(MdiChild& child) {
        // Done first, so that history.back() below is the child that was active before this one.
        std::erase(history, &child);
        const bool wasMaximized = child.isMaximized();
        {
            // Hiding makes the area pick a window by its own order. That pick must not enter the
            // record, as the history decides here.
            const QScopedValueRollback byProgram(switching, true);
            subWindowOf(child).hide();
        }
        // When a child in the background goes, the active one keeps its place.
        if (active != &child) return;
        if (history.empty()) {
            if (QWidget* focus = outer->focusWidget()) focus->clearFocus();
            return noteActive(nullptr);
        }
        // The next child takes over the maximized state. Children in the history are shown, so
        // maximize acts at once instead of waiting for activate.
        if (wasMaximized) history.back()->maximize();
        history.back()->activate();
    }

    QMdiArea* const area;
    MdiChild* active = nullptr;
    /// The shown children, the latest active one last.
    std::vector<MdiChild*> history;
    /// The program is changing the area, whose reports then say nothing about the user's choice.
    bool switching = false;
};

NativeMdiFrame& mdiOf(const MdiFrame& frame) {
    return static_cast<NativeMdiFrame&>(frame.native());
}

struct NativeMdiChild : Window::Native {
    NativeMdiChild(QMdiSubWindow* window, QWidget* inside) : Native(window, inside) {}
    ~NativeMdiChild() override { leaveArea(); }

    void leaveParent() override {
        leaveArea();
        Native::leaveParent();
    }

    // Runs from leaveParent and again from the destructor; the second time mdiArea() is null and
    // nothing happens. removeSubWindow does not delete the window. Signals are blocked because the
    // removal may make the area report another active window.
    void leaveArea() {
        auto* window = static_cast<QMdiSubWindow*>(outer);
        if (QMdiArea* area = window->mdiArea()) {
            const QSignalBlocker silent(area);
            area->removeSubWindow(window);
        }
    }
};

std::unique_ptr<Window::Native> makeMdiFrame() {
    ensureApplication();
    return std::make_unique<NativeMdiFrame>(new Area);
}

/// A step further than the window before, as far as there is room. Left to Qt, a window that avoids the others may
/// have its title buttons outside the frame.
QPoint cascadedPlace(const MdiFrame& frame, QSize spareRoom) {
    // The new child is not among the frame's children yet. With a step of 34, the third child goes
    // to 68, 68, or to 50, 50 if only 50 pixels are spare.
    const int offset = static_cast<int>(frame.mdiChildren().size()) * mdiChildMargins().height;
    return {std::min(offset, spareRoom.width()), std::min(offset, spareRoom.height())};
}

std::unique_ptr<Window::Native> makeMdiChild(MdiFrame& frame, const MdiChildStyle& style, std::optional<Size> size) {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, style.minimizeBox);
    flags.setFlag(Qt::WindowMaximizeButtonHint, style.maximizeBox);
    auto* window = new SubWindow;
    auto* inside = new QWidget;
    // Lets a child without controls take the focus itself, which activate relies on.
    inside->setFocusPolicy(Qt::StrongFocus);
    window->setWidget(inside);
    auto native = std::make_unique<NativeMdiChild>(window, inside);

    NativeMdiFrame& mdi = mdiOf(frame);
    // Adding the window may make the area report it as active, though it stays hidden and outside
    // the history until activate shows it.
    const QScopedValueRollback byProgram(mdi.switching, true);
    mdi.area->addSubWindow(window, flags);
    window->hide();
    // An area that has not been shown may not have been laid out, so the frame's own size stands
    // in for it.
    const QSize room = mdi.outer->isVisible() ? mdi.area->size() : mdi.outer->size();
    // A wish for 800 by 600 in a room of 700 by 650 gives 700 by 600.
    window->resize(size ? toQt(*size).boundedTo(room) : room * defaultChildShare);
    // A child that can be maximized must stay resizable even without a sizing frame, as a fixed
    // size would stop it from filling the area.
    if (!style.sizingFrame && !style.maximizeBox && !style.maximized) window->setFixedSize(window->size());
    window->move(cascadedPlace(frame, room - window->size()));
    // Qt puts off the layout of a hidden window. Doing it now gives `inside` its size before the
    // first show.
    window->layout()->activate();
    relayEvents(*native, true);
    return native;
}

}  // namespace

MdiFrame::MdiFrame(std::string_view title) : FrameWindow(makeMdiFrame(), title, nullptr) {}

MdiChild* MdiFrame::activeChild() const {
    return mdiOf(*this).active;
}

// Includes hidden children and passes over other windows that belong to the frame.
std::vector<MdiChild*> MdiFrame::mdiChildren() const {
    std::vector<MdiChild*> found;
    for (Window* window : children()) {
        if (auto* child = dynamic_cast<MdiChild*>(window)) found.push_back(child);
    }
    return found;
}

void MdiFrame::tile() {
    mdiOf(*this).area->tileSubWindows();
}
void MdiFrame::cascade() {
    mdiOf(*this).area->cascadeSubWindows();
}

MdiChild::MdiChild(MdiFrame& frame, std::string_view title, const MdiChildStyle& style, std::optional<Size> size)
    : Window(makeMdiChild(frame, style, size), &frame), startsMaximized(style.maximized) {
    Window::setText(title);
    QObject::connect(&subWindowOf(*this), &QMdiSubWindow::windowStateChanged, native().outer,
                     [this, watch = WindowWatch(*this)](Qt::WindowStates before, Qt::WindowStates after) {
                         // Gaining or losing activation alone does not count: the differing bits
                         // are taken and WindowActive is masked out. Posting lets Qt finish the
                         // change before onStateChange runs.
                         if (watch && ((before ^ after) & ~Qt::WindowActive)) post([this] { onStateChange(); });
                     });
}

MdiChild::~MdiChild() {
    // Must happen before the object goes, since `active` and `history` hold plain pointers to it.
    if (frame()) mdiOf(*frame()).withdraw(*this);
}

MdiFrame* MdiChild::frame() const {
    return dynamic_cast<MdiFrame*>(parent());
}

void MdiChild::show(bool shown) {
    if (!frame() || shown == isShown()) return;
    if (shown) {
        activate();
    } else {
        mdiOf(*frame()).withdraw(*this);
    }
}

void MdiChild::activate() {
    if (!frame()) return;
    NativeMdiFrame& mdi = mdiOf(*frame());
    QMdiSubWindow& window = subWindowOf(*this);
    // Showing and focusing can run handlers that destroy this child, so the watch is asked before
    // `this` is used again.
    const WindowWatch watch(*this);
    {
        const QScopedValueRollback byProgram(mdi.switching, true);
        // Used up by this showing, so a child that the user restores later is not maximized again.
        if (std::exchange(startsMaximized, false)) {
            window.showMaximized();
        } else {
            window.show();
        }
        mdi.area->setActiveSubWindow(&window);
        window.raise();
        // The area moves the focus only while the program is active.
        QWidget* focus = window.widget()->focusWidget();
        (focus ? focus : window.widget())->setFocus();
    }
    if (watch) mdi.noteActive(this);
}

// showMaximized would also show a hidden child, so for one the wish is only kept until activate.
void MdiChild::maximize() {
    if (isShown()) {
        subWindowOf(*this).showMaximized();
    } else {
        startsMaximized = true;
    }
}

void MdiChild::restore() {
    startsMaximized = false;
    if (isShown()) subWindowOf(*this).showNormal();
}

bool MdiChild::isMaximized() const {
    return startsMaximized || subWindowOf(*this).isMaximized();
}
bool MdiChild::isMinimized() const {
    return subWindowOf(*this).isMinimized();
}

// Both side borders make up the width, the title bar and the lower border the height: a border of
// 4 and a title of 30 give 8 by 34. The height is also the step of cascadedPlace.
Size mdiChildMargins() {
    ensureApplication();
    const int border = QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    const int title = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {2 * border, title + border};
}

}  // namespace platform
