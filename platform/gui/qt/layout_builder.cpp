/*
 * Turns a tree of Layout items into Qt layouts and widgets for one dialog. build picks the maker
 * for each item, and the makers call back into fillBox or grid for their parts, so the tree is
 * walked depth first in its written order. That order counts: controls join the dialog's list as
 * they are met, and a label with a shortcut waits for the next control that takes the focus.
 * canGrow decides at each level who receives spare room.
 */
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_control.h"
#include "platform/gui/qt/native_dialog.h"

namespace platform {
namespace {

constexpr int gap = 8;
constexpr int pageMargin = 12;
constexpr int framePadding = 12;
constexpr int itemPadding = 4;
constexpr double headingScale = 1.4;

/// An arrangement, a widget, or neither for empty room.
struct Built {
    // At most one of the two is set.
    QLayout* layout = nullptr;
    QWidget* widget = nullptr;
};

class LayoutBuilder {
public:
    explicit LayoutBuilder(Dialog& dialog) : dialog(dialog) {}

    QLayout* box(const std::vector<Layout>& parts, QBoxLayout::Direction direction) {
        auto* layout = new QBoxLayout(direction);
        layout->setSpacing(gap);
        fillBox(*layout, parts);
        return layout;
    }

private:
    // The group belongs to the arrangement around the item and matters to controls alone; rows,
    // columns and grids start a group of their own. Radio buttons therefore exclude each other
    // only within the same direct parent.
    Built build(const Layout& item, QButtonGroup& radioButtons) {
        switch (item.kind) {
        case Layout::Kind::control: return {nullptr, control(item, radioButtons)};
        case Layout::Kind::row: return {box(item.parts, QBoxLayout::LeftToRight)};
        case Layout::Kind::column: return {box(item.parts, QBoxLayout::TopToBottom)};
        case Layout::Kind::grid:
        case Layout::Kind::fields: return {grid(item)};
        case Layout::Kind::buttons: return {buttons(item)};
        case Layout::Kind::tabs: return {nullptr, tabs(item)};
        case Layout::Kind::space: break;
        }
        return {};
    }

    void fillBox(QBoxLayout& layout, const std::vector<Layout>& parts) {
        // A child of the layout, so it lives exactly as long.
        auto& radioButtons = *new QButtonGroup(&layout);
        const bool isRow = layout.direction() == QBoxLayout::LeftToRight;
        for (const Layout& part : parts) {
            const Built built = build(part, radioButtons);
            const int stretch = canGrow(part) ? 1 : 0;
            // With an alignment, Qt leaves the picture at its preferred height instead of
            // stretching it to that of the row.
            const bool atTop = isRow && part.control == ControlKind::picture;
            if (built.layout) {
                layout.addLayout(built.layout, stretch);
            } else if (built.widget) {
                layout.addWidget(built.widget, stretch, atTop ? Qt::AlignTop : Qt::Alignment());
            } else {
                // Empty room gives way to a part that can grow. In a row of label, space and
                // button the space takes all the slack; with a growing list among them it gets a
                // stretch of 0 and the list takes it.
                layout.addStretch(std::any_of(parts.begin(), parts.end(), canGrow) ? 0 : 1);
            }
        }
        // Beside a higher neighbour, a column keeps its controls together at the top.
        const bool hasSpace = std::any_of(parts.begin(), parts.end(), [](const Layout& part) {
            return part.kind == Layout::Kind::space || canGrow(part);
        });
        if (!isRow && !hasSpace) layout.setAlignment(Qt::AlignTop);
    }

    QLayout* grid(const Layout& item) {
        auto* layout = new QGridLayout;
        layout->setSpacing(gap);
        auto& radioButtons = *new QButtonGroup(layout);
        // At least one, since the cell is found by dividing: with 2 columns, index 3 lands in row
        // 1, column 1.
        const int columns = std::max(1, item.columns);
        const bool labelled = item.kind == Layout::Kind::fields;
        // The second column takes the spare width, so the labels in the first keep to what they
        // need.
        if (labelled) layout->setColumnStretch(1, 1);
        for (int index = 0; index < std::ssize(item.parts); ++index) {
            const Built built = build(item.parts[index], radioButtons);
            const int row = index / columns;
            const int column = index % columns;
            const bool besideHighField = labelled && column == 0 && canGrow(item.parts[index + 1]);
            // A space sets neither, which leaves its cell empty but still counted.
            if (built.layout) layout->addLayout(built.layout, row, column);
            if (built.widget)
                layout->addWidget(built.widget, row, column, besideHighField ? Qt::AlignTop : Qt::Alignment());
        }
        return layout;
    }

