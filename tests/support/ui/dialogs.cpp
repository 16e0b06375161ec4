/*
 * Answers the modal dialogs and pop-up menus that the program opens while a test waits inside an
 * action. Tests queue announcements beforehand; an event filter on the application notices what is
 * shown and posts a call to `handle`, which compares a dialog with the oldest announcement and
 * works or dismisses it. Texts of messages gather in a queue until a test takes them, and the
 * watcher's destructor fails the test for whatever is left over. The same filter counts events, by
 * which `settle` tells that the program has come to rest.
 */
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include <gtest/gtest.h>

#include "platform/gui/application.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_dialog.h"
#include "tests/support/ui/watcher.h"

namespace test {
namespace {

using namespace platform;

constexpr int messageTextId = 101;
constexpr int mostSettlingRounds = 2000;

/// Null for a dialog of Qt's own.
Dialog* dialogOf(QDialog& widget) {
    auto* dialog = dynamic_cast<Dialog*>(windowOf(&widget));
    // The dialog counts only when this very widget is its outer one.
    return dialog && dialog->native().outer == &widget ? dialog : nullptr;
}

std::optional<std::string> messageOf(QDialog& widget) {
    if (const auto* box = qobject_cast<QMessageBox*>(&widget)) return fromQt(box->text());
    // No value means that the dialog is no message at all, which differs from a message with an
    // empty text.
    if (!QStringList{"MSGBOX", "MESSAGE", "MESSAGETOUSER"}.contains(widget.objectName())) return std::nullopt;
    return (*dialogOf(widget))[messageTextId].text();
}

bool offersOnlyOk(const QDialog& widget) {
    const auto buttons = widget.findChildren<QPushButton*>();
    const auto shown = std::count_if(buttons.begin(), buttons.end(), [](auto* button) { return button->isVisible(); });
    // `handle` relies on this: when it holds, looking up "OK" cannot give null.
    return shown == 1 && findButton(widget, "OK");
}

void dismiss(QDialog& widget) {
    if (Dialog* dialog = dialogOf(widget)) {
        dialog->end(Dialog::refused);
    } else {
        widget.reject();
    }
}

/// The offscreen platform complains of each thing that only a real desktop can do.
void printUnlessNoise(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support")) fprintf(stderr, "%s\n", qPrintable(message));
}

/// The program has quit in an earlier test of this process; returning from its loop makes it ready again.
void forgetQuitting() {
    if (isQuitting()) runEventLoop();
}

}  // namespace

// Beeps of earlier tests in this process are already in the count, so counting starts from there.
Ui::Watcher::Watcher() : beepsTaken(beepCount()) {
    qInstallMessageHandler(printUnlessNoise);
    ensureApplication();
    forgetQuitting();
    qApp->installEventFilter(this);
}

// Tolerance covers only messages that nobody took; an announcement that was never used fails the
// test in any case.
Ui::Watcher::~Watcher() {
    for (const Announcement& missing : announcements) ADD_FAILURE() << "Never came: " << missing.description;
    for (const std::string& path : popupAnswers) ADD_FAILURE() << "Never came: a pop-up menu for " << path;
    for (const Message& message : messages) {
        if (!message.announced && !tolerant) ADD_FAILURE() << "Unexpected message: " << message.text;
    }
    forgetQuitting();
}

bool Ui::Watcher::eventFilter(QObject* target, QEvent* event) {
    // Timer events do not count, since a repeating timer, such as that of a blinking caret, would
    // keep `settle` from ever finishing. The filter only watches: it returns false throughout, so
    // events still reach their targets.
    if (event->type() != QEvent::Timer) ++activity;
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    const auto later = [this](auto* widget) {
        // The dialog is still being opened at this point, so the work is queued for its event
        // loop. By then it may be closed or deleted, which the guarded pointer and the visibility
        // check cover.
        QMetaObject::invokeMethod(
            this,
            [this, shown = QPointer(widget)] {
                if (shown && shown->isVisible()) handle(*shown);
            },
            Qt::QueuedConnection);
    };
    if (auto* widget = qobject_cast<QDialog*>(target); widget && widget->isModal()) {
        const Dialog* dialog = dialogOf(*widget);
        // A dialog of Qt's own is handled whenever it is modal, one of the platform's only when
        // its `loop` is set.
        if (!dialog || nativeOf(*dialog).loop) later(widget);
    }
    if (auto* menu = qobject_cast<QMenu*>(target)) {
        // A menu whose parent is a menu bar or another menu is a submenu, not a pop-up that needs
        // an answer.
        if (!qobject_cast<QMenuBar*>(menu->parent()) && !qobject_cast<QMenu*>(menu->parent())) later(menu);
    }
    return false;
}

void Ui::Watcher::handle(QDialog& dialog) {
    const QPointer<QDialog> shown = &dialog;
    const std::optional<std::string> message = messageOf(dialog);
    // Put together now, because the dialog may be gone when a failure has to name it.
    const std::string name = fromQt(dialog.objectName() + " \"" + dialog.windowTitle() + "\" ") + message.value_or("");
    // Only the oldest announcement is compared, and a dialog that does not match leaves it in the
    // queue.
    const bool announced = !announcements.empty() && announcements.front().matches(dialog);
    const bool needsNoAnswer = message && offersOnlyOk(dialog);
    // Stored before the answer, so that a script can already take it. An unannounced question with
    // "Yes" and "No" is marked as announced too, because it fails below as an unexpected dialog
    // and would otherwise be reported twice.
    if (message) messages.push_back({*message, announced || !needsNoAnswer});

    if (announced) {
        // Removed before the script runs: the script may open another dialog, whose own `handle`
        // must find the next announcement at the front.
        const Announcement next = std::move(announcements.front());
        announcements.pop_front();
        settle();
        if (shown) next.work(dialog);
        if (shown && shown->isVisible()) ADD_FAILURE() << "Left open: " << name;
    } else if (needsNoAnswer) {
        pressButton(*findButton(dialog, "OK"));
    } else if (!tolerant) {
        ADD_FAILURE() << "Unexpected dialog: " << name;
    }
    // Whatever is still open is closed here, so that the call that opened it returns and the test
    // can go on.
    if (shown && shown->isVisible()) dismiss(dialog);
}

void Ui::Watcher::handle(QMenu& popup) {
    const QPointer<QMenu> shown = &popup;
    if (popupAnswers.empty()) {
        if (!tolerant) ADD_FAILURE() << "Unexpected pop-up menu";
    } else {
        const std::string path = std::move(popupAnswers.front());
        popupAnswers.pop_front();
        QAction* action = path.empty() ? nullptr : findMenuAction(popup, path);
        if (action && action->isEnabled()) {
            // Hidden first, since the command may open a dialog and not return until that is
            // closed.
            popup.hide();
            action->trigger();
        } else if (!path.empty()) {
            ADD_FAILURE() << "The pop-up menu does not offer " << path;
        }
    }
    if (shown) shown->hide();
}

void Ui::Watcher::settle() {
    for (int round = 0; round < mostSettlingRounds; ++round) {
        // A round in which the filter counts nothing new means rest. A program that keeps posting
        // events to itself fails after the last round instead of hanging the test.
        const int before = activity;
        QApplication::processEvents();
        if (activity == before) return;
    }
    ADD_FAILURE() << "The program never comes to rest";
}

Ui::Ui() : watcher(std::make_unique<Watcher>()) {}

Ui::~Ui() {
    // Runs before the watcher is destroyed, so the filter is still in place while the widgets go.
    deleteClosedWindows();
}

void Ui::deleteClosedWindows() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Ui::settle() {
    watcher->settle();
}

bool Ui::waitUntil(const std::function<bool()>& condition) {
    constexpr int step = 10;
    for (const QDeadlineTimer deadline(patience.count()); !deadline.hasExpired(); waitForEvents(step)) {
        if (condition()) return true;
    }
    // Asked once more, because the last wait may have made it true just as the time ran out.
    return condition();
}

void Ui::onDialog(std::string_view nameOrTitle, Script script) {
    // Only the platform's own dialogs match, which lets the script below dereference `dialogOf`.
    // The name is copied, as the view may not live until the dialog comes.
    const auto matches = [wanted = toQt(nameOrTitle)](QDialog& widget) {
        return dialogOf(widget) && (widget.objectName() == wanted || widget.windowTitle() == wanted);
    };
    watcher->announcements.push_back({"the dialog " + std::string(nameOrTitle), matches,
                                      [script = std::move(script)](QDialog& widget) { script(*dialogOf(widget)); }});
}

void Ui::answer(std::string_view button) {
    const std::string caption(button);
    watcher->announcements.push_back({"a question to answer with " + caption,
                                      [=](QDialog& widget) { return findButton(widget, caption) != nullptr; },
                                      [=](QDialog& widget) { pressButton(*findButton(widget, caption)); }});
}

void Ui::answerFileDialog(std::string_view path, std::string_view typedAhead) {
    watcher->announcements.push_back(
        {"a file dialog for " + std::string(path),
         [](QDialog& widget) { return dialogOf(widget) && qobject_cast<QFileDialog*>(&widget); },
         [this, name = std::string(path), ahead = std::string(typedAhead)](QDialog& widget) {
             enterFileName(*dialogOf(widget), name, ahead);
         }});
}

void Ui::answerPopupMenu(std::string_view path) {
    watcher->popupAnswers.emplace_back(path);
}

void Ui::tolerateDialogs() {
    watcher->tolerant = true;
}

void Ui::enterFileName(Dialog& dialog, std::string_view path, std::string_view typedAhead) {
    QWidget* widget = dialog.native().outer;
    auto* edit = widget->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr) << "Not a file dialog";
    edit->setFocus();
    // The length is passed along because a view need not end in a null character.
    edit->setText(QFile::decodeName(QByteArray(path.data(), std::ssize(path))));
    if (typedAhead.empty()) return press("Enter");
    // Enter and the further keys are queued together, so those keys go wherever Enter leads. If
    // the dialog refuses the path, the wait below runs until its time is up.
    typeAhead("\r" + std::string(typedAhead));
    waitUntil([&] { return !widget->isVisible(); });
}

