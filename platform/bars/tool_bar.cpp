/*
 * Puts a toolkit tool bar behind `ToolBar` and keeps its buttons in step with the program. An
 * event filter on the whole application restarts a short timer after input, and when that runs out
 * `refresh` asks `stateOf` about the buttons and applies the answers. Clicks go through the queue
 * to `onPressed`, while the hover and context menu handlers are called directly. The bar's place
 * is read from the toolkit, so a drag by the user needs no record here. A floating bar is a window
 * of its own, which `show` holds back until the frame appears.
 */
#include "platform/bars/tool_bar.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLayout>
#include <QPainter>
#include <QToolBar>
#include <QWindow>

#include "platform/bars/qt/flat_button.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_frame.h"

namespace platform {
namespace {

constexpr int buttonPadding = 5;
constexpr int barMargin = 3;
constexpr int gapExtent = 11;
constexpr int pauseMilliseconds = 80;
constexpr QPoint floatingOffset(60, 110);

// Read in both directions, by `BarWidget::position` and by `setPosition`. Floating has no entry,
// and both treat a missing match as that case.
constexpr std::pair<BarPosition, Qt::ToolBarArea> areas[] = {{BarPosition::left, Qt::LeftToolBarArea},
                                                             {BarPosition::top, Qt::TopToolBarArea},
                                                             {BarPosition::right, Qt::RightToolBarArea},
                                                             {BarPosition::bottom, Qt::BottomToolBarArea}};

/// A thin line across the bar.
class Gap : public QWidget {
public:
    explicit Gap(QToolBar& bar) : bar(bar) { setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred); }

    QSize sizeHint() const override { return {gapExtent, gapExtent}; }

private:
    void paintEvent(QPaintEvent*) override {
        const QRect line = bar.orientation() == Qt::Horizontal
                               ? QRect(width() / 2, buttonPadding, 1, height() - 2 * buttonPadding)
                               : QRect(buttonPadding, height() / 2, width() - 2 * buttonPadding, 1);
        QPainter(this).fillRect(line, dividerColor());
    }

    QToolBar& bar;
};

class BarWidget : public QToolBar {
public:
    explicit BarWidget(QMainWindow& frame) : frame(frame) {
        layout()->setContentsMargins(barMargin, barMargin, barMargin, barMargin);
        layout()->setSpacing(0);
        // Each start begins the wait again, so a burst of input costs one refresh: releases at 0
        // and 50 ms lead to one at 130 ms.
        pause.setSingleShot(true);
        pause.setInterval(pauseMilliseconds);
        pause.callOnTimeout([this] {
            if (ToolBar* bar = owner(); bar && isVisible()) bar->refresh();
        });
        // A bar that was dragged away becomes the active window, but it has no use for the keyboard.
        const auto returnFocus = [this](const QWindow* active) {
            if (active && active == windowHandle()) this->frame.activateWindow();
        };
        // Queued, so that the frame is activated after the toolkit has finished the present change
        // of focus, not in the middle of it.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, returnFocus, Qt::QueuedConnection);
        frame.addToolBar(this);
        qApp->installEventFilter(this);
    }

    ToolBar* owner() const { return dynamic_cast<ToolBar*>(windowOf(this)); }

    BarPosition position() {
        for (const auto& [position, area] : areas) {
            if (!isFloating() && frame.toolBarArea(this) == area) return position;
        }
        return BarPosition::floating;
    }

    QMainWindow& frame;
    std::vector<std::pair<int, FlatButton*>> buttons;
    QTimer pause;
    bool waitsForFrame = false;

private:
    // Sees the events of the whole application, so it must stay cheap, and it returns false to let
    // them all go on to their targets.
    bool eventFilter(QObject* target, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::WindowActivate: pause.start(); break;
        case QEvent::Enter:
        case QEvent::Leave: reportHover(target, event->type() == QEvent::Enter); break;
        case QEvent::Show:
            // The flag is cleared as it is read, so a later show of the frame does not bring back
            // a bar that has been hidden since.
            if (target == &frame && std::exchange(waitsForFrame, false)) show();
            break;
        default: break;
        }
        return false;
    }

    void reportHover(const QObject* target, bool entered) const {
        // Gaps are children of the bar too. They pass this test but match no button below, so
        // nothing is reported for them.
        if (target->parent() != this || !owner()) return;
        for (const auto& [id, button] : buttons) {
            if (button == target) return owner()->onHover(entered ? std::optional(id) : std::nullopt);
        }
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        if (owner()) owner()->onContextMenu(fromQt(event->globalPos()));
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), toQColor(color::dialog));
        // Of a docked bar's outline, only the edge that faces the windows falls inside.
        const auto inset = [now = position()](BarPosition facing) {
            return now == BarPosition::floating || now == facing ? 0 : 1;
        };
        painter.setPen(toQColor(color::border));
        // `drawRect` draws its right and bottom lines one pixel beyond the rectangle's size. A bar
        // docked on the left gets the adjustment (-1, -1, -1, 0), which leaves its right line on
        // the last column inside and pushes the other three out. A floating bar gets (0, 0, -1,
        // -1) and shows all four.
        painter.drawRect(rect().adjusted(-inset(BarPosition::right), -inset(BarPosition::bottom),
                                         inset(BarPosition::left) - 1, inset(BarPosition::top) - 1));
        drawGrip(painter);
    }

    void drawGrip(QPainter& painter) const {
        constexpr int dot = 2;
        const bool across = orientation() == Qt::Horizontal;
        // Two rows of three dots, 5 and 9 pixels from the start of the bar. Each dot is 2 pixels
        // wide with 2 pixels to the next.
        for (const int along : {barMargin + dot, barMargin + 3 * dot}) {
            for (const int offset : {-5, -1, 3}) {
                const QPoint at = across ? QPoint(along, height() / 2 + offset) : QPoint(width() / 2 + offset, along);
                painter.fillRect(QRect(at, QSize(dot, dot)), toQColor(color::border));
            }
        }
    }
};

