/*
 * Makes calls over the session bus and answers those that come in for the path it serves. Both
 * ways meet in `find`, which picks a handler by interface, method and argument signature. Calls to
 * one of the connection's own names skip the bus and run the handler directly, so they work
 * without a bus. Calls to others go out as wire values, and a failed one gives an empty optional.
 * `watch` has `onPeerGone` called when a peer has left.
 */
#include "platform/bus/connection.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <set>
#include <system_error>
#include <thread>

#include "platform/bus/wire.h"
#include "platform/gui/application.h"
#include "platform/gui/qt/convert.h"

namespace platform::bus {
namespace {

const Target busDaemon{"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"};
constexpr int daemonMilliseconds = 2000;

/// What a connection is called while there is no bus to name it.
constexpr std::string_view nameWithoutBus = ":self";

/// Left to find the address itself, the D-Bus library would start a bus of its own where there is none.
QString sessionBusAddress() {
    QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty()) return address;
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // With a runtime folder of /run/user/1000 this gives unix:path=/run/user/1000/bus.
    return runtimeFolder.isEmpty() ? "disabled:" : "unix:path=" + runtimeFolder + "/bus";
}

/// Qt makes every connection on a thread of its own, started with the first, and waits for it: were that thread not to
/// start, the program would wait for ever. On a desktop Qt needs that thread anyway, and the application started only
/// where it could be had. Elsewhere, where no thread can be had, there is no bus.
bool hasBusThread() {
    if (showsWindows()) return true;
    try {
        // A trial thread that does nothing: the constructor throws if the system cannot start it.
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

QDBusConnection connectToSessionBus() {
    static std::atomic<int> count = 0;
    static const bool busThread = hasBusThread();
    ensureApplication();
    // Qt hands back the existing connection for a name it knows, so the counter gives each one a
    // name of its own.
    const QString name = QString("vireo%1").arg(++count);
    // A name under which nothing was connected gives a disconnected object, on which calls fail
    // instead of waiting.
    return busThread ? QDBusConnection::connectToBus(sessionBusAddress(), name) : QDBusConnection(name);
}

QDBusMessage makeCall(const Target& target, std::string_view method, const Values& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(qtString(target.peer), qtString(target.path),
                                                          qtString(target.interface), qtString(method));
    message.setArguments(toWire(arguments));
    // A call must not start its peer as a side effect. `startService` does that on request.
    message.setAutoStartService(false);
    return message;
}

}  // namespace

class Connection::Native : public QDBusVirtualObject {
public:
    ~Native() override {
        if (!path.empty()) bus.unregisterObject(qtString(path));
        QDBusConnection::disconnectFromBus(name);
    }

    std::string uniqueName() const {
        return bus.isConnected() ? bus.baseService().toStdString() : std::string(nameWithoutBus);
    }

    // A name counts as soon as `claimName` has stored it, with or without a bus.
    bool answersTo(const std::string& peer) const { return claimed.contains(peer) || peer == uniqueName(); }

    // The signature must match exactly, so methods may share a name if their arguments differ in
    // type. The pointer is into `interfaces` and lasts until that is replaced.
    const Method* find(std::string_view interfaceName, std::string_view methodName, std::string_view signature) const {
        for (const Interface& interface : interfaces) {
            if (interface.name != interfaceName) continue;
            for (const Method& method : interface.methods) {
                if (method.name == methodName && signatureOf(method.arguments) == signature) return &method;
            }
        }
        return nullptr;
    }

    std::optional<Values> callSelf(const Target& target, std::string_view methodName, const Values& arguments) const {
        const Method* method = find(target.interface, methodName, signatureOf(arguments));
        // Paths are compared here because no bus has sorted the call by path, as it has for
        // `handleMessage`.
        if (!method || target.path != path) return std::nullopt;
        return method->handler({uniqueName(), arguments});
    }

    QString introspect(const QString&) const override {
        QString xml;
        for (const Interface& interface : interfaces) xml += describe(interface);
        return xml;
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false leaves the standard interfaces, such as the one for introspection, to
        // Qt, which calls `introspect` for its answer.
        if (message.interface().startsWith(qtString(busDaemon.interface))) return false;
        const Method* method =
            find(message.interface().toStdString(), message.member().toStdString(), message.signature().toStdString());
        if (!method) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, "No such method with these arguments"));
            return true;
        }
        const Values results = method->handler({message.service().toStdString(), fromWire(message.arguments())});
        // The handler runs even when the caller wants no reply; its results are then dropped.
        if (message.isReplyRequired()) connection.send(message.createReply(toWire(results)));
        return true;
    }

    // Must stay ahead of `name` and `watcher`, which are initialised from it in the order of
    // declaration.
    QDBusConnection bus = connectToSessionBus();
    /// Qt knows the connection by this name even when it could not be made.
    const QString name = bus.name();
    QDBusServiceWatcher watcher{{}, bus, QDBusServiceWatcher::WatchForUnregistration};
    std::set<std::string> claimed;
    std::string path;
    std::vector<Interface> interfaces;
};

