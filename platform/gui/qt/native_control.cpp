/*
 * Makes the Qt widget for each kind of control and carries what the user does with it to the
 * control's parent. A factory chosen by kind connects the widget's signals, and makeControlWidget
 * then places it in the parent and adds a filter for keys, mouse, focus and wheel. Most signals
 * end in one function, which looks up the control from the widget at that moment and calls the
 * parent's onCommand. The control's quiet flag silences these reports, and suspends the rules for
 * pasted line breaks and text length too. Owner-drawn kinds also call the parent, to have their
 * face painted.
 */
#include "platform/gui/qt/native_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>

#include "platform/gui/clipboard.h"
#include "platform/gui/qt/canvas_device.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/input.h"

namespace platform {
namespace {

constexpr int defaultScrollRange = 100;

// Null when the widget belongs to no window or to one that is not a control, so each caller tests
// it.
Control* controlOf(const QWidget* widget) {
    return dynamic_cast<Control*>(windowOf(widget));
}

// Drops the notification when there is nobody to tell or the control is quiet. Nothing is touched
// after onCommand, as the parent may do anything there.
void report(const QWidget* widget, Notification notification) {
    Control* control = controlOf(widget);
    if (!control || !control->parent() || nativeOf(*control).quiet) return;
    control->parent()->onCommand({control->id(), notification, control});
}

/// When it wraps, it is no wider than its text needs, and no wider or higher than the screen allows. It wraps at blanks
/// where it can, and inside a run that is too long for a line, such as a long name or statement in a message.
class Label : public QLabel {
public:
    // Without this QLabel guesses the format, and a message with tags in it would be shown as rich
    // text.
    Label() { setTextFormat(Qt::PlainText); }

    // Lays the text out at the widest width allowed, then takes just what the lines need, so a
    // short text gives a narrow label.
    QSize sizeHint() const override {
        if (!wordWrap()) return QLabel::sizeHint();
        // On an available area of 1920 by 1080 this is 1536 by 864.
        const QSize most = screen()->availableSize() * largestShare;
        QTextLayout layout(shownText(), font());
        // With 60 characters of 7 pixels on average the lines may be 420 wide. If the widest needs
        // 300 and they are 32 high together, the answer is 302 by 34 with the margins.
        const QSizeF needed = layOut(layout, std::min(wrapCharacters * fontMetrics().averageCharWidth(), most.width()));
        return (needed.toSize() + QSize(2 * margin, 2 * margin)).boundedTo(most);
    }
    // The same as the hint, so a layout does not squeeze the label and cut its text.
    QSize minimumSizeHint() const override { return sizeHint(); }
    // QLabel ties its height to its width when it wraps, and layouts would then go by that instead
    // of by sizeHint.
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }

    // The widest line, in average characters. It counts only when the label wraps, and wrapLabel
    // sets both.
    int wrapCharacters = 0;

protected:
    // Lays the text out again by the same rules as sizeHint, now at the real width less the
    // margins, so a label of the hinted size breaks its lines as they were measured.
    void paintEvent(QPaintEvent* event) override {
        if (!wordWrap()) return QLabel::paintEvent(event);
        const QRect room = contentsRect().adjusted(margin, margin, -margin, -margin);
        QTextLayout layout(shownText(), font());
        layOut(layout, room.width());
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        // QLabel's own painting is bypassed, so the grey of a disabled label has to be chosen
        // here.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
        layout.draw(&painter, room.topLeft());
    }

private:
    static constexpr double largestShare = 0.8;
    static constexpr int margin = 1;

    // QTextLayout takes its text as one paragraph and does not break at a newline, but does at a
    // line separator.
    QString shownText() const {
        QString shown = text();
        shown.replace(u'\n', QChar::LineSeparator);
        return shown;
    }

    /// Answers the size of the lines.
    QSizeF layOut(QTextLayout& layout, int width) const {
        // Only the horizontal part of the alignment is used; the lines start at the top.
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QSizeF size;
        layout.beginLayout();
        // Lines must be made between beginLayout and endLayout; createLine gives an invalid one
        // when the text is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition({0, size.height()});
            // Keeps the widest line and adds up the heights: lines of 120 and 90, each 16 high,
            // give 120 by 32, and the second is placed at 16.
            size = {std::max(size.width(), line.naturalTextWidth()), size.height() + line.height()};
        }
        layout.endLayout();
        // Rounded up, since a width short by part of a pixel could push the last word to another
        // line.
        return {std::ceil(size.width()), std::ceil(size.height())};
    }
};

