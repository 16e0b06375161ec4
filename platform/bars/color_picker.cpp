/*
 * Shows a pop-up grid of colour swatches, with an optional box for no colour below them, and draws
 * the colour sample for a button. A Qt widget does the painting and input, while the window class
 * around it finds a place on the screen. `boundsOf` maps an index to its rectangle, and sizing,
 * painting and hit testing all rest on it. Mouse and arrow keys move one highlighted index;
 * choosing hides the grid and posts the callback to the queue.
 */
#include "platform/bars/color_picker.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_window.h"

namespace platform {
namespace {

constexpr int swatchSide = 16;
constexpr int margin = 8;
constexpr int noneHeight = 26;
// Neither a swatch nor the box for no colour. It must differ from `ColorPicker::none`, which is a
// real choice and negative too.
constexpr int nowhere = -1;

class Grid : public QWidget {
public:
    // The colours are copied, so the caller's span need not outlive the call.
    Grid(std::span<const Color> palette, int current, QString noneText, std::function<void(int)> chosen)
        : QWidget(nullptr, Qt::Popup),
          colors(palette.begin(), palette.end()),
          highlighted(current),
          noneText(std::move(noneText)),
          chosen(std::move(chosen)) {
        setObjectName("COLORPICKER");
        setMouseTracking(true);
        // `QRect::bottom` is the last row inside, hence the 1. With 40 colours and no box, the
        // last swatch ends at 55, so the widget is 56 + 8 = 64 high.
        const int bottom = boundsOf(offersNone() ? ColorPicker::none : count() - 1).bottom() + 1;
        setFixedSize(ColorPicker::columns * swatchSide + 2 * margin, bottom + margin);
    }

    // Index 18 is column 2 of row 1, so its corner is at 8 + 32 = 40 across and 8 + 16 = 24 down.
    // The box for no colour hangs below the last swatch, so its place depends on the number of
    // colours.
    QRect boundsOf(int index) const {
        if (index == ColorPicker::none) {
            return {margin, boundsOf(count() - 1).bottom() + margin, ColorPicker::columns * swatchSide, noneHeight};
        }
        return {margin + index % ColorPicker::columns * swatchSide, margin + index / ColorPicker::columns * swatchSide,
                swatchSide, swatchSide};
    }

private:
    int count() const { return static_cast<int>(colors.size()); }
    bool offersNone() const { return !noneText.isEmpty(); }

    int indexAt(QPoint point) const {
        for (int index = 0; index < count(); ++index) {
            if (boundsOf(index).contains(point)) return index;
        }
        return offersNone() && boundsOf(ColorPicker::none).contains(point) ? ColorPicker::none : nowhere;
    }

    // Ignoring `nowhere` keeps the last highlight when the mouse moves into the margin. The
    // exchange stores the index and repaints only if it changed.
    void highlight(int index) {
        if (index != nowhere && std::exchange(highlighted, index) != index) update();
    }

    // With no swatch highlighted, any arrow leads to the last one. With 40 colours, Down from 30
    // gives 46, which means the box if there is one and otherwise no move; Up from 5 gives -11 and
    // does nothing.
    void step(int distance) {
        const int next = highlighted < 0 ? count() - 1 : highlighted + distance;
        if (next >= count() && offersNone()) highlight(ColorPicker::none);
        if (next >= 0 && next < count()) highlight(next);
    }

    void choose(int index) {
        Window* picker = windowOf(this);
        if (index == nowhere || !picker) return;
        hide();
        // The action holds its own copy of the callback, so it does not reach back into the widget
        // when it runs later.
        picker->post([action = chosen, index] { action(index); });
    }

