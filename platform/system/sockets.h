#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// A socket that this process has open. The inode tells it from a later one that takes over its descriptor.
struct SocketId {
    int descriptor = -1;
    uint64_t inode = 0;

    bool operator==(const SocketId&) const = default;
};

/// The process's connected stream sockets, local or over the network.
std::vector<SocketId> connectedSockets();

/// Those of the sockets that lead to the server: for a path, a Unix-domain socket at that path or in that folder, and
/// otherwise a network socket to one of the addresses that the host name or address stands for, at any port.
std::vector<SocketId> socketsLeadingTo(const std::vector<SocketId>& sockets, std::string_view server);

/// Ends both directions of the socket, if it is still open, so that whoever waits on it wakes with an error. The
/// descriptor stays open for its owner to close. Any thread may call this.
void shutDownSocket(SocketId socket);

}  // namespace platform