std::unique_ptr<Window::Native> makeBar(FrameWindow& frame) {
    auto* widget = new BarWidget(*nativeOf(frame).mainWindow);
    return std::make_unique<Window::Native>(widget, widget);
}

BarWidget& widgetOf(const ToolBar& bar) {
    return static_cast<BarWidget&>(*bar.native().outer);
}

FlatButton* findButton(const ToolBar& bar, int wanted) {
    for (const auto& [id, button] : widgetOf(bar).buttons) {
        if (id == wanted) return button;
    }
    return nullptr;
}

}  // namespace

ToolBar::ToolBar(FrameWindow& frame, std::string_view title) : Window(makeBar(frame), &frame) {
    Window::setText(title);
}

void ToolBar::setButtons(const std::vector<Button>& buttons, int iconSide) {
    BarWidget& bar = widgetOf(*this);
    // Cleared first, so that no lookup by id finds a button that is about to go.
    bar.buttons.clear();
    for (QAction* action : bar.actions()) {
        bar.removeAction(action);
        // The action owns the button that was added through it, so both go together. Deferring
        // this lets an event that is still being handled finish first.
        action->deleteLater();
    }
    const int side = iconSide + 2 * buttonPadding;
    for (const Button& wanted : buttons) {
        if (wanted.id == 0) {
            bar.addWidget(new Gap(bar));
            continue;
        }
        auto* button = new FlatButton(wanted.icon, iconSide, {side, side});
        button->setToolTip(toQt(wanted.name).toHtmlEscaped());
        button->setAccessibleName(toQt(wanted.name));
        // The id is copied, as `wanted` ends with the loop. Since `onPressed` runs later from the
        // queue, it may call `setButtons` and so remove the very button that was clicked.
        QObject::connect(button, &QAbstractButton::clicked, button, [&bar, id = wanted.id] {
            if (ToolBar* owner = bar.owner()) owner->post([owner, id] { owner->onPressed(id); });
        });
        bar.addWidget(button);
        bar.buttons.emplace_back(wanted.id, button);
    }
    // The frame's layout sizes a docked bar, but nothing else fits a floating one to its new
    // buttons.
    if (bar.isFloating()) bar.resize(bar.sizeHint());
    refresh();
}

Rect ToolBar::buttonBounds(int id) const {
    const FlatButton* button = findButton(*this, id);
    return button ? fromQt(button->geometry()) : Rect{};
}

std::optional<ToolBar::ButtonState> ToolBar::shownState(int id) const {
    const FlatButton* button = findButton(*this, id);
    if (!button) return std::nullopt;
    return ButtonState{button->isEnabled(), button->isMarked()};
}

BarPosition ToolBar::position() const {
    return widgetOf(*this).position();
}

void ToolBar::setPosition(BarPosition wanted, std::optional<Point> corner) {
    if (wanted == position()) return;
    BarWidget& bar = widgetOf(*this);
    // Must be read before the bar is removed, which hides it. A bar still waiting for its frame is
    // not visible yet but counts as shown.
    const bool shown = isShown() || bar.waitsForFrame;
    bar.frame.removeToolBar(&bar);
    // Makes a floating bar an ordinary child widget again, so that the frame can dock it.
    bar.setWindowFlags(Qt::Widget);
    // Stays at the top for a floating bar, which is first docked there so that it still belongs to
    // the frame.
    Qt::ToolBarArea home = Qt::TopToolBarArea;
    for (const auto& [position, area] : areas) {
        if (position == wanted) home = area;
    }
    bar.frame.addToolBar(home, &bar);
    if (wanted == BarPosition::floating) {
        // The toolkit has no call for this: a bar floats when it is a window, as it is after being dragged away.
        bar.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        // A corner that lies on no screen, perhaps because a monitor has been unplugged, is
        // dropped in favour of a point 60 pixels right of and 110 below the frame's own corner.
        const bool visible = corner && QGuiApplication::screenAt(toQt(*corner));
        bar.setGeometry({visible ? toQt(*corner) : bar.frame.mapToGlobal(floatingOffset), bar.sizeHint()});
    }
    // Changing the window flags hides a widget, so this has to come last.
    show(shown);
}

void ToolBar::show(bool shown) {
    BarWidget& bar = widgetOf(*this);
    // Hiding the bar also clears the flag, so it does not turn up when the frame is shown.
    bar.waitsForFrame = shown && bar.isFloating() && !bar.frame.isVisible();
    Window::show(shown && !bar.waitsForFrame);
    // The timer skips a hidden bar, so its buttons may be out of date by now.
    bar.pause.start();
}

void ToolBar::refresh() {
    // `stateOf` is called directly, and `setButtons` ends here too, so an override must be ready
    // to answer for the new ids before the buttons are set.
    for (const auto& [id, button] : widgetOf(*this).buttons) {
        const ButtonState state = stateOf(id);
        button->setEnabled(state.enabled);
        button->setMarked(state.checked);
    }
}

}  // namespace platform
