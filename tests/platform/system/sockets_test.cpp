#include "platform/system/sockets.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/scratch_folder.h"

namespace test {
namespace {

using platform::SocketId;

bool listed(int descriptor) {
    const std::vector<SocketId> sockets = platform::connectedSockets();
    return std::any_of(sockets.begin(), sockets.end(),
                       [&](SocketId socket) { return socket.descriptor == descriptor; });
}

SocketId idOf(int descriptor) {
    for (const SocketId socket : platform::connectedSockets()) {
        if (socket.descriptor == descriptor) return socket;
    }
    return {};
}

struct Pair {
    Pair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
    ~Pair() {
        for (const int end : ends) close(end);
    }
    int ends[2] = {-1, -1};
};

TEST(Sockets, AShutSocketWakesItsReaderButOneThatTookOverItsNumberIsLeftAlone) {
    int number = -1;
    SocketId gone;
    {
        const Pair first;
        ASSERT_TRUE(listed(first.ends[0]));
        number = first.ends[0];
        gone = idOf(number);
    }
    const Pair second;
    ASSERT_EQ(second.ends[0], number) << "the lowest free number is taken again";
    platform::shutDownSocket(gone);
    EXPECT_EQ(write(second.ends[1], "x", 1), 1);
    char read = 0;
    EXPECT_EQ(recv(second.ends[0], &read, 1, 0), 1);

    platform::shutDownSocket(idOf(second.ends[0]));
    EXPECT_EQ(recv(second.ends[0], &read, 1, 0), 0) << "the end of the stream, with nothing to wait for";

    const int unconnected = socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_FALSE(listed(unconnected));
    close(unconnected);
}

/// A listener and a connection to it.
struct Link {
    Link(const sockaddr* address, socklen_t length) {
        listener = socket(address->sa_family, SOCK_STREAM, 0);
        EXPECT_EQ(bind(listener, address, length), 0);
        EXPECT_EQ(listen(listener, 1), 0);
        sockaddr_storage bound{};
        socklen_t boundLength = sizeof bound;
        getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &boundLength);
        client = socket(address->sa_family, SOCK_STREAM, 0);
        EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&bound), boundLength), 0);
    }
    ~Link() {
        close(client);
        close(listener);
    }
    int listener = -1, client = -1;
};

TEST(Sockets, ThoseThatLeadToAServerAreFoundByItsFolderItsPathOrItsHost) {
    const ScratchFolder folder;
    sockaddr_un local{.sun_family = AF_UNIX};
    folder.path(".s.PGSQL.5432").copy(local.sun_path, sizeof local.sun_path - 1);
    const Link named(reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in loopback{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const Link network(reinterpret_cast<sockaddr*>(&loopback), sizeof loopback);
    const Pair unnamed;
    const std::vector<SocketId> all = {idOf(named.client), idOf(network.client), idOf(unnamed.ends[0])};

    const struct {
        std::string server;
        std::vector<SocketId> found;
    } cases[] = {
        {folder.path(), {idOf(named.client)}},
        {folder.path() + "/", {idOf(named.client)}},
        {folder.path(".s.PGSQL.5432"), {idOf(named.client)}},
        {folder.path().substr(0, folder.path().size() - 1), {}},
        {"127.0.0.1", {idOf(network.client)}},
        {"localhost", {idOf(network.client)}},
        {"192.0.2.1", {}},
        {"", {}},
    };
    for (const auto& [server, found] : cases) {
        SCOPED_TRACE(server);
        EXPECT_EQ(platform::socketsLeadingTo(all, server), found);
    }
}

}  // namespace
}  // namespace test
