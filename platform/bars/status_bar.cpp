/*
 * Builds a row of cells in a frame's status bar. `addCell` makes a button for a cell and files it
 * under its id, by which the other methods find it again. No text is kept here: a paint asks
 * `cellText` for it, so `redraw` has only to mark the cell for painting. A click goes the other
 * way, through the bar's queue to `onCellClicked`.
 */
#include "platform/bars/status_bar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStatusBar>

#include "platform/bars/qt/flat_button.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_frame.h"

namespace platform {
namespace {

constexpr int cellHeight = 24;
constexpr int cellIconSide = 20;
constexpr int textPadding = 8;
constexpr int arrowWidth = 14;
constexpr int groupGap = 7;
constexpr int narrowestText = 30;

class CellButton : public FlatButton {
public:
    explicit CellButton(const StatusBar::Cell& cell)
        : FlatButton(cell.icon, cellIconSide, {cell.width + extraWidth(cell), cellHeight}), cell(cell) {
        setToolTip(toQt(cell.name).toHtmlEscaped());
        setAccessibleName(toQt(cell.name));
        // The cell that stretches is also the first to give way.
        setSizePolicy(cell.stretches ? QSizePolicy::Ignored : QSizePolicy::Maximum, QSizePolicy::Fixed);
        // A text cell of width 100 without an arrow can shrink to 30 + 16 = 46 pixels, while one
        // of width 20 stays at 20 + 16 = 36.
        setMinimumWidth(std::min(cell.width, narrowestText) + extraWidth(cell));
        connect(this, &QAbstractButton::clicked, this, [this, id = cell.id] {
            if (StatusBar* bar = owner()) bar->post([bar, id] { bar->onCellClicked(id); });
        });
    }

    const StatusBar::Cell cell;

private:
    // What a text cell needs beyond `width`: 16 pixels of padding, and 14 more for an arrow. A
    // cell with an icon gets exactly its `width`.
    static int extraWidth(const StatusBar::Cell& cell) {
        return cell.icon ? 0 : 2 * textPadding + (cell.opensList ? arrowWidth : 0);
    }

    StatusBar* owner() const { return dynamic_cast<StatusBar*>(windowOf(this)); }

    void paintEvent(QPaintEvent* event) override {
        FlatButton::paintEvent(event);
        if (cell.icon || !owner()) return;
        const QString text = toQt(owner()->cellText(cell.id));
        // Leaves 8 pixels free on the left, and on the right 8 plus the arrow: with an arrow the
        // right edge moves by 8 - 30 = -22.
        const QRect room = rect().adjusted(textPadding, 0, textPadding - extraWidth(cell), 0);
        QPainter painter(this);
        painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                         fontMetrics().elidedText(text, Qt::ElideMiddle, room.width()));
        if (!cell.opensList || !isEnabled()) return;
        const QPointF tip(width() - textPadding - 3.5, height() / 2.0 - 1.5);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(toQColor(color::darkGray), 1.2));
        painter.drawPolyline(QPolygonF({tip + QPointF(-3, 3), tip, tip + QPointF(3, 3)}));
    }
};

class BarWidget : public QStatusBar {
public:
    BarWidget() {
        setSizeGripEnabled(false);
        auto* holder = new QWidget;
        holder->setLayout(row);
        row->setContentsMargins(0, 0, 2, 0);
        row->setSpacing(0);
        addPermanentWidget(holder, 1);
    }

    // The id must have been added before, or `at` throws.
    CellButton& cell(int id) const { return *cells.at(id); }
    QRect boundsOf(const CellButton& button) const { return {button.mapTo(this, QPoint()), button.size()}; }

    QHBoxLayout* const row = new QHBoxLayout;
    std::map<int, CellButton*> cells;

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(0, 0, width(), 1, toQColor(color::border));
        for (const auto& [id, button] : cells) {
            if (!button->cell.startsGroup) continue;
            const QRect bounds = boundsOf(*button).adjusted(0, 4, 0, -4);
            // The gap of 7 pixels lies just before the cell, and 7 / 2 + 1 = 4 puts the line in
            // its middle, with 3 pixels on either side.
            painter.fillRect(bounds.left() - groupGap / 2 - 1, bounds.top(), 1, bounds.height(), dividerColor());
        }
    }
};

std::unique_ptr<Window::Native> makeBar(FrameWindow& frame) {
    auto* widget = new BarWidget;
    // The main window takes ownership of the widget here.
    nativeOf(frame).mainWindow->setStatusBar(widget);
    return std::make_unique<Window::Native>(widget, widget);
}

BarWidget& widgetOf(const StatusBar& bar) {
    return static_cast<BarWidget&>(*bar.native().outer);
}

}  // namespace

StatusBar::StatusBar(FrameWindow& frame) : Window(makeBar(frame), &frame) {}

void StatusBar::addCell(const Cell& cell) {
    BarWidget& bar = widgetOf(*this);
    if (cell.startsGroup) bar.row->addSpacing(groupGap);
    // Ids must differ between cells, as the map holds one button for each.
    bar.row->addWidget(bar.cells[cell.id] = new CellButton(cell));
}

void StatusBar::redraw(int id) {
    widgetOf(*this).cell(id).update();
}

void StatusBar::enableCell(int id, bool enabled) {
    widgetOf(*this).cell(id).setEnabled(enabled);
}

Rect StatusBar::cellBounds(int id) const {
    const BarWidget& bar = widgetOf(*this);
    return fromQt(bar.boundsOf(bar.cell(id)));
}

}  // namespace platform