void Ui::typeFileName(Dialog& dialog, std::string_view path, std::string_view typedAhead) {
    const auto decoded = [](std::string_view name) {
        return QFile::decodeName(QByteArray(name.data(), std::ssize(name)));
    };
    QWidget* widget = dialog.native().outer;
    auto* edit = widget->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(edit && edit->completer()) << "Not a file dialog";
    QCompleter& completer = *edit->completer();
    // For "/tmp/a.txt" this is 5, giving "/tmp/" and "a.txt". Without a slash, `npos` + 1 wraps
    // round to 0 and the whole path is the name.
    const size_t lastName = path.rfind('/') + 1;
    edit->setFocus();
    edit->setText(decoded(path.substr(0, lastName)));
    // The list offers the names of a folder once the folder has been read in the background.
    const bool read = waitUntil([&] {
        // Set anew on each try, so that names read in the meantime are found.
        completer.setCompletionPrefix(decoded(path));
        return completer.completionCount() > 0;
    });
    ASSERT_TRUE(read) << "No name completes " << path;
    // Typed rather than set, because the completer opens its list only for edits by the user.
    type(path.substr(lastName));
    ASSERT_TRUE(waitUntil([&] { return completer.popup()->isVisible(); })) << "No list of names opened";
    typeAhead("\r" + std::string(typedAhead));
    waitUntil([&] { return !widget->isVisible(); });
}

