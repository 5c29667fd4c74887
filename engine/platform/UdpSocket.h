// An IPv4 UDP socket for small request-and-answer exchanges (the network clock check): host-name
// resolution, connect or bind, send, and a receive that waits at most a given time. Shutdown may
// be called from another thread while a receive waits: the receive returns at once with Closed,
// and every later receive does too. The socket is closed when the object goes.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/base/Bytes.h"

namespace engine {

struct Ipv4Endpoint {
    std::uint32_t address = 0;  // host byte order: 127.0.0.1 is 0x7f000001
    std::uint16_t port = 0;

    static constexpr std::uint32_t kLoopback = 0x7f000001;
    std::string ToString() const;  // "127.0.0.1:123"
    bool operator==(const Ipv4Endpoint&) const = default;
};

class UdpSocket {
public:
    enum class ReceiveStatus { Received, TimedOut, Closed, Failed };
    struct ReceiveResult {
        ReceiveStatus status = ReceiveStatus::Failed;
        std::size_t size = 0;  // bytes written into the buffer (a longer datagram is cut)
        Ipv4Endpoint from;
    };

    // The first IPv4 address of the host name (or dotted address); none when it cannot be found.
    // Blocks while the name is looked up.
    static std::optional<std::uint32_t> Resolve(const std::string& host);

    UdpSocket();  // opens the socket; isOpen() tells whether that worked
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // The last failure, as the system words it ("Connection refused").
    const std::string& lastError() const { return lastError_; }

    // Binds to a local address; port 0 picks a free one (see localEndpoint).
    bool Bind(Ipv4Endpoint local);
    std::optional<Ipv4Endpoint> localEndpoint() const;
    // Fixes the peer: Send goes there and only its datagrams are received.
    bool Connect(Ipv4Endpoint peer);
    bool Send(ByteView bytes);
    bool SendTo(ByteView bytes, Ipv4Endpoint to);
    // Waits at most timeoutMilliseconds (0: only what has arrived) for one datagram.
    ReceiveResult Receive(std::span<std::uint8_t> buffer, int timeoutMilliseconds);

    // Safe from any thread: wakes a waiting Receive and makes this socket refuse further work.
    void Shutdown();
    bool isShutDown() const { return shutDown_.load(); }

private:
    bool Fail(const char* what);

    int fd_ = -1;
    int wakeFd_ = -1;  // an eventfd that Shutdown signals
    std::atomic<bool> shutDown_{false};
    std::string lastError_;
};

}  // namespace engine
