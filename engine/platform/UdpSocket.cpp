// IPv4 UDP socket over POSIX sockets, with poll() on the socket and an eventfd for Shutdown.
#include "engine/platform/UdpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

// Carries single datagrams over one IPv4 socket and converts between host-order endpoints and the
// network-order addresses the system wants. The constructor leaves either both descriptors open or
// the object not open. Bind, Connect, Send, SendTo and Receive test that state and the shutdown
// flag before they touch the socket. Failing system calls go through Fail, which reads errno and
// so must run before another call can change it. Shutdown only sets the flag and signals the
// eventfd; the descriptors stay open until the destructor, so a Receive waiting in another thread
// keeps valid ones.
sockaddr_in ToSockaddr(Ipv4Endpoint endpoint) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(endpoint.address);
    address.sin_port = htons(endpoint.port);
    return address;
}

Ipv4Endpoint FromSockaddr(const sockaddr_in& address) {
    return {ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

}  // namespace

std::string Ipv4Endpoint::ToString() const {
    // The top part needs no mask because the address is an unsigned 32-bit value: 0x7f000001 >> 24
    // is 127.
    return fmt::format("{}.{}.{}.{}:{}", address >> 24, (address >> 16) & 0xff, (address >> 8) & 0xff, address & 0xff,
                       port);
}

std::optional<std::uint32_t> UdpSocket::Resolve(const std::string& host) {
    if (host.empty()) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Without a socket type the lookup could list the same address once for each type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
    std::optional<std::uint32_t> address;
    // Stops at the first usable entry. The address is copied out in host order before the list it
    // lives in is freed.
    for (addrinfo* entry = found; entry && !address; entry = entry->ai_next)
        if (entry->ai_family == AF_INET && entry->ai_addrlen >= sizeof(sockaddr_in))
            address = ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return address;
}

UdpSocket::UdpSocket() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        Fail("socket");
        return;
    }
    // Non-blocking, so the write in Shutdown cannot hold up its caller.
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) {
        // Comes before the close, which could overwrite errno. Setting fd_ to -1 afterwards makes
        // isOpen false and keeps the destructor from closing it again.
        Fail("eventfd");
        ::close(fd_);
        fd_ = -1;
    }
}

UdpSocket::~UdpSocket() {
    if (fd_ >= 0) ::close(fd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

// Returns false so that a caller can record the error and leave in one statement.
bool UdpSocket::Fail(const char* what) {
    lastError_ = fmt::format("{}: {}", what, std::strerror(errno));
    return false;
}

bool UdpSocket::Bind(Ipv4Endpoint local) {
    // A refusal here makes no system call and leaves lastError_ as it was; the two send methods
    // and Connect do the same.
    if (!isOpen() || isShutDown()) return false;
    const sockaddr_in address = ToSockaddr(local);
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return Fail("bind");
    return true;
}

// Still answers after Shutdown, since it tests only that the socket is open. After a bind to port
// 0 it gives the port the system picked.
std::optional<Ipv4Endpoint> UdpSocket::localEndpoint() const {
    if (!isOpen()) return std::nullopt;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) return std::nullopt;
    return FromSockaddr(address);
}

bool UdpSocket::Connect(Ipv4Endpoint peer) {
    if (!isOpen() || isShutDown()) return false;
    const sockaddr_in address = ToSockaddr(peer);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return Fail("connect");
    return true;
}

bool UdpSocket::Send(ByteView bytes) {
    if (!isOpen() || isShutDown()) return false;
    if (::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return Fail("send");
    return true;
}

bool UdpSocket::SendTo(ByteView bytes, Ipv4Endpoint to) {
    if (!isOpen() || isShutDown()) return false;
    const sockaddr_in address = ToSockaddr(to);
    if (::sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
                 sizeof address) != static_cast<ssize_t>(bytes.size()))
        return Fail("sendto");
    return true;
}

UdpSocket::ReceiveResult UdpSocket::Receive(std::span<std::uint8_t> buffer, int timeoutMilliseconds) {
    ReceiveResult result;
    if (!isOpen()) return result;
    if (isShutDown()) return {ReceiveStatus::Closed, 0, {}};
    pollfd watched[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    int ready = 0;
    do {
        // poll waits without limit on a negative timeout, so negative values are turned into 0.
        ready = ::poll(watched, 2, timeoutMilliseconds < 0 ? 0 : timeoutMilliseconds);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) {
        Fail("poll");
        return result;
    }
    // Tested before the socket's own result, so a shutdown wins over a datagram that arrived at
    // the same time. The eventfd is not read and stays signalled.
    if (isShutDown() || (watched[1].revents & POLLIN) != 0) return {ReceiveStatus::Closed, 0, {}};
    if (ready == 0) return {ReceiveStatus::TimedOut, 0, {}};
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    // MSG_DONTWAIT keeps this from blocking if the datagram poll announced has since been dropped.
    // MSG_TRUNC makes n the full datagram length, hence the min below: 100 bytes into a 48-byte
    // buffer give n 100 and size 48. An empty datagram is Received with size 0.
    const ssize_t n = ::recvfrom(fd_, buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC,
                                 reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (n < 0) {
        Fail("receive");
        return result;
    }
    result.status = ReceiveStatus::Received;
    result.size = std::min(static_cast<std::size_t>(n), buffer.size());
    result.from = FromSockaddr(from);
    return result;
}

void UdpSocket::Shutdown() {
    // Only the first call goes on. The flag is set before the write, so a Receive that wakes
    // already sees it.
    if (shutDown_.exchange(true)) return;
    if (wakeFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
    }
}

}  // namespace engine