Connection::Connection() : native(std::make_unique<Native>()) {
    QObject::connect(&native->watcher, &QDBusServiceWatcher::serviceUnregistered, [this](const QString& peer) {
        // Removing the peer succeeds once for each watch, so a departure noticed both by the bus
        // and by the check in `watch` is reported a single time. To hear of the peer again, the
        // program has to call `watch` again.
        if (native->watcher.removeWatchedService(peer) && onPeerGone) onPeerGone(peer.toStdString());
    });
}

Connection::~Connection() = default;

void Connection::serve(std::string_view path, std::vector<Interface> interfaces) {
    native->path = path;
    // Set before the object is registered, so that the first call to come in already finds its
    // method.
    native->interfaces = std::move(interfaces);
    native->bus.registerVirtualObject(qtString(path), native.get());
}

void Connection::claimName(const std::string& name) {
    // Without any flags, the bus queues this connection behind a present owner of the name.
    constexpr uint32_t waitInLine = 0;
    native->claimed.insert(name);
    call(busDaemon, "RequestName", {name, waitInLine}, "u", daemonMilliseconds);
}

std::optional<std::string> Connection::ownerOf(const std::string& name) const {
    if (native->answersTo(name)) return native->uniqueName();
    const std::optional<Values> owner = call(busDaemon, "GetNameOwner", {name}, "s", daemonMilliseconds);
    return owner ? std::optional(owner->front().text()) : std::nullopt;
}

bool Connection::startService(const std::string& name, int milliseconds) const {
    constexpr uint32_t noFlags = 0;
    // The reply's number tells a service just started from one already running, and both count as
    // success.
    return call(busDaemon, "StartServiceByName", {name, noFlags}, "u", milliseconds).has_value();
}

std::optional<Values> Connection::call(const Target& target, std::string_view method, const Values& arguments,
                                       std::string_view resultSignature, int milliseconds) const {
    // The handler runs before this returns, and neither `resultSignature` nor `milliseconds` plays
    // a part.
    if (native->answersTo(target.peer)) return native->callSelf(target, method, arguments);
    const QDBusMessage reply = native->bus.call(makeCall(target, method, arguments), QDBus::Block, milliseconds);
    // A reply of another type counts as a failure, so a caller such as `ownerOf` can read the
    // first value without checking it.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != qtString(resultSignature))
        return std::nullopt;
    return fromWire(reply.arguments());
}

void Connection::send(const Target& target, std::string_view method, const Values& arguments) const {
    // For one of its own names the handler has finished by the time this returns; for others the
    // message is sent without waiting for an answer.
    if (native->answersTo(target.peer)) {
        native->callSelf(target, method, arguments);
    } else {
        native->bus.send(makeCall(target, method, arguments));
    }
}

void Connection::watch(const std::string& peer) {
    const QString name = qtString(peer);
    if (native->watcher.watchedServices().contains(name)) return;
    // Watching before asking for the owner leaves no gap: a peer that goes in between is caught by
    // one or the other. The report for a peer already gone is put off to the event loop, so
    // `onPeerGone` does not run inside this call.
    native->watcher.addWatchedService(name);
    // One that left before the watch began is never announced.
    if (!ownerOf(peer))
        QTimer::singleShot(0, native.get(), [this, name] { emit native->watcher.serviceUnregistered(name); });
}

void deliverCalls(int milliseconds) {
    QEventLoop loop;
    QTimer alarm;
    // Wakes the wait below if nothing else does. Otherwise it ends with the first events to
    // arrive, so a caller that expects a certain call may have to repeat this.
    alarm.start(milliseconds);
    loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

}  // namespace platform::bus
