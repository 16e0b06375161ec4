#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QPointer>

#include "platform/gui/dialog.h"
#include "platform/gui/qt/mirror_window.h"
#include "platform/gui/qt/native_window.h"

namespace platform {

struct NativeDialog : Window::Native {
    explicit NativeDialog(QDialog* widget);

    std::vector<std::unique_ptr<Control>> controls;
    std::map<std::pair<int, std::optional<Notification>>, std::function<void()>> actions;
    QEventLoop* loop = nullptr;      ///< Set while the dialog runs modally.
    QPointer<QWidget> activeBefore;  ///< The window that was active when it began to run.
    QPointer<QWidget> popupBefore;   ///< The pop-up that was open then.
    std::optional<int> result;
    /// Where the dialog shows when Qt could not start on the desktop.
    std::unique_ptr<MirrorWindow> mirror;
};

inline NativeDialog& nativeOf(const Dialog& dialog) {
    return static_cast<NativeDialog&>(dialog.native());
}

/// Makes the declared controls, which the dialog keeps, and gives their arrangement for the caller to install.
QLayout* buildLayout(Dialog& dialog, const Layout& layout);

/// Whether anything in the layout can use more room.
bool canGrow(const Layout& layout);

}  // namespace platform
