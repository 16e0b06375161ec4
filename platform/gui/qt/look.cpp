// The suite's look: Qt's Fusion style, made flat, in the suite's own colours.

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/faces.h"
#include "platform/gui/qt/line_icons.h"
#include "platform/gui/qt/session.h"

namespace platform {
namespace {

constexpr double cornerRadius = 4;
constexpr int scrollBarExtent = 14;
constexpr int titleBarHeight = 26;
constexpr int listIconSide = 18;
constexpr QSize buttonPadding(12, 4);
constexpr QSize fieldPadding(0, 4);

constexpr Color ink = rgb(31, 35, 40);
constexpr Color lockedInk = rgb(84, 90, 97);
// Serves disabled text, the arrows of scroll bars, and the scroll bar's thumb while it is touched,
// when it must be darker than the resting one.
constexpr Color faintInk = rgb(148, 154, 161);
constexpr Color thumb = rgb(176, 182, 189);
constexpr Color inactiveTitle = rgb(230, 233, 236);

// Saves and restores the painter, so that callers keep their own pen, brush and hints. An edge
// equal to the fill means no edge.
void drawPanel(QPainter& painter, const QRect& area, const QColor& fill, const QColor& edge) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    if (edge == fill) {
        // The same shape without a line around it, which costs most of the drawing on a long scroll bar.
        painter.setPen(Qt::NoPen);
        // The outlined shape reaches half a pen's width beyond its path, so the bare one gets a
        // radius larger by 0.5 to end up with the same outer corners.
        painter.drawRoundedRect(QRectF(area), cornerRadius + 0.5, cornerRadius + 0.5);
    } else {
        painter.setPen(edge);
        // A line one pixel wide is centred on its path. Moved in by half a pixel, it covers whole
        // pixels and stays inside the area.
        painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    }
    painter.restore();
}

// False for any option that is not a button's, and for a disabled default button, which then looks
// like the others. drawControl relies on the first when it casts.
bool isMainButton(const QStyleOption& option) {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    return button && button->features.testFlag(QStyleOptionButton::DefaultButton) &&
           option.state.testFlag(QStyle::State_Enabled);
}

void drawButtonPanel(QPainter& painter, const QStyleOption& option) {
    QColor fill = toQColor(isMainButton(option) ? color::accent : color::white);
    // Tested before the mouse, because a button being pressed usually lies under it as well.
    // White, 255, becomes about 222 when pressed and 243 under the mouse; testFlags wants both
    // flags, so a disabled button does not react.
    if (option.state & (QStyle::State_Sunken | QStyle::State_On)) {
        fill = fill.darker(115);
    } else if (option.state.testFlags(QStyle::State_MouseOver | QStyle::State_Enabled)) {
        fill = fill.darker(105);
    }
    const bool marked = isMainButton(option) || option.state.testFlag(QStyle::State_HasFocus);
    drawPanel(painter, option.rect, fill, toQColor(marked ? color::accent : color::border));
}

// The direction must be a unit step along one axis, as swapping its coordinates gives the
// perpendicular only then. With (0, 1) the tip lies 1.5 below the centre and the ends 1.5 above
// it, 3 to either side: a V that is 6 wide and 3 high. Pen and antialiasing are the caller's.
void drawChevron(QPainter& painter, const QRectF& area, QPointF direction) {
    const QPointF tip = area.center() + direction * 1.5;
    const QPointF back = tip - direction * 3;
    const QPointF side = QPointF(direction.y(), direction.x()) * 3;
    painter.drawPolyline(QPolygonF({back - side, tip, back + side}));
}

// Qt's widgets ask this object for measures, hints and drawing. Each override answers the cases
// that the look changes and leaves the others to Fusion through QProxyStyle. It keeps no state, so
// whatever a drawing depends on comes in the option.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle() : QProxyStyle("Fusion") {}

