/*
 * Shows a pop-up list of texts above an anchor rectangle and reports the row picked by a click or
 * Enter. The constructor fills the list, then sizes it, then places it, and this order matters:
 * the size comes from the items and the position from the size. A choice hides the list and goes
 * through the owner's queue to the callback.
 */
#include "platform/bars/popup_list.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_window.h"

namespace platform {
namespace {

constexpr int mostRows = 16;
constexpr int sidePadding = 16;

class ListWidget : public QListWidget {
public:
    explicit ListWidget(std::function<void(int)> chosen) : chosen(std::move(chosen)) {
        setObjectName("POPUPLIST");
        setMouseTracking(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A second click on the anchor closes the list and must not open it again.
        setAttribute(Qt::WA_NoMouseReplay);
        // Lets the highlight follow the mouse. Qt sends `itemEntered` only with mouse tracking on,
        // which is set above.
        connect(this, &QListWidget::itemEntered, this, qOverload<QListWidgetItem*>(&QListWidget::setCurrentItem));
        connect(this, &QListWidget::itemClicked, this, &ListWidget::choose);
    }

    QSize fittingSize() const {
        // The bar takes width from the texts, so room is added once there are more rows than fit.
        // Twenty rows of 18 pixels give a height of 16 * 18 = 288 plus the frame.
        const int barWidth = count() > mostRows ? verticalScrollBar()->sizeHint().width() : 0;
        return QSize(sizeHintForColumn(0) + sidePadding + barWidth, sizeHintForRow(0) * std::min(count(), mostRows)) +
               2 * QSize(frameWidth(), frameWidth());
    }

private:
    void choose() {
        hide();
        // The row is -1 when no item is current, and then nothing is reported.
        if (currentRow() >= 0) chosen(currentRow());
    }

    bool event(QEvent* event) override {
        // Presses on the items go to the viewport, so this one was outside.
        if (event->type() == QEvent::MouseButtonPress) return close();
        return QListWidget::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Escape: return hide();
        case Qt::Key_Enter:
        case Qt::Key_Return: return choose();
        default: return QListWidget::keyPressEvent(event);
        }
    }

    std::function<void(int)> chosen;
};

std::unique_ptr<Window::Native> makeList(Window& owner, std::function<void(int)> chosen) {
    // The owner is held by reference and must outlive the list. The posted action has its own copy
    // of the callback, so it does not need the list any more.
    auto* list = new ListWidget(
        [&owner, chosen = std::move(chosen)](int index) { owner.post([chosen, index] { chosen(index); }); });
    return std::make_unique<Window::Native>(list, list);
}

ListWidget& widgetOf(const PopupList& list) {
    return static_cast<ListWidget&>(*list.native().outer);
}

}  // namespace

PopupList::PopupList(Window& owner, Rect anchor, const std::vector<std::string>& items, int current,
                     std::function<void(int)> chosen)
    : Window(makeList(owner, std::move(chosen)), &owner) {
    ListWidget& list = widgetOf(*this);
    list.setParent(owner.native().outer, Qt::Popup);
    for (const std::string& item : items) list.addItem(toQt(item));
    list.setFixedSize(list.fittingSize().expandedTo({anchor.width(), 0}));

    const QRect screen = owner.native().outer->screen()->availableGeometry();
    const Point corner = owner.toScreen(anchor.topLeft());
    // The list's lower edge meets the anchor's top: at 700 a list 290 high starts at 410. At 200
    // it would start at -90, so it is held at the top of the screen and covers the anchor.
    list.move(std::min(corner.x, screen.right() - list.width()), std::max(corner.y - list.height(), screen.top()));
    list.show();
    list.setFocus();
    list.setCurrentRow(current);
    list.scrollToItem(list.currentItem(), QListWidget::PositionAtCenter);
}

Rect PopupList::reveal(int index) {
    ListWidget& list = widgetOf(*this);
    // Scrolling comes first, because the rectangle depends on it. That rectangle is relative to
    // the viewport, and adding the viewport's position makes it relative to the list.
    list.scrollToItem(list.item(index));
    return fromQt(list.visualItemRect(list.item(index)).translated(list.viewport()->pos()));
}

}  // namespace platform
