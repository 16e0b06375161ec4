#include "platform/system/sockets.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::optional<uint64_t> socketInode(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
    return status.st_ino;
}

bool isConnectedStream(int descriptor) {
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) return false;
    sockaddr_storage peer{};
    socklen_t peerLength = sizeof peer;
    return getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0;
}

}  // namespace

std::vector<SocketId> connectedSockets() {
    std::vector<SocketId> sockets;
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failed)) {
        const std::string name = entry.path().filename();
        int descriptor = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), descriptor).ec != std::errc()) continue;
        const std::optional<uint64_t> inode = socketInode(descriptor);
        if (inode && isConnectedStream(descriptor)) sockets.push_back({descriptor, *inode});
    }
    return sockets;
}

void shutDownSocket(SocketId socket) {
    // Another thread may close the descriptor and open another under its number at any moment. A copy of it holds
    // the socket that was looked at until it is closed, and shutting the copy shuts the socket for every holder.
    const int copy = fcntl(socket.descriptor, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return;
    if (socketInode(copy) == socket.inode) shutdown(copy, SHUT_RDWR);
    close(copy);
}

}  // namespace platform
