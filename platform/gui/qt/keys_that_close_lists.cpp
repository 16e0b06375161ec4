#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

#include "platform/gui/qt/input.h"

namespace platform {
namespace {

/// Return takes the entry, Esc leaves the list as it was.
bool closesList(const QEvent& event) {
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

/// The open list of a drop-down box; null when none is open.
QWidget* openList() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup && qobject_cast<QComboBox*>(popup->parentWidget()) ? popup : nullptr;
}

/// Qt's list closes as soon as it hears that Return or Esc is coming, and the press itself then goes to the window
/// below: the box passes it on to the dialog, which presses its default button or cancels. So a press that closed a
/// list is dropped. The release comes after its press in every case, also when the press waited for a window, and
/// ends the watch, so that a press that never came costs no later key.
class KeysThatCloseLists : public QObject {
public:
    bool eventFilter(QObject* /*target*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            if (QWidget* open = openList(); open && closesList(*event)) {
                watching = true;
                list = open;
            }
            return false;
        case QEvent::KeyPress:
            if (!watching) return false;
            if (!closesList(*event)) {
                watching = false;
                return false;
            }
            // A list that had no entry to take stays open and is given the press.
            return !list || !list->isVisible();
        case QEvent::KeyRelease:
            if (closesList(*event)) watching = false;
            return false;
        default: return false;
        }
    }

private:
    bool watching = false;
    QPointer<QWidget> list;
};

}  // namespace

void keepKeysThatCloseLists() {
    static KeysThatCloseLists filter;
    qApp->installEventFilter(&filter);
}

}  // namespace platform
