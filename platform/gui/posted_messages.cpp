/*
 * Keeps messages and actions posted to windows in one queue and delivers them in order from Qt's
 * event loop. Each entry comes with one queued Qt call, and each call delivers the oldest entry,
 * whichever that is. deliverPosted may run ahead of those calls, and holding the queue puts them
 * off until it is released.
 */
#include <QApplication>
#include <algorithm>
#include <deque>

#include "platform/gui/application.h"
#include "platform/gui/qt/convert.h"
#include "platform/gui/qt/native_window.h"
#include "platform/gui/qt/session.h"

namespace platform {
namespace {

struct Posted {
    // Only compared here. The action may use the window, so dropPosted has to clear the entries of
    // one that goes.
    const Window* window;
    // Empty for actions, so isPosted and removePosted pass over them.
    std::optional<int> message;
    std::function<void()> deliver;
};

std::deque<Posted>& queue() {
    // Never destroyed: windows in static objects may go later.
    static auto& posted = *new std::deque<Posted>;
    return posted;
}

bool held = false;
/// The deliveries that came while the queue was held.
int putOff = 0;

void deliverOldest() {
    if (held) {
        ++putOff;
        return;
    }
    // A call finds nothing when its entry was removed or delivered early.
    if (queue().empty()) return;
    // Taken out before it runs, since the delivery may itself post, remove or deliver entries.
    const Posted oldest = std::move(queue().front());
    queue().pop_front();
    oldest.deliver();
}

void enqueue(Posted posted) {
    ensureApplication();
    queue().push_back(std::move(posted));
    QMetaObject::invokeMethod(qApp, deliverOldest, Qt::QueuedConnection);
}

}  // namespace

void Window::post(int message, int64_t argument) {
    enqueue({this, message, [this, message, argument] { onMessage(message, argument); }});
}

void Window::post(std::function<void()> action) {
    enqueue({this, std::nullopt, std::move(action)});
}

void Window::postCommand(int id) {
    post([this, id] { onCommand({id}); });
}

void Window::postClose() {
    post([this] { onClose(); });
}

bool Window::isPosted(int message) const {
    return std::any_of(queue().begin(), queue().end(),
                       [&](const Posted& posted) { return posted.window == this && posted.message == message; });
}

void Window::removePosted(int message) {
    std::erase_if(queue(), [&](const Posted& posted) { return posted.window == this && posted.message == message; });
}

void dropPosted(const Window& window) {
    std::erase_if(queue(), [&](const Posted& posted) { return posted.window == &window; });
}

void holdPosted(bool hold) {
    held = hold;
    if (held) return;
    // Replaces each call used up during the hold; without this, entries would stay behind.
    for (; putOff > 0; --putOff) QMetaObject::invokeMethod(qApp, deliverOldest, Qt::QueuedConnection);
}

void deliverPosted() {
    constexpr int mostAtOnce = 1000;  // A message may post itself again for ever.
    // Entries beyond the limit wait for their own queued calls.
    for (int count = 0; count < mostAtOnce && hasPostedMessages() && !held; ++count) deliverOldest();
}

void deliverPostedMessages() {
    deliverPosted();
}

bool hasPostedMessages() {
    return !queue().empty();
}

}  // namespace platform
