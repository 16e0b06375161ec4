#pragma once

#include <cstdint>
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

/// Ends both directions of the socket, if it is still open, so that whoever waits on it wakes with an error. The
/// descriptor stays open for its owner to close. Any thread may call this.
void shutDownSocket(SocketId socket);

}  // namespace platform
