/*
 * Shows the starting picture in a splash window, of which there is at most one. A static pointer
 * owns it, and the timer, a key, a click and closing all end in KILLLOGO.
 */
#include "filler/shell/app/logo_window.h"

#include <memory>

#include "filler/shell/app/artwork.h"
#include "platform/gui/canvas.h"
#include "platform/gui/window.h"

namespace vireo {
namespace {

constexpr int IDT_LOGO = 2;
constexpr platform::Size logoSize{423, 321};
constexpr int logoMilliseconds = 1800;

class LogoWindow : public platform::Window {
public:
    explicit LogoWindow(platform::Window& frame) : Window(&frame, {.kind = platform::WindowKind::splash}) {
        setText("Logo");
        setInsideSize(logoSize);
        startTimer(IDT_LOGO, logoMilliseconds);
    }

    void onPaint(platform::Canvas& canvas, platform::Rect) override {
        // The picture is made at the first paint and kept for later ones.
        if (!_LOGOBITMAP) _LOGOBITMAP = initialLogo();
        canvas.drawImage(platform::Rect::at({}, logoSize), _LOGOBITMAP);
    }
    // KILLLOGO destroys this very window, so a handler must not use its members after the call.
    void onKeyDown(const platform::KeyEvent&) override { KILLLOGO(); }
    void onMouseDown(const platform::MouseEvent&) override { KILLLOGO(); }
    void onTimer(int) override { KILLLOGO(); }
    void onClose() override { KILLLOGO(); }

private:
    platform::Image _LOGOBITMAP;
};

std::unique_ptr<LogoWindow> _ICONWINDOW;

}  // namespace

void DISPLAYLOGOICON(platform::Window& frame) {
    _ICONWINDOW = std::make_unique<LogoWindow>(frame);
    _ICONWINDOW->show();
}

void KILLLOGO() {
    // Does nothing when the window is already gone, so repeated calls do no harm.
    _ICONWINDOW.reset();
}

}  // namespace vireo