    // Fusion asks for measures through the proxy, so these also steer its own geometry, such as
    // the scroll bar parts that drawScrollBar gets from subControlRect.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_ScrollBarExtent: return scrollBarExtent;
        case PM_TitleBarHeight: return titleBarHeight;
        case PM_ListViewIconSize: return listIconSide;
        case PM_MenuVMargin: return 4;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // A zero for the first makes the choices open as a list at the box rather than as a menu
        // over it; for the last, it leaves window frames unmasked, with square corners.
        switch (hint) {
        case SH_ComboBox_Popup:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
        case SH_WindowFrame_Mask: return false;
        // So that the help line, and F1, also serve commands that are greyed.
        case SH_Menu_AllowActiveAndDisabled: return true;
        default: return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        // The padding goes on top of Fusion's result: a button of 80 by 24 becomes 92 by 28, while
        // fields and menu items grow in height alone.
        const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        switch (type) {
        case CT_PushButton: return size + buttonPadding;
        case CT_LineEdit:
        case CT_ComboBox:
        case CT_ItemViewItem:
        case CT_MenuItem: return size + fieldPadding;
        default: return size;
        }
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        const QIcon own = lineIcon(icon);
        return own.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : own;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelButtonCommand) return drawButtonPanel(*painter, *option);
        if (element == PE_FrameWindow) {
            // The same colour as the title bar's, so that frame and bar look like one piece and
            // change together when the window becomes active.
            painter->fillRect(option->rect, titleColor(*option));
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_PushButtonLabel || !isMainButton(*option)) {
            return QProxyStyle::drawControl(element, option, painter, widget);
        }
        // The option is const, so a copy carries the white text. drawButtonPanel fills with the
        // accent on the same test; change one without the other and the text may become
        // unreadable.
        QStyleOptionButton onAccent = *qstyleoption_cast<const QStyleOptionButton*>(option);
        onAccent.palette.setColor(QPalette::ButtonText, Qt::white);
        QProxyStyle::drawControl(element, &onAccent, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        painter->save();
        // Sliders bring the same type of option as scroll bars, hence the second test. The painter
        // is saved around all branches, since the helpers change its pen and hints freely.
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar) {
            drawScrollBar(*painter, *bar, widget);
        } else if (const auto* title = qstyleoption_cast<const QStyleOptionTitleBar*>(option)) {
            drawTitleBar(*painter, *title, widget);
        } else if (control == CC_ComboBox) {
            drawComboBox(*painter, *option, widget);
        } else if (control == CC_MdiControls) {
            drawMdiControls(*painter, *option, widget);
        } else {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        }
        painter->restore();
    }

