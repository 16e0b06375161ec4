/*
 * Puts one Control interface over many Qt widgets. The constructor has makeControlWidget build the
 * widget for the kind; afterwards the methods that depend on the kind try widgetAs for each Qt
 * class they can serve, and a null answer means that step is passed over. Methods with no fitting
 * widget thus do nothing or return an empty value. The Native part holds what Qt has no place for,
 * such as the text limit, the quiet flag and whether the control was placed in the present paint.
 */
#include "platform/gui/control.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QStyle>

#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_control.h"

namespace platform {
namespace {

// A combo box that takes no typing has no line edit, so this is null for it, and callers treat it
// as a list.
QLineEdit* lineEditOf(const Control& control) {
    const auto* combo = widgetAs<QComboBox>(control);
    return combo ? combo->lineEdit() : widgetAs<QLineEdit>(control);
}

/// Keeps the mouse from a list or a drop-down list that is read-only, which Qt has no state for: a disabled one would
/// turn grey.
class MouseBlocker : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu: return true;
        default: return false;
        }
    }
};

/// Where the focus policy of a read-only list waits until the list may be changed again.
constexpr const char* editableFocusPolicy = "editableFocusPolicy";

/// Takes no click and no key, and looks as before.
void makeListReadOnly(QWidget& list, QWidget* viewport, bool readOnly) {
    // Never destroyed: a widget may outlive any owner of ours.
    static auto* blocker = new MouseBlocker;
    // Clicks on a list arrive at its viewport and clicks on an editable combo box at its line
    // edit, so the filter has to sit on both widgets. A plain drop-down list has no second one.
    for (QWidget* widget : {&list, viewport}) {
        if (!widget) continue;
        if (readOnly) {
            widget->installEventFilter(blocker);
        } else {
            widget->removeEventFilter(blocker);
        }
    }
    // The saved policy also marks the list as read-only already. Without this test a second call
    // would save NoFocus as the policy to restore, and the list could never take the focus again.
    const QVariant editablePolicy = list.property(editableFocusPolicy);
    if (readOnly && !editablePolicy.isValid()) {
        list.setProperty(editableFocusPolicy, static_cast<int>(list.focusPolicy()));
        // Setting NoFocus does not take away a focus that the list already has, and keys would go
        // on arriving.
        if (list.hasFocus() || list.isAncestorOf(QApplication::focusWidget())) list.clearFocus();
        list.setFocusPolicy(Qt::NoFocus);
    } else if (!readOnly && editablePolicy.isValid()) {
        list.setFocusPolicy(static_cast<Qt::FocusPolicy>(editablePolicy.toInt()));
        // An invalid value removes the property, so that the next change to read-only saves the
        // policy afresh.
        list.setProperty(editableFocusPolicy, QVariant());
    }
}

}  // namespace

Control::Control(Window& parent, ControlKind kind, int id, std::string_view text)
    : Window(makeControlWidget(parent, kind, id), &parent), controlKind(kind), controlId(id) {
    // Named with its class because a constructor cannot reach an override in a derived class
    // anyway.
    if (!text.empty()) Control::setText(text);
}

Control::~Control() = default;

std::string Control::text() const {
    // Asked before the items, so that an editable combo box answers with what was typed, even if
    // no item has that text.
    if (const auto* edit = lineEditOf(*this)) return fromQt(edit->text());
    if (const auto* edit = widgetAs<QPlainTextEdit>(*this)) return fromQt(edit->toPlainText());
    if (const auto* label = widgetAs<QLabel>(*this)) return fromQt(label->text());
    if (const auto* button = widgetAs<QAbstractButton>(*this)) return fromQt(button->text());
    if (const auto* group = widgetAs<QGroupBox>(*this)) return fromQt(group->title());
    // Lists and drop-down lists answer with their first selected item. With no selection, or for a
    // kind without items, itemOf finds nothing and the text is empty.
    return itemText(selection());
}

void Control::setText(std::string_view text) {
    // The flag is raised while the widget changes and returns to its earlier value on every way
    // out.
    const QScopedValueRollback quietly(nativeOf(*this).quiet, true);
    const QString shown = toQt(text).remove(u'\r');
    // Setting an equal text would still move the caret to the end and drop the selection and the
    // undo history.
    if (auto* edit = lineEditOf(*this); edit && edit->text() != shown) edit->setText(shown);
    if (auto* edit = widgetAs<QPlainTextEdit>(*this)) edit->setPlainText(shown);
    if (auto* label = widgetAs<QLabel>(*this)) label->setText(shown);
    if (auto* button = widgetAs<QAbstractButton>(*this)) button->setText(shown);
    if (auto* group = widgetAs<QGroupBox>(*this)) group->setTitle(shown);
}