    void mouseMoveEvent(QMouseEvent* event) override { highlight(indexAt(event->position().toPoint())); }
    void mouseReleaseEvent(QMouseEvent* event) override { choose(indexAt(event->position().toPoint())); }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left: return step(-1);
        case Qt::Key_Right: return step(1);
        case Qt::Key_Up: return step(-ColorPicker::columns);
        case Qt::Key_Down: return step(ColorPicker::columns);
        case Qt::Key_Space:
        case Qt::Key_Enter:
        case Qt::Key_Return: return choose(highlighted);
        // Escape arrives here too; `QWidget` closes a pop-up on it.
        default: return QWidget::keyPressEvent(event);
        }
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const auto outline = [&](const QRect& box, Color color) {
            painter.setPen(toQColor(color));
            // `drawRect` with a thin pen covers one pixel more than the width and height, so the
            // box is made smaller to keep the line inside.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        };
        painter.fillRect(rect(), Qt::white);
        for (int index = 0; index < count(); ++index) {
            painter.fillRect(boundsOf(index).adjusted(1, 1, -1, -1), toQColor(colors[index]));
            // White on the white background would not be seen without a border.
            if (colors[index] == color::white) outline(boundsOf(index).adjusted(1, 1, -1, -1), color::border);
        }
        if (offersNone()) {
            painter.setPen(palette().color(QPalette::Text));
            painter.drawText(boundsOf(ColorPicker::none), Qt::AlignCenter, noneText);
            outline(boundsOf(ColorPicker::none), color::border);
        }
        if (highlighted >= 0 || offersNone()) {
            outline(boundsOf(highlighted), color::white);
            // The fills leave a pixel free on every side, so the white ring lies on this swatch's
            // free edge and the black one on its neighbours', and neither covers a colour.
            outline(boundsOf(highlighted).adjusted(-1, -1, 1, 1), color::black);
        }
        outline(rect(), color::border);
    }

    std::vector<Color> colors;
    int highlighted;
    QString noneText;
    std::function<void(int)> chosen;
};

// The grid is passed for both widgets; the cast in `swatchBounds` relies on `outer` being a
// `Grid`.
std::unique_ptr<Window::Native> nativeFor(Grid* grid) {
    return std::make_unique<Window::Native>(grid, grid);
}

}  // namespace

ColorPicker::ColorPicker(Window& anchor, std::span<const Color> colors, int current, std::string_view noneText,
                         std::function<void(int)> chosen)
    : Window(nativeFor(new Grid(colors, current, toQt(noneText), std::move(chosen))), &anchor) {
    QWidget& grid = *native().outer;
    // The flag must be given again, or the grid would become a child inside the anchor.
    // `setParent` also hides a widget, so `show` comes last.
    grid.setParent(anchor.native().outer, Qt::Popup);
    const QRect screen = anchor.native().outer->screen()->availableGeometry();
    const Rect button = anchor.screenBounds();
    // With the button's bottom at 1000, a grid 64 high and a screen that ends at 1039, 1064 is too
    // far down and the grid opens above the button.
    const bool fitsBelow = button.bottom + grid.height() <= screen.bottom();
    grid.move(std::min(button.left, screen.right() - grid.width()),
              fitsBelow ? button.bottom : button.top - grid.height());
    grid.show();
}

Rect ColorPicker::swatchBounds(int index) const {
    return fromQt(static_cast<const Grid&>(*native().outer).boundsOf(index));
}

Image colorSample(std::optional<Color> color) {
    // `%1` is the fill and `%2` the stroke of the diagonal, which is there in both cases but
    // unseen with the stroke `none`. The last path is a small arrow pointing down.
    const QString svg =
        QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="76" height="16">)"
                R"(<rect x=".5" y=".5" width="57" height="15" rx="2" fill="%1" stroke="#949aa1"/>)"
                R"(<path d="M2 14.5 56 1.5" stroke="%2"/>)"
                R"(<path d="m66 6.5 3.5 3.5 3.5-3.5" fill="none" stroke="#5b636b" stroke-width="1.3"/></svg>)")
            .arg(toQColor(color.value_or(color::white)).name(), color ? "none" : "#d13438");
    return Image::fromSvg(svg.toStdString());
}

}  // namespace platform
