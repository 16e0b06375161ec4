#include "platform/gui/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/gui/qt/convert.h"
#include "platform/system/descriptor.h"

namespace platform {
namespace {

constexpr int patienceMilliseconds = 3000;
constexpr int retryMilliseconds = 50;

/// The runtime folder is the user's alone.
QString socketPath(std::string_view name) {
    ensureApplication();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(toQt(name));
}

}  // namespace

/// The lock decides who is first, even between two starts at the same moment; the socket carries the requests.
struct SingleInstance::Native {
    explicit Native(const QString& path)
        : path(path), lock(open(QFile::encodeName(path + ".lock"), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

    QString path;
    Descriptor lock;
    QLocalServer server;
    bool first = false;
};

SingleInstance::SingleInstance(std::string_view name) : native(std::make_unique<Native>(socketPath(name))) {
    const bool locked = flock(native->lock.get(), LOCK_EX | LOCK_NB) == 0;
    native->first = locked || errno != EWOULDBLOCK;
    if (!locked) return;

    QLocalServer& server = native->server;
    QLocalServer::removeServer(native->path);
    server.listen(native->path);
    QObject::connect(&server, &QLocalServer::newConnection, &server, [this, &server] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            // Queued, so that a dialog that the request opens does not run inside the socket's own notification.
            QObject::connect(
                socket, &QLocalSocket::disconnected, &server,
                [this, socket] {
                    const std::string request = socket->readAll().toStdString();
                    socket->deleteLater();
                    if (onRequest) onRequest(request);
                },
                Qt::QueuedConnection);
        }
    });
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::isFirst() const {
    return native->first;
}

bool SingleInstance::handOver(std::string_view request) {
    QLocalSocket socket;
    // The first instance may have the lock and not yet be listening.
    for (const QDeadlineTimer deadline(patienceMilliseconds); !deadline.hasExpired();
         QThread::msleep(retryMilliseconds)) {
        socket.connectToServer(native->path);
        if (!socket.waitForConnected(patienceMilliseconds)) continue;
        socket.write(request.data(), std::ssize(request));
        while (socket.bytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(patienceMilliseconds)) return false;
        }
        socket.disconnectFromServer();
        return true;
    }
    return false;
}

}  // namespace platform