void Control::setFont(const FontSpec& font) {
    const QFont wanted = toQt(font);
    if (native().outer->font() != wanted) native().outer->setFont(wanted);
}

void Control::setTextColor(Color color) {
    QPalette palette = native().outer->palette();
    // Different widgets draw their text with different roles, so all three are set. The Disabled
    // group is left out, and a disabled control keeps its grey.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, toQColor(color));
        palette.setColor(QPalette::Inactive, role, toQColor(color));
    }
    native().outer->setPalette(palette);
}

void Control::setImage(const Image& image) {
    if (auto* label = widgetAs<QLabel>(*this)) label->setPixmap(toPixmap(image));
    if (auto* button = widgetAs<QAbstractButton>(*this)) {
        button->setIcon(toPixmap(image));
        // Without this the button would scale the picture down to the style's usual icon size.
        button->setIconSize(toQt(image.size()));
    }
}

void Control::place(Rect outside) {
    // Marks the control as belonging to this paint, which is how it is told from placed controls
    // that were not drawn again. It is moved before it is shown, so it does not appear at its old
    // place first.
    native().placement = Native::Placement::inThisPaint;
    native().outer->setGeometry(toQt(outside));
    show();
}

bool Control::isChecked() const {
    const auto* button = widgetAs<QAbstractButton>(*this);
    return button && button->isChecked();
}

void Control::setChecked(bool checked) {
    auto* button = widgetAs<QAbstractButton>(*this);
    if (!button) return;
    // An exclusive group would not let its last mark go.
    QButtonGroup* group = button->group();
    // Exclusive while checking, so that the other buttons are cleared, and not exclusive while
    // clearing. Either way the group ends up exclusive.
    if (group) group->setExclusive(checked);
    button->setChecked(checked);
    if (group) group->setExclusive(true);
}

void Control::setTextLimit(int characters) {
    // QPlainTextEdit has no limit of its own, so the number is kept here for every kind. A line
    // edit also gets it directly and cuts a longer text at once.
    nativeOf(*this).textLimit = characters;
    if (auto* edit = lineEditOf(*this)) edit->setMaxLength(characters);
}

void Control::setReadOnly(bool readOnly) {
    if (auto* edit = lineEditOf(*this)) edit->setReadOnly(readOnly);
    if (auto* edit = widgetAs<QPlainTextEdit>(*this)) edit->setReadOnly(readOnly);
    // An editable combo box passes both this and the first step: its line edit stops typing, and
    // the list part stops clicks, wheel and keys.
    if (auto* combo = widgetAs<QComboBox>(*this)) makeListReadOnly(*combo, combo->lineEdit(), readOnly);
    if (auto* list = widgetAs<QAbstractItemView>(*this)) makeListReadOnly(*list, list->viewport(), readOnly);
}

void Control::selectAll() {
    if (auto* edit = lineEditOf(*this)) edit->selectAll();
    if (auto* edit = widgetAs<QPlainTextEdit>(*this)) edit->selectAll();
}

void Control::selectText(int start, int length) {
    if (auto* edit = lineEditOf(*this)) edit->setSelection(start, length);
    if (auto* edit = widgetAs<QPlainTextEdit>(*this)) {
        // The count includes the paragraph mark that ends each document: "abc" counts 4, so the
        // last position is 3.
        const int last = edit->document()->characterCount() - 1;
        QTextCursor cursor = edit->textCursor();
        // QTextCursor ignores a position outside the document, hence the clamping. The first call
        // sets the anchor and the second moves the caret, which ends up at `start + length`.
        cursor.setPosition(std::clamp(start, 0, last));
        cursor.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
}

int Control::caretPosition() const {
    if (const auto* edit = lineEditOf(*this)) return edit->cursorPosition();
    const auto* edit = widgetAs<QPlainTextEdit>(*this);
    return edit ? edit->textCursor().position() : 0;
}

void Control::setRange(int minimum, int maximum, int page) {
    if (auto* bar = widgetAs<QScrollBar>(*this)) setBarRange(*bar, minimum, maximum, page);
}

void Control::setPosition(int position) {
    if (auto* bar = widgetAs<QScrollBar>(*this)) setBarPosition(*bar, position);
}

int Control::position() const {
    const auto* bar = widgetAs<QScrollBar>(*this);
    return bar ? bar->value() : 0;
}

int scrollBarThickness() {
    // The style is the application's, so the application must exist first.
    ensureApplication();
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

}  // namespace platform
