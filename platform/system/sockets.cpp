/*
 * Finds the connected stream sockets of this process, picks those whose peer is a given server and
 * shuts them down. connectedSockets() notes each descriptor with its inode, and the other two
 * functions take these pairs later. By then another thread may have closed a descriptor and its
 * number may belong to something else, so both go through Held, which duplicates the descriptor
 * and compares the inode before anything is done with it.
 */
#include "platform/system/sockets.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {
namespace {

// Nothing for a closed descriptor or one that isn't a socket.
std::optional<uint64_t> socketInode(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
    return status.st_ino;
}

// Datagram sockets can have a peer too, so the type is checked first. getpeername then fails for
// sockets that listen or aren't connected yet.
bool isConnectedStream(int descriptor) {
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM) return false;
    sockaddr_storage peer{};
    socklen_t peerLength = sizeof peer;
    return getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerLength) == 0;
}

/// A copy of the socket's descriptor, while it still holds that socket, which is closed when it goes.
class Held {
public:
    // The copy is made before the inode is compared, and the order matters: once copied, the
    // socket can't change under the check. Looking at the original first would leave a gap in
    // which its number could pass to another file.
    explicit Held(SocketId socket) : copy(fcntl(socket.descriptor, F_DUPFD_CLOEXEC, 0)) {
        // Another inode means that the number has been reused. The copy is closed at once and set
        // to -1, so the destructor doesn't close it again.
        if (copy >= 0 && socketInode(copy) != socket.inode) close(std::exchange(copy, -1));
    }
    ~Held() {
        if (copy >= 0) close(copy);
    }
    // Two objects with one descriptor would close it twice, the second time perhaps after its
    // number had gone to another file.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    /// -1 when the socket has been closed.
    int descriptor() const { return copy; }

private:
    int copy;
};

// Nothing when the socket has been closed or has lost its peer.
std::optional<sockaddr_storage> peerOf(SocketId socket) {
    const Held held(socket);
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (held.descriptor() < 0 || getpeername(held.descriptor(), reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
        return std::nullopt;
    }
    return peer;
}

/// Both as IPv6, so that an IPv4 address matches its mapped form.
std::optional<in6_addr> addressOf(const sockaddr_storage& peer) {
    in6_addr address{};
    if (peer.ss_family == AF_INET6) {
        std::memcpy(&address, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, sizeof address);
    } else if (peer.ss_family == AF_INET) {
        // The mapped form is ::ffff:a.b.c.d: bytes 0 to 9 stay zero, 10 and 11 are 0xff, and 12 to
        // 15 take the IPv4 address. An IPv6 socket that talks to an IPv4 host reports its peer
        // this way.
        address.s6_addr[10] = address.s6_addr[11] = 0xff;
        std::memcpy(&address.s6_addr[12], &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, 4);
    } else {
        return std::nullopt;
    }
    return address;
}

// Empty when the name can't be resolved, and then no socket matches. The lookup may wait for the
// network.
std::vector<in6_addr> addressesOf(std::string_view host) {
    std::vector<in6_addr> found;
    addrinfo wanted{};
    wanted.ai_family = AF_UNSPEC;
    // Without a socket type, getaddrinfo would list an address once for each type.
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* answers = nullptr;
    if (getaddrinfo(std::string(host).c_str(), nullptr, &wanted, &answers) != 0) return found;
    for (const addrinfo* answer = answers; answer; answer = answer->ai_next) {
        sockaddr_storage peer{};
        std::memcpy(&peer, answer->ai_addr, std::min<size_t>(answer->ai_addrlen, sizeof peer));
        if (const std::optional<in6_addr> address = addressOf(peer)) found.push_back(*address);
    }
    freeaddrinfo(answers);
    return found;
}

bool isAt(const sockaddr_storage& peer, std::string_view path) {
    if (peer.ss_family != AF_UNIX) return false;
    // A path that fills sun_path has no terminating zero, hence strnlen. An unnamed or abstract
    // peer gives an empty text, which matches no path that starts with '/'.
    const auto& local = reinterpret_cast<const sockaddr_un&>(peer);
    const std::string_view at(local.sun_path, strnlen(local.sun_path, sizeof local.sun_path));
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    // The byte after the prefix must be a slash: "/run/db" matches itself and "/run/db/s.1", but
    // not "/run/db2".
    return at == path || (at.starts_with(path) && at.size() > path.size() && at[path.size()] == '/');
}

}  // namespace

std::vector<SocketId> connectedSockets() {
    std::vector<SocketId> sockets;
    std::error_code failed;
    // With the error code, a folder that can't be opened gives an empty loop instead of an
    // exception. The loop also meets the descriptor it reads the folder through, which socketInode
    // turns away.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failed)) {
        const std::string name = entry.path().filename();
        int descriptor = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), descriptor).ec != std::errc()) continue;
        const std::optional<uint64_t> inode = socketInode(descriptor);
        // Descriptors that share a socket are listed separately, with the same inode.
        if (inode && isConnectedStream(descriptor)) sockets.push_back({descriptor, *inode});
    }
    return sockets;
}

std::vector<SocketId> socketsLeadingTo(const std::vector<SocketId>& sockets, std::string_view server) {
    const bool isPath = server.starts_with('/');
    // The host is looked up once for all sockets, and not at all for a path.
    const std::vector<in6_addr> addresses = isPath ? std::vector<in6_addr>() : addressesOf(server);
    std::vector<SocketId> found;
    for (const SocketId socket : sockets) {
        const std::optional<sockaddr_storage> peer = peerOf(socket);
        if (!peer) continue;
        const std::optional<in6_addr> address = addressOf(*peer);
        const bool leads = isPath
                               ? isAt(*peer, server)
                               : address && std::any_of(addresses.begin(), addresses.end(), [&](const in6_addr& one) {
                                     return std::memcmp(&one, &*address, sizeof one) == 0;
                                 });
        if (leads) found.push_back(socket);
    }
    return found;
}

void shutDownSocket(SocketId socket) {
    // Another thread may close the descriptor and open another under its number at any moment. A copy of it holds
    // the socket that was looked at until it is closed, and shutting the copy shuts the socket for every holder.
    const Held held(socket);
    if (held.descriptor() >= 0) shutdown(held.descriptor(), SHUT_RDWR);
}

}  // namespace platform
