#include "platform/system/sockets.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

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

}  // namespace
}  // namespace test
