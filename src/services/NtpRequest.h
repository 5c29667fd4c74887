// A small SNTP client: one 48-byte request over UDP to the first server, then the fallback, each
// given the full timeout. The exchange runs on a worker thread; a routine on the owner component
// polls it once per frame. The request carries a fresh random value in its transmit field, and
// only a reply that echoes it as its origin, with a sane header (see ParseReply), is taken;
// others are ignored until the timeout. Servers and port are the settings "ntp.primaryHost",
// "ntp.fallbackHost" and "ntp.port". CloseRequest (also run when the object goes) shuts the
// socket and joins the worker, so no worker outlives its request.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class UdpSocket;
}

namespace popshop {

class NtpRequest {
public:
    static constexpr std::size_t PacketSize = 48;
    static constexpr std::uint8_t ClientHeader = 27;  // leap 0, version 3, mode 3 (client)
    static constexpr const char* PrimaryHostSetting = "ntp.primaryHost";
    static constexpr const char* FallbackHostSetting = "ntp.fallbackHost";
    static constexpr const char* PortSetting = "ntp.port";

    using Packet = std::array<std::uint8_t, PacketSize>;

    NtpRequest();  // servers and port from the settings
    NtpRequest(std::vector<std::string> servers, std::uint16_t port);
    ~NtpRequest();
    NtpRequest(const NtpRequest&) = delete;
    NtpRequest& operator=(const NtpRequest&) = delete;

    // Starts the exchange and a routine on `owner` that runs onSuccess with the network time
    // (UTC) or, once every server has had its timeout, onFailure. None, changing nothing, while
    // an exchange of this request runs. The request must outlive the routine.
    engine::Coroutine GetNetworkTime(engine::Component& owner, std::function<void(engine::DateTime)> onSuccess,
                                     std::function<void()> onFailure, int timeoutMilliseconds);
    // Shuts the socket and waits for the workers to end. Safe to call at any time.
    void CloseRequest();

    bool threadRunning() const;
    int retryCount() const { return retryCount_; }
    int timeout() const { return timeout_; }
    const std::vector<std::string>& servers() const { return NTP_SERVER; }
    // Waits for the current worker to end (tests that wait for an answer to be taken in).
    void JoinWorkerForTesting();

    // The request: the client header and `origin` in the transmit field (bytes 40..47).
    static Packet MakeRequest(std::uint64_t origin);
    // The transmit time of a reply to the request that carried `origin`; none unless the reply
    // has at least 48 bytes, leap indicator other than 3, version 3 or 4, mode 4 (server),
    // stratum 1..15, a non-zero transmit time and origin (bytes 24..31) equal to `origin`.
    static std::optional<engine::DateTime> ParseReply(std::span<const std::uint8_t> reply, std::uint64_t origin);
    // 1900-01-01 plus the NTP timestamp's seconds and fraction (milliseconds, fraction cut).
    static engine::DateTime FromTimestamp(std::uint32_t seconds, std::uint32_t fraction);

private:
    struct Exchange;
    void StartWorker();
    // Shuts the current exchange's socket without waiting; ended workers are joined.
    void Release();
    // The request is not a component: its destructor stops this routine, so the pointer holds.
    static engine::Routine Wait(NtpRequest* self, std::function<void(engine::DateTime)> onSuccess,
                                std::function<void()> onFailure);

    std::vector<std::string> NTP_SERVER;
    std::uint16_t port_ = 123;
    int timeout_ = 3000;
    int retryCount_ = 0;
    std::shared_ptr<Exchange> exchange_;
    std::vector<std::shared_ptr<Exchange>> released_;
    engine::Handle<engine::Component> owner_;
    engine::Coroutine waiting_;
};

}  // namespace popshop
