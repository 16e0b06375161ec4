#pragma once

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/gui/events.h"

namespace platform {

KeyEvent fromQt(const QKeyEvent& event);
MouseEvent fromQt(const QMouseEvent& event);

Qt::Key toQt(Key key);
Qt::KeyboardModifiers modifiersOf(const KeyEvent& keys);

/// The characters that a key press types.
std::string typedText(const QKeyEvent& event);
/// Without the characters that the code page lacks.
std::string typedText(const QString& text);

/// From now on, keys that the desktop had addressed to one of the program's windows that is gone since reach the
/// window that has the keyboard when the program reads them, in the order in which they were typed.
void keepKeysOfGoneWindows();
/// From now on, Return in the open list of a drop-down box takes the entry and closes the list, and Esc closes it,
/// and neither does anything else: a dialog's default button and its Cancel wait for a key with the list closed.
void keepKeysThatCloseLists();
/// When one of the program's windows has the keyboard, such as a dialog about to be hidden, gives it to `next`, so
/// that no key typed while the desktop hides the dialog falls elsewhere. Only X needs this; elsewhere nothing happens.
void handKeyboardOver(const QWidget& next);

}  // namespace platform
