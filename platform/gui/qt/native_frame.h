#pragma once

#include <QMainWindow>
#include <QMdiArea>

#include "platform/gui/frame_window.h"
#include "platform/gui/qt/menu_view.h"
#include "platform/gui/qt/native_window.h"

namespace platform {

/// Tool bars and a status bar are added to `mainWindow`.
struct NativeFrame : Window::Native {
    /// `centre` becomes the central widget.
    NativeFrame(QWidget* centre, Window* owner);

    QMainWindow* const mainWindow;
    std::shared_ptr<Menu> bar;
    const std::shared_ptr<MenuHost> menuHost = std::make_shared<MenuHost>();
};

inline NativeFrame& nativeOf(const FrameWindow& frame) {
    return static_cast<NativeFrame&>(frame.native());
}

}  // namespace platform