// Replaces the painting of any widget class with a call to the parent's onDrawItem, on an image
// that is then copied to the widget. The base class keeps its behaviour, such as the clicks of a
// button.
template <class Base>
class OwnerDrawn : public Base {
protected:
    void paintEvent(QPaintEvent* event) override {
        Control* control = controlOf(this);
        if (!control || !control->parent()) return;
        // Only what shows gets pixels: a form may ask for a button that is far larger than the screen.
        const QRect shown = event->rect();
        auto device = std::make_unique<ImageDevice>(Technology::screen);
        device->resize(fromQt(shown.size()), this->devicePixelRatioF(), color::dialog);
        // Fetched now, because the pointer is empty once the device has moved into the canvas.
        const QImage& face = device->pixels();
        Canvas canvas(std::move(device));
        // The image covers just the part to be painted. If that begins at (40, 10), the origin
        // moves to (-40, -10), and what is drawn at (40, 10) lands on the image's first pixel.
        canvas.setOrigin(fromQt(-shown.topLeft()));
        canvas.setFont(interfaceFont());
        // Null for an area that is not a button, which then counts as not pressed.
        const auto* button = qobject_cast<const QAbstractButton*>(this);
        // The parent gets the whole rectangle, not the part to be painted, so the face comes out
        // the same whichever part is asked for.
        control->parent()->onDrawItem({control->id(), canvas, fromQt(this->rect()), button && button->isDown(),
                                       control->hasFocus(), this->isEnabled()});
        QPainter(this).drawImage(shown.topLeft(), face);
    }
};

// Sees a widget's events before the widget does. Answering true keeps an event from it, false lets
// it through. It finds the control anew for each event instead of keeping a pointer.
class ControlFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* target, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(target);
        Control* control = controlOf(widget);
        if (!control) return false;
        const bool isCombo = qobject_cast<QComboBox*>(widget) != nullptr;
        switch (event->type()) {
        case QEvent::KeyPress:
            // A copy, since the filter may destroy the control.
            if (const auto filter = control->keyFilter) return filter(fromQt(*static_cast<QKeyEvent*>(event)));
            return false;
        case QEvent::FocusIn: reportFocus(*control); return false;
        case QEvent::FocusOut: reportFocusLost(*control, static_cast<QFocusEvent*>(event)->reason()); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            // With a handler set, the widget gets no presses, double clicks or moves; without one
            // it handles them itself.
            if (const auto handler = control->mouseHandler) {
                handler(fromQt(*static_cast<QMouseEvent*>(event)));
                // The widget does not see this double click and so cannot signal it; the report is
                // made in its place.
                if (event->type() == QEvent::MouseButtonDblClick) report(widget, Notification::doubleClicked);
                return true;
            }
            return false;
        case QEvent::Wheel:
            // Scrolling a page past a combo box must not change its value.
            if (isCombo) event->ignore();
            // True keeps the wheel from the combo box, and the ignored event goes on to its
            // parent, which can scroll.
            return isCombo;
        default: return false;
        }
    }

private:
    // The handler runs later, from a posted call, when the change of focus is complete. Focus may
    // have moved on by then, so it is asked for again.
    static void reportFocus(Control& control) {
        if (!control.focusHandler) return;
        control.post([&control] {
            // Calls a copy, so the handler may replace itself while it runs.
            if (control.hasFocus()) std::function(control.focusHandler)();
        });
    }

    // Reports for controls that take text, and not when the focus is merely lent: opening a
    // pop-up, going to the menu bar or switching windows stays silent, while Tab or a click
    // elsewhere is reported.
    static void reportFocusLost(const Control& control, Qt::FocusReason reason) {
        const ControlKind kind = control.kind();
        const bool takesText = kind == ControlKind::edit || kind == ControlKind::passwordEdit ||
                               kind == ControlKind::multiLineEdit || kind == ControlKind::comboBox;
        const bool comesBack =
            reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::MenuBarFocusReason;
        if (takesText && !comesBack) report(control.native().outer, Notification::focusLost);
    }
};

