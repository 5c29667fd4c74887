// UDP socket on loopback: a request reaches a local peer and its answer comes back, a receive
// gives up after its time, a shutdown from another thread ends a waiting receive at once, and
// names resolve to IPv4 addresses.
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/UdpSocket.h"

namespace {

using engine::Ipv4Endpoint;
using engine::UdpSocket;
using Status = UdpSocket::ReceiveStatus;

TEST(UdpSocket, ExchangesDatagramsWithALocalPeer) {
    UdpSocket server;
    // Port 0 lets the system pick a free port, so the real one has to be read back from
    // localEndpoint before a client can reach it.
    ASSERT_TRUE(server.Bind({Ipv4Endpoint::kLoopback, 0})) << server.lastError();
    const Ipv4Endpoint serverAt = *server.localEndpoint();
    EXPECT_NE(serverAt.port, 0);

    UdpSocket client;
    // Connect fixes the client's peer, so Send needs no address. The server is only bound and has
    // to answer through got.from.
    ASSERT_TRUE(client.Connect(serverAt)) << client.lastError();
    ASSERT_TRUE(client.Send(engine::AsBytes("ping")));

    std::uint8_t buffer[16] = {};
    auto got = server.Receive(buffer, 2000);
    ASSERT_EQ(got.status, Status::Received);
    EXPECT_EQ(engine::AsText({buffer, got.size}), "ping");
    ASSERT_TRUE(server.SendTo(engine::AsBytes("a longer answer than the buffer"), got.from));

    std::uint8_t small[8] = {};
    auto answer = client.Receive(small, 2000);
    ASSERT_EQ(answer.status, Status::Received);
    // The buffer holds 8 bytes and "a longer" is exactly 8 characters, so the cut still counts as
    // Received and size gives the bytes kept.
    EXPECT_EQ(engine::AsText({small, answer.size}), "a longer") << "a long datagram is cut to the buffer";
    EXPECT_EQ(answer.from, serverAt);
}

TEST(UdpSocket, ReceiveGivesUpAfterItsTime) {
    UdpSocket socket;
    ASSERT_TRUE(socket.Bind({Ipv4Endpoint::kLoopback, 0}));
    std::uint8_t buffer[4];
    EXPECT_EQ(socket.Receive(buffer, 0).status, Status::TimedOut);
    EXPECT_EQ(socket.Receive(buffer, 1).status, Status::TimedOut);
}

TEST(UdpSocket, ShutdownFromAnotherThreadEndsAWaitingReceive) {
    UdpSocket socket;
    ASSERT_TRUE(socket.Bind({Ipv4Endpoint::kLoopback, 0}));
    // Starts as a value the test does not expect, so a waiter that stored nothing cannot pass.
    Status seen = Status::Failed;
    std::thread waiter([&] {
        std::uint8_t buffer[4];
        seen = socket.Receive(buffer, 60'000).status;
    });
    // This may run before or after the waiter enters Receive, and both orders must end in Closed.
    // The join then makes reading seen free of a race.
    socket.Shutdown();
    waiter.join();
    EXPECT_EQ(seen, Status::Closed);
    std::uint8_t buffer[4];
    EXPECT_EQ(socket.Receive(buffer, 60'000).status, Status::Closed) << "later receives end at once";
    EXPECT_FALSE(socket.Send(engine::AsBytes("x")));
}

TEST(UdpSocket, ResolvesNamesToIpv4) {
    EXPECT_EQ(UdpSocket::Resolve("127.0.0.1"), Ipv4Endpoint::kLoopback);
    EXPECT_EQ(UdpSocket::Resolve("localhost"), Ipv4Endpoint::kLoopback);
    EXPECT_FALSE(UdpSocket::Resolve(""));
    EXPECT_EQ((Ipv4Endpoint{Ipv4Endpoint::kLoopback, 123}).ToString(), "127.0.0.1:123");
}

}  // namespace