    QLayout* buttons(const Layout& item) {
        auto* layout = new QHBoxLayout;
        layout->setSpacing(gap);
        layout->setContentsMargins(0, gap, 0, 0);
        const auto isSpace = [](const Layout& part) { return part.kind == Layout::Kind::space; };
        // Without a space of its own, the row is pushed to its far end by this leading stretch.
        if (std::none_of(item.parts.begin(), item.parts.end(), isSpace)) layout->addStretch(1);
        fillBox(*layout, item.parts);
        return layout;
    }

    QWidget* tabs(const Layout& item) {
        auto* widget = new QTabWidget;
        // Of each part only the text, as the tab's title, and the parts, as the page's content,
        // are used.
        for (const Layout& part : item.parts) {
            auto* page = new QWidget;
            fillPage(*page, part.parts);
            widget->addTab(page, toQt(part.text));
        }
        return widget;
    }

    void fillPage(QWidget& page, const std::vector<Layout>& parts) {
        page.setLayout(box(parts, QBoxLayout::TopToBottom));
        page.layout()->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    }

    QWidget* control(const Layout& item, QButtonGroup& radioButtons) {
        // The reference is to the Control itself, not to its place in the list, so it stays good
        // when a group box adds the controls inside it further down.
        Control& made = *nativeOf(dialog).controls.emplace_back(
            std::make_unique<Control>(dialog, item.control, item.id, item.text));
        QWidget& widget = *made.native().outer;
        if (item.image) made.setImage(item.image);
        if (item.textLimit > 0) made.setTextLimit(item.textLimit);
        made.setReadOnly(item.isReadOnly);
        made.setSorted(item.isSorted);
        if (item.isDefault && widgetAs<QPushButton>(made)) widgetAs<QPushButton>(made)->setDefault(true);
        if (item.control == ControlKind::radioButton) radioButtons.addButton(widgetAs<QAbstractButton>(made));
        if (item.control == ControlKind::groupBox) fillPage(widget, item.parts);
        // Has to come before setSize, which measures with the widget's font.
        if (item.isHeading) makeHeading(widget);
        setSize(made, item);
        connectLabel(widget, item);
        widget.setVisible(!item.isHidden);
        return &widget;
    }

    static void makeHeading(QWidget& widget) {
        QFont font = widget.font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * headingScale);
        widget.setFont(font);
    }

    // Columns count widths of the digit 0, rows count lines. With a digit 7 pixels wide, 20
    // columns give 20 * 7 + 12 = 152; with lines of 15 pixels, 5 rows give 75 for a label and 5 *
    // (15 + 4) + 12 = 107 for other controls. A size in pixels comes last and fixes both measures,
    // whatever was set before.
    static void setSize(Control& made, const Layout& item) {
        QWidget& widget = *made.native().outer;
        const QFontMetrics font = widget.fontMetrics();
        if (item.isWrapped) {
            wrapLabel(made, item.columns);
        } else if (item.columns > 0) {
            widget.setMinimumWidth(item.columns * font.horizontalAdvance(u'0') + framePadding);
        }
        const bool isLabel = item.control == ControlKind::label;
        if (item.rows > 0) {
            widget.setMinimumHeight(isLabel ? item.rows * font.lineSpacing()
                                            : item.rows * (font.lineSpacing() + itemPadding) + framePadding);
        }
        if (item.rows > 0 && isLabel) widgetAs<QLabel>(made)->setAlignment(Qt::AlignTop);
        if (item.pixels != Size{}) widget.setFixedSize(toQt(item.pixels));
    }

    // Makes a label such as "&Name" pass its shortcut to the next control that can take the focus.
    // Controls without focus in between change nothing, and a second such label replaces one still
    // waiting. The exchange clears the field, so a label serves one control only.
    void connectLabel(QWidget& widget, const Layout& item) {
        if (item.control == ControlKind::label && item.id == 0 && !item.isWrapped &&
            item.text.find('&') != std::string::npos) {
            waitingLabel = static_cast<QLabel*>(&widget);
        } else if (widget.focusPolicy() != Qt::NoFocus) {
            if (waitingLabel) std::exchange(waitingLabel, nullptr)->setBuddy(&widget);
        }
    }

    Dialog& dialog;
    QLabel* waitingLabel = nullptr;
};

}  // namespace

QLayout* buildLayout(Dialog& dialog, const Layout& layout) {
    // The wrapping column lets the root be of any kind, even a single control, and still yields a
    // layout. It has no parent yet; the caller has to install it.
    return LayoutBuilder(dialog).box({layout}, QBoxLayout::TopToBottom);
}

// One growing item deep in the tree makes each arrangement around it grow too, so the spare room
// finds its way down to it.
bool canGrow(const Layout& layout) {
    return layout.stretches || std::any_of(layout.parts.begin(), layout.parts.end(), canGrow);
}

}  // namespace platform
