// A drawn window paints into an image of its own, outside Qt's painting, and Qt only copies that image to the
// screen. So the suite may draw at any time, and may make and move controls while it paints.

#include <QApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <utility>

#include "platform/gui/qt/canvas_device.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_window.h"

namespace platform {
namespace {

constexpr int defaultScrollRange = 100;
const auto paintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

struct DrawnWindow;

/// Serves as the inside and, around scroll bars, as the outside.
class Surface : public QWidget {
public:
    using QWidget::QWidget;

    DrawnWindow* drawn = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* topWindow, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

struct DrawnWindow : Window::Native {
    DrawnWindow(Surface* outer, Surface* inside, const WindowOptions& options)
        : Native(outer, inside), background(options.background) {
        outer->drawn = inside->drawn = this;
        auto device = std::make_unique<ImageDevice>(Technology::screen);
        backing = device.get();
        backing->afterDrawing = [inside] { inside->update(); };
        ownCanvas = std::make_shared<Canvas>(std::move(device));
    }

    ~DrawnWindow() override {
        static_cast<Surface*>(outer)->drawn = static_cast<Surface*>(inside)->drawn = nullptr;
        backing->afterDrawing = nullptr;
    }

    Canvas& canvas() override { return *ownCanvas; }

    void arrange() override {
        if (outer != inside) placeScrollBars();
        noteSize();
    }

    void placeScrollBars() {
        const int thickness = outer->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int width = std::max(0, outer->width() - (verticalBar->isHidden() ? 0 : thickness));
        const int height = std::max(0, outer->height() - (horizontalBar->isHidden() ? 0 : thickness));
        verticalBar->setGeometry(width, 0, thickness, height);
        horizontalBar->setGeometry(0, height, width, thickness);
        inside->setGeometry(0, 0, width, height);
    }

    void noteSize() override {
        fitBacking();
        Native::noteSize();
    }

    void fitBacking() {
        if (backing->resize(fromQt(inside->size()), inside->devicePixelRatioF(), background, room()))
            invalidate(inside->rect());
    }

    /// How large the window may grow before it is first painted, if it is on its way to the screen: seldom larger than
    /// its screen, or the window on the desktop that it lies in.
    std::optional<Size> room() const {
        if (everPainted || !inside->isVisible()) return std::nullopt;
        const QScreen* screen = inside->screen();
        const QSize top = inside->window()->size();
        return fromQt(screen ? top.expandedTo(screen->size()) : top);
    }

    void invalidate(const QRect& area) override {
        dirty |= area & inside->rect();
        requestPaint();
    }

    /// The window on the desktop that this one lies in, while it is on its way there. It may yet be given another
    /// size, or be closed again, so the first paint waits for it.
    QWindow* awaitedWindow() const {
        QWindow* top = inside->window()->windowHandle();
        return top && !top->isExposed() && !everPainted ? top : nullptr;
    }

    void requestPaint() {
        if (dirty.isEmpty()) return;
        if (QWindow* top = awaitedWindow()) return top->installEventFilter(inside);
        if (std::exchange(paintRequested, true)) return;
        QCoreApplication::postEvent(inside, new QEvent(paintRequest), Qt::LowEventPriority);
    }

    void paintNow() override {
        if (painting || !inside->isVisible()) return;
        fitBacking();
        const QRect area = std::exchange(dirty, {}) & inside->rect();
        if (area.isEmpty()) return;

        const WindowWatch window = watch();
        const std::shared_ptr<Canvas> keptCanvas = ownCanvas;  // The handler may destroy the window.
        painting = everPainted = true;
        backing->limit = area;
        if (!backing->showsOnlyBackground())
            backing->draw([&](QPainter& painter) { painter.fillRect(area, toQColor(background)); });
        for (Window* child : children) {
            Placement& placed = child->native().placement;
            if (placed == Placement::inThisPaint) placed = Placement::earlier;
        }
        window->onPaint(*keptCanvas, fromQt(area));
        if (!window) return;
        backing->limit.reset();
        painting = false;
        if (area == inside->rect()) hideUnplacedControls();
        requestPaint();
    }

    void hideUnplacedControls() {
        std::vector<WindowWatch> unplaced;
        for (Window* child : children) {
            if (child->native().placement == Placement::earlier) unplaced.emplace_back(*child);
        }
        for (const WindowWatch& control : unplaced) {
            if (control) control->show(false);
        }
    }

    const Color background;
    std::shared_ptr<Canvas> ownCanvas;
    ImageDevice* backing;
    QRect dirty;
    bool paintRequested = false;
    bool painting = false;
    bool everPainted = false;
};

bool Surface::event(QEvent* event) {
    if (drawn && event->type() == paintRequest) {
        drawn->paintRequested = false;
        drawn->awaitedWindow() ? drawn->requestPaint() : drawn->paintNow();
        return true;
    }
    if (drawn && event->type() == QEvent::Show) drawn->requestPaint();
    if (drawn && event->type() == QEvent::Resize && this != drawn->inside) drawn->arrange();
    return QWidget::event(event);
}

bool Surface::eventFilter(QObject* topWindow, QEvent* event) {
    if (event->type() != QEvent::Expose || !drawn || drawn->awaitedWindow()) return false;
    topWindow->removeEventFilter(this);
    const QPointer<QObject> watch = topWindow;
    drawn->paintNow();
    return !watch;
}

void Surface::paintEvent(QPaintEvent* event) {
    if (!drawn) return;
    const bool isInside = this == drawn->inside;
    if (isInside) drawn->fitBacking();  // The window may have moved to a screen of another pixel ratio.
    QPainter painter(this);
    if (isInside) {
        painter.drawImage(0, 0, drawn->backing->pixels());
    } else {
        painter.fillRect(event->rect(), palette().window());
    }
}

Qt::WindowFlags flagsOf(WindowKind kind) {
    switch (kind) {
    case WindowKind::tool: return Qt::Tool;
    case WindowKind::splash: return Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    case WindowKind::child: break;
    }
    return Qt::Widget;
}

QScrollBar* addScrollBar(const DrawnWindow& native, Qt::Orientation way) {
    auto* bar = new QScrollBar(way, native.outer);
    bar->show();
    setBarRange(*bar, 0, defaultScrollRange, 0);
    relayScrolling(*bar, native.watch(), 0);
    return bar;
}

}  // namespace

std::unique_ptr<Window::Native> makeDrawnWindow(Window* parent, const WindowOptions& options) {
    ensureApplication();
    auto* outer = new Surface(parent ? parent->native().inside : nullptr, flagsOf(options.kind));
    auto* inside = options.scrollBars ? new Surface(outer) : outer;
    auto native = std::make_unique<DrawnWindow>(outer, inside, options);
    if (options.scrollBars) {
        native->horizontalBar = addScrollBar(*native, Qt::Horizontal);
        native->verticalBar = addScrollBar(*native, Qt::Vertical);
    }
    inside->setAttribute(Qt::WA_OpaquePaintEvent);
    inside->setAttribute(Qt::WA_InputMethodEnabled);
    inside->setMouseTracking(true);
    inside->setFocusPolicy(options.takesFocus && options.kind != WindowKind::splash ? Qt::StrongFocus : Qt::NoFocus);
    relayEvents(*native, true);
    return native;
}

}  // namespace platform