std::vector<std::string> Ui::fileTypes(Dialog& dialog) {
    auto* types = dialog.native().outer->findChild<QComboBox*>("fileTypeCombo");
    EXPECT_NE(types, nullptr) << "Not a file dialog";
    std::vector<std::string> texts;
    for (int index = 0; types && index < types->count(); ++index) texts.push_back(types->itemText(index).toStdString());
    return texts;
}

void Ui::selectFile(Dialog& dialog, std::string_view name) {
    auto* list = dialog.native().outer->findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr) << "Not a file dialog";
    QModelIndexList found;
    // The folder is read in the background.
    const bool listed = waitUntil([&] {
        // While the folder has no rows yet, this index is invalid and the search is put off to the
        // next try.
        const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
        if (first.isValid()) found = list->model()->match(first, Qt::DisplayRole, toQt(name), 1, Qt::MatchExactly);
        return !found.isEmpty();
    });
    ASSERT_TRUE(listed) << "The file dialog does not list " << name;
    list->setFocus();
    list->setCurrentIndex(found.front());
    settle();
}

std::string Ui::takeMessage() {
    if (watcher->messages.empty()) return {};
    std::string text = std::move(watcher->messages.front().text);
    watcher->messages.pop_front();
    return text;
}

std::vector<std::string> Ui::takeMessages() {
    std::vector<std::string> texts;
    while (!watcher->messages.empty()) texts.push_back(takeMessage());
    return texts;
}

int Ui::takeBeeps() {
    // With 3 beeps taken and 5 counted, this returns 2 and stores 5, so a second call returns 0.
    return beepCount() - std::exchange(watcher->beepsTaken, beepCount());
}

}  // namespace test