private:
    static QColor titleColor(const QStyleOption& option) {
        return toQColor(option.state.testFlag(State_Active) ? color::accent : inactiveTitle);
    }

    void drawScrollBar(QPainter& painter, const QStyleOptionSlider& bar, const QWidget* widget) const {
        const auto part = [&](SubControl which) { return subControlRect(CC_ScrollBar, &bar, which, widget); };
        painter.fillRect(bar.rect, toQColor(color::dialog));
        const bool touched = bar.state.testFlag(State_MouseOver) || bar.state.testFlag(State_Sunken);
        const QColor fill = toQColor(touched ? faintInk : thumb);
        // Nothing to scroll, no thumb. The inset of 3 on each side leaves 8 of the bar's 14
        // pixels, and passing one colour twice picks the cheaper way through drawPanel.
        if (bar.maximum > bar.minimum) drawPanel(painter, part(SC_ScrollBarSlider).adjusted(3, 3, -3, -3), fill, fill);
        // The way in which the value grows; the arrow at the start points against it.
        const QPointF forward = bar.orientation == Qt::Horizontal ? QPointF(1, 0) : QPointF(0, 1);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(toQColor(faintInk), 1.5));
        drawChevron(painter, part(SC_ScrollBarSubLine), -forward);
        drawChevron(painter, part(SC_ScrollBarAddLine), forward);
    }

    /// Fusion would keep a picture of every combo box that has a colour of its own, long after the box has gone.
    void drawComboBox(QPainter& painter, const QStyleOptionComplex& box, const QWidget* widget) const {
        // State_On is set while the list is open. Only the box and its arrow are drawn here; Qt
        // draws the chosen text afterwards as a separate control element.
        const bool marked = box.state.testFlag(State_HasFocus) || box.state.testFlag(State_On);
        drawPanel(painter, box.rect, box.palette.color(QPalette::Base),
                  toQColor(marked ? color::accent : color::border));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(toQColor(box.state.testFlag(State_Enabled) ? ink : faintInk), 1.5));
        drawChevron(painter, subControlRect(CC_ComboBox, &box, SC_ComboBoxArrow, widget), {0, 1});
    }

    /// The buttons that a maximized window puts into the menu bar.
    void drawMdiControls(QPainter& painter, const QStyleOptionComplex& option, const QWidget* widget) const {
        const std::pair<SubControl, StandardPixmap> buttons[] = {{SC_MdiMinButton, SP_TitleBarMinButton},
                                                                 {SC_MdiNormalButton, SP_TitleBarNormalButton},
                                                                 {SC_MdiCloseButton, SP_TitleBarCloseButton}};
        for (const auto& [button, icon] : buttons) {
            // The option names the buttons that are wanted, and the others are passed over.
            if (!option.subControls.testFlag(button)) continue;
            lineIcon(icon).paint(&painter, subControlRect(CC_MdiControls, &option, button, widget));
        }
    }

    void drawTitleBar(QPainter& painter, const QStyleOptionTitleBar& title, const QWidget* widget) const {
        const auto part = [&](SubControl which) { return subControlRect(CC_TitleBar, &title, which, widget); };
        const auto symbol = [&](SubControl which) {
            // A square of 8 by 8 around the button's centre. The centre is a whole number, so
            // taking off 3.5 puts the edges on half pixels, where thin lines come out sharp: a
            // centre at 10 gives 6.5 to 14.5.
            return QRectF(QPointF(part(which).center()) - QPointF(3.5, 3.5), QSizeF(8, 8));
        };
        painter.fillRect(title.rect, titleColor(title));
        title.icon.paint(&painter, part(SC_TitleBarSysMenu).adjusted(1, 1, -1, -1));
        // This pen also draws the symbols below, so they match the text.
        painter.setPen(toQColor(title.state.testFlag(State_Active) ? color::white : ink));
        painter.drawText(part(SC_TitleBarLabel).adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                         title.text);

        painter.setRenderHint(QPainter::Antialiasing);
        // The rectangle is invalid for a button that the window does not have, here and for the
        // buttons that follow.
        if (part(SC_TitleBarCloseButton).isValid()) {
            const QRectF cross = symbol(SC_TitleBarCloseButton);
            painter.drawLines(
                {QLineF(cross.topLeft(), cross.bottomRight()), QLineF(cross.topRight(), cross.bottomLeft())});
        }
        if (part(SC_TitleBarMinButton).isValid()) {
            painter.drawLine(symbol(SC_TitleBarMinButton).bottomLeft(), symbol(SC_TitleBarMinButton).bottomRight());
        }
        for (const SubControl box : {SC_TitleBarMaxButton, SC_TitleBarNormalButton}) {
            if (part(box).isValid()) painter.drawRect(symbol(box));
        }
    }
};

}  // namespace

void applyLook() {
    // Qt has started, and from here on anything may show text: Qt's widgets look up fonts by themselves, and would read
    // the configuration a second time beside the thread that reads it.
    awaitFontConfiguration();
    // The application takes ownership of the style.
    QApplication::setStyle(new FlatStyle);
    // Qt derives the remaining roles from these two, the button's colour and the window's; the
    // lines below then replace those that matter to the look.
    QPalette palette(Qt::white, toQColor(color::dialog));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, toQColor(color::accent));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, toQColor(color::accent));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group this sets the role for all groups, so the disabled colour has to follow
        // it.
        palette.setColor(role, toQColor(ink));
        palette.setColor(QPalette::Disabled, role, toQColor(faintInk));
    }
    // A disabled field sinks into the dialog's background instead of staying white.
    palette.setColor(QPalette::Disabled, QPalette::Base, toQColor(color::dialog));
    QApplication::setPalette(palette);

    // A choice that cannot be changed, such as a signed one, must still be easy to read.
    for (const auto role : {QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, toQColor(lockedInk));
    // Must come after the general palette, because setting one without a class name overrides
    // those set for single classes.
    QApplication::setPalette(palette, "QComboBox");
}

}  // namespace platform
