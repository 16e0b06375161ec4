#include "platform/gui/single_instance.h"

#include <QDir>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/gui/application.h"
#include "platform/gui/qt/convert.h"
#include "platform/system/descriptor.h"
#include "platform/system/ending.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds patience{3000};
constexpr std::chrono::milliseconds retryInterval{50};
constexpr int backlog = 16;
constexpr size_t chunkSize = 4096;
/// What the first instance answers once it has the whole request.
constexpr char taken = 'k';

/// The runtime folder is the user's alone.
std::string socketPath(std::string_view name) {
    ensureApplication();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QFile::encodeName(QDir(folder).filePath(toQt(name))).toStdString();
}

/// Nothing when the path does not fit in a socket address.
std::optional<sockaddr_un> addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

Descriptor newSocket() {
    return Descriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

timeval timeOf(std::chrono::milliseconds wait) {
    using namespace std::chrono;
    const seconds whole = duration_cast<seconds>(wait);
    return {.tv_sec = whole.count(), .tv_usec = duration_cast<microseconds>(wait - whole).count()};
}

/// A first instance that is stuck, and whose queue of connections is full, or that never answers, must not hold up a
/// later start for ever.
void limitWaits(int socket, std::chrono::milliseconds answerWithin) {
    const timeval sending = timeOf(patience), answering = timeOf(answerWithin);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &sending, sizeof sending);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &answering, sizeof answering);
}

/// Whether the first instance answers that it has taken the request.
bool answered(int socket) {
    char answer = 0;
    ssize_t count;
    do count = recv(socket, &answer, 1, 0);
    while (count < 0 && errno == EINTR);
    return count == 1 && answer == taken;
}

bool writeAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Whether the socket has something to read, or has been shut at the other end, by the time given.
bool readableBy(int socket, Clock::time_point until) {
    pollfd polled{.fd = socket, .events = POLLIN, .revents = 0};
    int result;
    do {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        result = poll(&polled, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count())));
    } while (result < 0 && errno == EINTR);
    return result > 0;
}

using HandedOver = SingleInstance::HandedOver;

/// The answer comes through the socket before the deadline. Events are delivered only once the user has been shown
/// that the wait goes on, so a later start that is answered at once touches nothing of its windows.
HandedOver awaitAnswer(int socket, const SingleInstance::Waiting& waiting, Clock::time_point deadline) {
    const auto answer = [socket](bool readable) {
        return readable && answered(socket) ? HandedOver::yes : HandedOver::unanswered;
    };
    if (!waiting.begins) return answer(readableBy(socket, deadline));
    if (readableBy(socket, std::min(deadline, Clock::now() + SingleInstance::noticeableWait)) ||
        Clock::now() >= deadline)
        return answer(readableBy(socket, Clock::now()));
    waiting.begins();
    bool ready = false;
    QSocketNotifier notifier(socket, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        ready = true;
        notifier.setEnabled(false);
    });
    while (!ready && Clock::now() < deadline) {
        // An answer that came meanwhile still counts.
        if (waiting.stopped && waiting.stopped())
            return readableBy(socket, Clock::now()) && answered(socket) ? HandedOver::yes : HandedOver::stopped;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        waitForEvents(static_cast<int>(std::max<std::chrono::milliseconds::rep>(1, left.count())));
    }
    return answer(ready || readableBy(socket, Clock::now()));
}

}  // namespace

