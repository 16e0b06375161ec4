/*
 * Translates keys, mouse events and typed text between Qt's terms and the platform's own. One key
 * table and two ranges of codes serve both directions: keyFromQt for events coming in, toQt for
 * keys going out. typedText builds on fromQt and reduces a key press to characters of the code
 * page.
 */
#include "platform/gui/qt/input.h"

#include "platform/gui/qt/convert.h"
#include "platform/system/code_page.h"

namespace platform {
namespace {

// Order matters where two Qt keys share one Key: toQt takes the first match, so Key::tab goes back
// to Key_Tab and Key::enter to Key_Return.
constexpr std::pair<Qt::Key, Key> namedKeys[] = {
    {Qt::Key_Backspace, Key::backspace}, {Qt::Key_Tab, Key::tab},           {Qt::Key_Backtab, Key::tab},
    {Qt::Key_Return, Key::enter},        {Qt::Key_Enter, Key::enter},       {Qt::Key_Shift, Key::shift},
    {Qt::Key_Control, Key::control},     {Qt::Key_Alt, Key::alt},           {Qt::Key_Pause, Key::pause},
    {Qt::Key_CapsLock, Key::capsLock},   {Qt::Key_Escape, Key::escape},     {Qt::Key_Space, Key::space},
    {Qt::Key_PageUp, Key::pageUp},       {Qt::Key_PageDown, Key::pageDown}, {Qt::Key_End, Key::end},
    {Qt::Key_Home, Key::home},           {Qt::Key_Left, Key::left},         {Qt::Key_Up, Key::up},
    {Qt::Key_Right, Key::right},         {Qt::Key_Down, Key::down},         {Qt::Key_Insert, Key::insert},
    {Qt::Key_Delete, Key::del},          {Qt::Key_Menu, Key::menu},
};

constexpr int functionKeyOffset = Qt::Key_F1 - static_cast<int>(Key::f1);

// For these, Qt's code is the ASCII one, and the casts in keyFromQt and toQt rely on Key using the
// same.
bool isCapitalOrDigit(int code) {
    return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

Key keyFromQt(int code) {
    if (isCapitalOrDigit(code)) return static_cast<Key>(code);
    if (code >= Qt::Key_F1 && code <= Qt::Key_F16) return static_cast<Key>(code - functionKeyOffset);
    for (const auto& [qtKey, key] : namedKeys) {
        if (qtKey == code) return key;
    }
    return Key::other;
}

MouseButton buttonFromQt(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return MouseButton::left;
    case Qt::RightButton: return MouseButton::right;
    case Qt::MiddleButton: return MouseButton::middle;
    default: return MouseButton::none;
    }
}

}  // namespace

KeyEvent fromQt(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    // Shift with Tab arrives as Key_Backtab, which the table turns into a plain Key::tab, so the
    // shift is put back here.
    return {keyFromQt(event.key()), held.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab,
            held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier), event.isAutoRepeat()};
}

MouseEvent fromQt(const QMouseEvent& event) {
    // button() is the one that caused the event and buttons() those still held, so a left release
    // names the left button but does not report it as held.
    return {fromQt(event.position().toPoint()), buttonFromQt(event.button()), event.buttons().testFlag(Qt::LeftButton),
            event.modifiers().testFlag(Qt::ShiftModifier), event.modifiers().testFlag(Qt::ControlModifier)};
}

Qt::Key toQt(Key key) {
    const int code = static_cast<int>(key);
    if (isCapitalOrDigit(code)) return static_cast<Qt::Key>(code);
    if (key >= Key::f1 && key <= Key::f16) return static_cast<Qt::Key>(code + functionKeyOffset);
    for (const auto& [qtKey, named] : namedKeys) {
        if (named == key) return qtKey;
    }
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers modifiersOf(const KeyEvent& keys) {
    return Qt::KeyboardModifiers()
        .setFlag(Qt::ShiftModifier, keys.shift)
        .setFlag(Qt::ControlModifier, keys.control)
        .setFlag(Qt::AltModifier, keys.alt);
}

std::string typedText(const QKeyEvent& event) {
    const KeyEvent keys = fromQt(event);
    if (keys.control || keys.alt) return {};
    // The other typedText drops control characters, so these four are answered here.
    switch (keys.key) {
    case Key::backspace:
    case Key::tab:
    case Key::enter:
    case Key::escape: return {static_cast<char>(keys.key)};
    default: return typedText(event.text());
    }
}

std::string typedText(const QString& text) {
    std::string typed;
    // Composing first turns an e and a combining accent into one character, which a code page can
    // hold.
    for (const QChar character : text.normalized(QString::NormalizationForm_C)) {
        const char code = fromUnicode(character.unicode());
        if (code != 0 && character.category() != QChar::Other_Control) typed += code;
    }
    return typed;
}

}  // namespace platform
