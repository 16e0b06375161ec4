#pragma once

#include "platform/gui/control.h"
#include "platform/gui/qt/native_window.h"

namespace platform {

struct NativeControl : Window::Native {
    explicit NativeControl(QWidget* widget) : Native(widget, widget) {}

    /// Set while the program changes the control, which is not reported.
    bool quiet = false;
    /// Of a multi-line edit; 0 for none.
    int textLimit = 0;
};

std::unique_ptr<NativeControl> makeControlWidget(Window& parent, ControlKind kind, int id);

inline NativeControl& nativeOf(const Control& control) {
    return static_cast<NativeControl&>(control.native());
}

/// The control's widget if it is a T, else null.
template <class T>
T* widgetAs(const Control& control) {
    return qobject_cast<T*>(control.native().outer);
}

/// Has a label break its lines at about this many characters.
void wrapLabel(Control& label, int characters);

}  // namespace platform
