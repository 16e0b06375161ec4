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

}  // namespace platform
