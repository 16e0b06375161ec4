#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ui.h"

namespace test {

/// How long the driver waits for the program to come to a state. It only guards against a hang, and leaves a loaded
/// machine time to spare.
constexpr std::chrono::milliseconds patience = std::chrono::minutes(2);

/// Notices each modal dialog and pop-up menu as it shows, and deals with it from inside its event loop.
class Ui::Watcher : public QObject {
public:
    struct Announcement {
        std::string description;
        std::function<bool(QDialog&)> matches;
        std::function<void(QDialog&)> work;
    };

    struct Message {
        std::string text;
        bool announced;
    };

    Watcher();
    ~Watcher() override;

    bool eventFilter(QObject* target, QEvent* event) override;
    bool event(QEvent* event) override;
    void settle();
    /// Runs the action on the program's thread when it next looks at its events, from any thread. The action passes
    /// through the driver's own lock, so that a thread checker sees it handed over, and Qt's queue carries a plain
    /// event for each, in order.
    void handOver(std::function<void()> action);
    /// Hands the action to the program's thread once the condition holds, which a thread of the driver looks at.
    void handOverWhen(std::function<bool()> condition, std::function<void()> action);
    /// Whether every action that was to be handed over has been.
    bool handedOver();

    std::deque<Announcement> announcements;
    std::deque<std::string> popupAnswers;
    std::deque<Message> messages;
    bool tolerant = false;
    int beepsTaken;

    Mouse mouse;
    Qt::MouseButtons buttonsDown;
    /// Runs on from test to test, or Qt would take the first click of each for the second of a double click.
    static inline int mouseTime = 0;

private:
    struct Later {
        std::function<bool()> condition;
        std::function<void()> action;
        std::chrono::steady_clock::time_point givenUpAt;
    };

    void handle(QDialog& dialog);
    void handle(QMenu& popup);
    /// Hands over what is due, in the order in which it was asked for. What still waits when the test ends is dropped.
    void handOverLater(const std::stop_token& cancel);

    int activity = 0;
    std::mutex laterMutex;
    std::vector<Later> pending;
    std::mutex handedMutex;
    std::deque<std::function<void()>> handed;
    /// Ends before anything that it uses.
    std::jthread laterThread;

public:
    /// Each asks the program's thread whether it is time for an action of `doWhen`; they end before anything they use.
    std::vector<std::jthread> askers;
};

/// Without '&', "..." and the accelerator.
QString plainCaption(QString caption);
/// The shown button with this caption, or null.
QAbstractButton* findButton(const QWidget& within, std::string_view caption);
/// With the mouse. Fails the test when the button cannot be used.
void pressButton(QAbstractButton& button);
/// Opens the menus along the path as the user would. Null when there is no such item.
QAction* findMenuAction(QWidget& menu, std::string_view path);
/// Turns to the tab that holds the widget, and fails the test when the user still could not work it.
bool reach(QWidget& widget);

}  // namespace test