// The sender may be a part, such as a selection model or a combo box's line edit, while the widget
// is the one by which the control is found. As context it also ends the connection when it is
// destroyed.
template <class Sender, class Signal>
void reportOn(const Sender* sender, Signal signal, QWidget* widget, Notification notification) {
    QObject::connect(sender, signal, widget, [=] { report(widget, notification); });
}

QWidget* makeButton(QAbstractButton* button) {
    // Qt sends this for the mouse and the keyboard, but not when the program checks a button with
    // setChecked.
    reportOn(button, &QAbstractButton::clicked, button, Notification::clicked);
    return button;
}

/// Has a line edit take what is pasted or dropped into it as one line. A text that the program sets stays as it is.
class OneLine : public QValidator {
public:
    /// The owner is the edit, or the combo box whose edit it is.
    explicit OneLine(QWidget& owner) : QValidator(&owner), owner(owner) {}

    // Accepts any text, and rewrites only a piece that came in with line breaks. While the control
    // is quiet, the text is just remembered.
    State validate(QString& input, int& caret) const override {
        const Control* control = controlOf(&owner);
        if (!control || !nativeOf(*control).quiet) {
            // What came in ends at the caret, and begins where the text stops agreeing with what it was before.
            int start = 0;
            while (start < caret && start < last.size() && input[start] == last[start]) ++start;
            const QString piece = input.mid(start, caret - start);
            if (piece.contains(u'\n') || piece.contains(u'\r')) {
                // The rule changes only characters of one byte, which any text keeps in UTF-8.
                const QString line = QString::fromStdString(asOneLine(piece.toStdString()));
                // The caret has to follow the new length: a line of 2 characters in place of those
                // 3 puts it at 4.
                input = input.left(start) + line + input.mid(caret);
                caret = start + static_cast<int>(line.size());
            }
        }
        // Kept for quiet changes too, or the next paste would be compared with an outdated text.
        last = input;
        return Acceptable;
    }

private:
    QWidget& owner;
    mutable QString last;
};

QWidget* makeEdit(QLineEdit::EchoMode echo) {
    auto* edit = new QLineEdit;
    edit->setEchoMode(echo);
    edit->setValidator(new OneLine(*edit));
    // textEdited comes from the user's editing alone, where textChanged would come from setText as
    // well.
    reportOn(edit, &QLineEdit::textEdited, edit, Notification::textChanged);
    return edit;
}

// Cuts what exceeds the limit from just before the caret, where typed or pasted text ends. A limit
// of 0 means none, and a quiet control is not cut.
void holdToLimit(QPlainTextEdit& edit) {
    const Control* control = controlOf(&edit);
    const int limit = control && !nativeOf(*control).quiet ? nativeOf(*control).textLimit : 0;
    // The document counts a closing paragraph mark, which is not text; hence the 1.
    const int excess = edit.document()->characterCount() - 1 - limit;
    if (limit == 0 || excess <= 0) return;
    QTextCursor typed = edit.textCursor();
    // With limit 10, length 12 and the caret at 7, characters 5 and 6 are selected and go. Near
    // the start the selection stops at 0.
    typed.setPosition(std::max(0, typed.position() - excess), QTextCursor::KeepAnchor);
    // This signals textChanged again, which calls this function anew; once the length fits, it
    // returns early.
    typed.removeSelectedText();
}

QWidget* makeMultiLineEdit() {
    auto* edit = new QPlainTextEdit;
    edit->setTabChangesFocus(true);
    // Connected before the report, as Qt calls in the order of connection: the parent then hears
    // of the text after the cut.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] { holdToLimit(*edit); });
    reportOn(edit, &QPlainTextEdit::textChanged, edit, Notification::textChanged);
    return edit;
}

/// A list that gets the focus has its first item current but not selected, and Down would pass over that item.
class ListView : public QListView {
    // Down without a selection goes to the first item. In an empty list the index is invalid, and
    // the view does not move.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        if (action != MoveDown || selectionModel()->hasSelection()) return QListView::moveCursor(action, modifiers);
        // The view passes over a move to the item that is already current, so the first item must
        // stop being current before it is answered.
        selectionModel()->clearCurrentIndex();
        return model()->index(0, 0);
    }
};