/// The lock decides who is first, even between two starts at the same moment; a plain Unix-domain socket beside it
/// carries the requests. A later start connects, writes its request and shuts its side; that ends the request. The
/// first answers once it has it all, from its event loop, so that a first instance that never came up, or hangs, takes
/// nothing: a later start that had no answer in time has gone, and its request is dropped.
struct SingleInstance::Native {
    explicit Native(std::string path)
        : path(std::move(path)), lock(open((this->path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}

    ~Native() {
        if (server) unlink(path.c_str());
    }

    void listen();
    void accept();
    void read(int client);

    std::string path;
    Descriptor lock;
    Descriptor server;
    /// A kill must not leave the socket behind for the next start to clear.
    RemovedAtEnding socketAtEnding;
    bool first = false;
    std::function<void(const std::string&)>* onRequest = nullptr;

    /// Parent of the notifiers, and context of the requests that wait to be delivered.
    QObject owner;
    std::unique_ptr<QSocketNotifier> listening;
    struct Client {
        Descriptor socket;
        std::unique_ptr<QSocketNotifier> notifier;
        std::string request;
    };
    std::map<int, Client> clients;
};

void SingleInstance::Native::listen() {
    const std::optional<sockaddr_un> address = addressOf(path);
    server = newSocket();
    if (!address || !server) return;
    // One that crashed leaves its socket behind; the lock says that nobody listens there any more.
    unlink(path.c_str());
    const auto* generic = reinterpret_cast<const sockaddr*>(&*address);
    if (bind(server.get(), generic, sizeof *address) != 0 || ::listen(server.get(), backlog) != 0) {
        server = Descriptor();
        return;
    }
    socketAtEnding = RemovedAtEnding(Path(path), RemovedAtEnding::What::file);
    fcntl(server.get(), F_SETFL, fcntl(server.get(), F_GETFL) | O_NONBLOCK);
    listening = std::make_unique<QSocketNotifier>(server.get(), QSocketNotifier::Read);
    QObject::connect(listening.get(), &QSocketNotifier::activated, &owner, [this] { accept(); });
}

void SingleInstance::Native::accept() {
    for (;;) {
        Descriptor socket(accept4(server.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket) return;
        const int number = socket.get();
        auto notifier = std::make_unique<QSocketNotifier>(number, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, &owner, [this, number] { read(number); });
        clients[number] = {std::move(socket), std::move(notifier), {}};
    }
}

void SingleInstance::Native::read(int number) {
    Client& client = clients.at(number);
    char chunk[chunkSize];
    ssize_t count;
    for (;;) {
        count = recv(number, chunk, sizeof chunk, 0);
        if (count > 0) {
            client.request.append(chunk, static_cast<size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        break;  // the end of the request, or a broken one
    }
    const bool whole = count == 0 && send(number, &taken, 1, MSG_NOSIGNAL) == 1;
    std::string request = std::move(client.request);
    // The notifier goes before its descriptor, and not inside its own signal.
    client.notifier->setEnabled(false);
    client.notifier.release()->deleteLater();
    clients.erase(number);
    if (!whole) return;
    // Later, so that a dialog that the request opens does not run inside the socket's own notification.
    QTimer::singleShot(0, &owner, [this, request = std::move(request)] {
        if (onRequest && *onRequest) (*onRequest)(request);
    });
}

SingleInstance::SingleInstance(std::string_view name) : native(std::make_unique<Native>(socketPath(name))) {
    const bool locked = flock(native->lock.get(), LOCK_EX | LOCK_NB) == 0;
    native->first = locked || errno != EWOULDBLOCK;
    native->onRequest = &onRequest;
    if (locked) native->listen();
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isFirst() const {
    return native->first;
}

SingleInstance::HandedOver SingleInstance::handOver(std::string_view request, const Waiting& waiting,
                                                    std::chrono::milliseconds answerWithin) {
    const auto deadline = Clock::now() + answerWithin;
    const std::optional<sockaddr_un> address = addressOf(native->path);
    if (!address) return HandedOver::unanswered;
    // The first instance may have the lock and not yet be listening.
    for (const auto given = Clock::now() + patience; Clock::now() < given; std::this_thread::sleep_for(retryInterval)) {
        const Descriptor socket = newSocket();
        if (!socket) return HandedOver::unanswered;
        limitWaits(socket.get(), answerWithin);
        if (connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) continue;
        if (!writeAll(socket.get(), request) || shutdown(socket.get(), SHUT_WR) != 0) return HandedOver::unanswered;
        return awaitAnswer(socket.get(), waiting, deadline);
    }
    return HandedOver::unanswered;
}

}  // namespace platform
