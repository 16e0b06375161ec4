/*
 * Paints the buttons that the bars are made of. The constructor has the icon drawn on another
 * thread; the first paint collects that image, or draws the icon itself if none fits, and keeps
 * the result as a pixmap for later paints.
 */
#include "platform/bars/qt/flat_button.h"

#include <QGuiApplication>
#include <QPainter>

#include "platform/gui/qt/convert.h"

namespace platform {
namespace {

constexpr qreal cornerRadius = 4;
constexpr qreal disabledOpacity = 0.35;

// How strongly the accent colour shows on the face, of 255.
constexpr int hoveredTint = 26;
constexpr int markedTint = 46;
constexpr int pressedTint = 66;

}  // namespace

QColor dividerColor() {
    return toQColor(color::workspace);
}

FlatButton::FlatButton(Icon icon, int iconSide, QSize size)
    : artwork(std::move(icon)), iconSide(iconSide), wantedSize(size) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!artwork) return;
    // The bar is shown, and painted, only after the rest of the window and the form have been made.
    drawingRatio = qGuiApp->devicePixelRatio();
    drawing = renderIconSoon(artwork, iconSide, drawingRatio);
}

void FlatButton::setMarked(bool on) {
    if (std::exchange(marked, on) != on) update();
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isEnabled() && (isDown() || marked || underMouse())) {
        QColor fill = toQColor(color::accent);
        // Down comes before marked, and marked before hover, so a marked button keeps alpha 46
        // when the mouse comes over it.
        fill.setAlpha(isDown() ? pressedTint : marked ? markedTint : hoveredTint);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), cornerRadius, cornerRadius);
    }
    if (!artwork) return;
    // Moving to a screen with another pixel ratio outdates the kept pixmap.
    if (face.isNull() || face.devicePixelRatio() != devicePixelRatioF()) {
        // `get` waits for a drawing that is still under way and leaves the future without a
        // result, so a later change of ratio finds `valid` false and draws the icon here.
        const bool drawn = drawing.valid() && drawingRatio == devicePixelRatioF();
        face = QPixmap::fromImage(drawn ? drawing.get() : renderIcon(artwork, iconSide, devicePixelRatioF()));
        drawing = {};
    }
    if (!isEnabled()) painter.setOpacity(disabledOpacity);
    painter.drawPixmap((width() - iconSide) / 2, (height() - iconSide) / 2, face);
}

}  // namespace platform