QWidget* makeList(QAbstractItemView::SelectionMode mode) {
    auto* list = new ListView;
    list->setModel(new QStandardItemModel(list));
    list->setSelectionMode(mode);
    // Standard items can be edited, and a double click would open an editor in the list.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Comes after setModel, which gives the view a new selection model; a connection to an earlier
    // one would hear nothing.
    reportOn(list->selectionModel(), &QItemSelectionModel::selectionChanged, list, Notification::selectionChanged);
    reportOn(list, &QListView::doubleClicked, list, Notification::doubleClicked);
    return list;
}

QWidget* makeCombo(bool editable) {
    auto* combo = new QComboBox;
    combo->setEditable(editable);
    // Takes the focus by Tab and click but not by the wheel, in keeping with the filter, which
    // keeps the wheel from combo boxes.
    combo->setFocusPolicy(Qt::StrongFocus);
    // Otherwise Enter would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Sent when the user picks an item, even the one already chosen, and not when the program sets
    // the index.
    reportOn(combo, &QComboBox::activated, combo, Notification::selectionChanged);
    if (editable) {
        combo->setCompleter(nullptr);
        // Owned by the combo box and not by its line edit, since it is the combo box that leads to
        // the control.
        combo->lineEdit()->setValidator(new OneLine(*combo));
        reportOn(combo->lineEdit(), &QLineEdit::textEdited, combo, Notification::textChanged);
    }
    return combo;
}

// Unlike the other kinds, a scroll bar is given its parent and id at once and reports through
// relayScrolling. Its range is set before that is attached.
QWidget* makeScrollBar(Qt::Orientation way, Window& parent, int id) {
    auto* bar = new QScrollBar(way);
    setBarRange(*bar, 0, defaultScrollRange, 0);
    relayScrolling(*bar, WindowWatch(parent), id);
    return bar;
}

QWidget* makeWidget(Window& parent, ControlKind kind, int id) {
    switch (kind) {
    case ControlKind::label:
    case ControlKind::picture: break;
    case ControlKind::ownerDrawnButton: return makeButton(new OwnerDrawn<QPushButton>);
    case ControlKind::ownerDrawnArea: return new OwnerDrawn<QWidget>;
    case ControlKind::pushButton: return makeButton(new QPushButton);
    case ControlKind::checkBox: return makeButton(new QCheckBox);
    case ControlKind::radioButton: return makeButton(new QRadioButton);
    case ControlKind::groupBox: return new QGroupBox;
    case ControlKind::edit: return makeEdit(QLineEdit::Normal);
    case ControlKind::passwordEdit: return makeEdit(QLineEdit::Password);
    case ControlKind::multiLineEdit: return makeMultiLineEdit();
    case ControlKind::listBox: return makeList(QAbstractItemView::SingleSelection);
    case ControlKind::multiSelectListBox: return makeList(QAbstractItemView::ExtendedSelection);
    case ControlKind::dropDownList: return makeCombo(false);
    case ControlKind::comboBox: return makeCombo(true);
    case ControlKind::verticalScrollBar: return makeScrollBar(Qt::Vertical, parent, id);
    case ControlKind::horizontalScrollBar: return makeScrollBar(Qt::Horizontal, parent, id);
    }
    // Labels and pictures share this class, which leaves size and painting to QLabel as long as it
    // does not wrap.
    return new Label;
}

}  // namespace

std::unique_ptr<NativeControl> makeControlWidget(Window& parent, ControlKind kind, int id) {
    QWidget* widget = makeWidget(parent, kind, id);
    widget->setParent(parent.native().inside);
    // The filter is a child of the widget and is deleted with it.
    widget->installEventFilter(new ControlFilter(widget));
    // A widget without a cursor of its own takes its parent's. Those that set one, such as the
    // text cursor of a line edit, keep it.
    if (!widget->testAttribute(Qt::WA_SetCursor)) widget->setCursor(Qt::ArrowCursor);
    return std::make_unique<NativeControl>(widget);
}

// Does nothing for a control whose widget is not a Label. The count is stored first, because
// turning wrapping on makes Qt ask for the size, and sizeHint reads it.
void wrapLabel(Control& label, int characters) {
    if (auto* widget = dynamic_cast<Label*>(label.native().outer)) {
        widget->wrapCharacters = characters;
        widget->setWordWrap(true);
    }
}

}  // namespace platform
