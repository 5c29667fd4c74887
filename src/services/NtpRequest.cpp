// SNTP exchange on a worker thread, polled by a routine on the main thread.
#include "services/NtpRequest.h"

#include <cstring>

#include "engine/base/Bytes.h"
#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UdpSocket.h"

namespace popshop {
namespace {

// Asks one server after another for the time and hands the answer back on the main thread.
// GetNetworkTime starts a worker for the first server and then the Wait routine, so an exchange
// exists before Wait looks at it. The two threads meet in a shared Exchange: its plain fields are
// filled before the thread starts, and results come back through atomics. On a timeout Wait
// retires the exchange and starts another for the next server. Retired exchanges stay in released_
// until their threads are joined, because destroying a joinable std::thread ends the program.
constexpr const char* kDefaultPrimary = "0.pool.ntp.org";
constexpr const char* kDefaultFallback = "1.pool.ntp.org";
constexpr int kDefaultPort = 123;

// Each byte is widened before its shift, so a top byte of 128 or more cannot run into the sign bit
// of an int. Bytes 0, 0, 1, 2 give 258. The caller must ensure that at + 3 is inside the span,
// since indexing is unchecked.
std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// The first word is widened to 64 bits before the shift, as shifting a 32-bit value by 32 is
// undefined.
std::uint64_t ReadBigEndian64(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint64_t{ReadBigEndian32(bytes, at)} << 32) | ReadBigEndian32(bytes, at + 4);
}

std::uint64_t RandomOrigin() {
    const engine::Bytes random = engine::crypto::SecureRandomBytes(8);
    std::uint64_t value = 0;
    for (std::uint8_t byte : random) value = (value << 8) | byte;
    return value == 0 ? 1 : value;  // a zero transmit field would read as "no time"
}

// The range is tested before the cast to 16 bits; otherwise 65659 would silently become port 123.
std::uint16_t PortFromSettings() {
    const int port = engine::Settings::Current().GetInt(NtpRequest::PortSetting, kDefaultPort);
    if (port > 0 && port <= 65535) return static_cast<std::uint16_t>(port);
    engine::Log::Warning(std::string("settings: \"") + NtpRequest::PortSetting + "\" is no port; using 123");
    return kDefaultPort;
}

}  // namespace

// One attempt against one server; shared by the main thread and the worker.
struct NtpRequest::Exchange {
    // Stays true after the worker returns, until Wait has taken the result in, so threadRunning
    // covers the polling as well as the thread.
    std::atomic<bool> running{false};
    std::atomic<bool> finished{false};   // the worker has returned
    std::atomic<std::int64_t> ticks{0};  // the answer; 0 while none
    std::shared_ptr<engine::UdpSocket> socket = std::make_shared<engine::UdpSocket>();
    std::thread worker;
    std::string host;
    std::uint16_t port = kDefaultPort;
    int timeoutMilliseconds = 3000;
    std::uint64_t origin = 0;

    // The shutdown comes before the join so that a worker waiting for a reply is not waited on for
    // its full timeout. The joinable test allows a second call or an earlier join.
    void Close() {
        socket->Shutdown();
        if (worker.joinable()) worker.join();
    }

    void RunWorker() {
        Run();
        // Stored last, on success and failure alike, so a join after seeing it true has almost
        // nothing left to wait for.
        finished.store(true, std::memory_order_release);
    }

    // Ends without an answer on any failure; never clears `running`.
    void Run() {
        // The name lookup may take long, so the shutdown flag is read after it: an exchange
        // released meanwhile sends nothing.
        const std::optional<std::uint32_t> address = engine::UdpSocket::Resolve(host);
        if (!address || socket->isShutDown() || !socket->Connect({*address, port})) return;
        const Packet request = MakeRequest(origin);
        if (!socket->Send(request)) return;
        std::array<std::uint8_t, 512> reply{};
        while (true) {
            // Each pass gets the whole timeout again, so unrelated packets can keep the worker
            // longer than one timeout. The clock in Wait ends the attempt by shutting the socket.
            const auto got = socket->Receive(reply, timeoutMilliseconds);
            if (got.status != engine::UdpSocket::ReceiveStatus::Received) return;
            if (auto time = ParseReply({reply.data(), got.size}, origin)) {
                ticks.store(time->Ticks(), std::memory_order_release);
                return;
            }
            // Not the answer to this request: wait for another until the timeout.
        }
    }
};

NtpRequest::NtpRequest() : NtpRequest({}, PortFromSettings()) {
    const auto& settings = engine::Settings::Current();
    NTP_SERVER = {settings.GetString(PrimaryHostSetting, kDefaultPrimary),
                  settings.GetString(FallbackHostSetting, kDefaultFallback)};
}

NtpRequest::NtpRequest(std::vector<std::string> servers, std::uint16_t port)
    : NTP_SERVER(std::move(servers)), port_(port) {}

// Wait holds a plain pointer to this object, so it is stopped before the members it uses go away.
// CloseRequest then joins, which can block while a name lookup is still running.
NtpRequest::~NtpRequest() {
    if (auto* owner = owner_.get()) owner->StopCoroutine(waiting_);
    CloseRequest();
}

bool NtpRequest::threadRunning() const { return exchange_ && exchange_->running.load(std::memory_order_acquire); }

void NtpRequest::CloseRequest() {
    Release();
    for (auto& old : released_) old->Close();
    released_.clear();
}

void NtpRequest::Release() {
    if (!exchange_) return;
    // A worker still looking up its server's name cannot be woken; it is joined once it ends.
    exchange_->socket->Shutdown();
    // The current exchange joins the list before the sweep, so a worker that has already finished
    // is joined at once. Others wait for a later Release or CloseRequest.
    released_.push_back(std::move(exchange_));
    std::erase_if(released_, [](const std::shared_ptr<Exchange>& old) {
        if (!old->finished.load(std::memory_order_acquire)) return false;
        old->Close();
        return true;
    });
}

void NtpRequest::JoinWorkerForTesting() {
    if (exchange_ && exchange_->worker.joinable()) exchange_->worker.join();
}


void NtpRequest::StartWorker() {
    Release();
    auto exchange = std::make_shared<Exchange>();
    exchange->host = retryCount_ < static_cast<int>(NTP_SERVER.size()) ? NTP_SERVER[retryCount_] : "";
    exchange->port = port_;
    exchange->timeoutMilliseconds = timeout_;
    exchange->origin = RandomOrigin();
    exchange->running.store(true, std::memory_order_release);
    // The lambda holds its own reference, so the Exchange lives at least as long as the thread's
    // work.
    exchange->worker = std::thread([exchange] { exchange->RunWorker(); });
    exchange_ = std::move(exchange);
}

engine::Coroutine NtpRequest::GetNetworkTime(engine::Component& owner, std::function<void(engine::DateTime)> onSuccess,
                                             std::function<void()> onFailure, int timeoutMilliseconds) {
    if (threadRunning()) return {};
    timeout_ = timeoutMilliseconds;
    retryCount_ = 0;
    StartWorker();
    owner_ = &owner;
    waiting_ = owner.StartCoroutine(Wait(this, std::move(onSuccess), std::move(onFailure)));
    return waiting_;
}

engine::Routine NtpRequest::Wait(NtpRequest* self, std::function<void(engine::DateTime)> onSuccess,
                                 std::function<void()> onFailure) {
    while (true) {
        const std::uint32_t start = static_cast<std::uint32_t>(engine::Time::tickCount());
        // A separate reference is kept because Release empties exchange_ while the result is still
        // to be read.
        std::shared_ptr<Exchange> exchange = self->exchange_;
        bool timedOut = false;
        // A worker that fails leaves ticks at 0 and running true, so even a failed lookup moves on
        // only at the timeout.
        while (exchange->running.load(std::memory_order_acquire) &&
               exchange->ticks.load(std::memory_order_acquire) == 0) {
            // Unsigned difference: right across the tick count's wrap.
            const std::uint32_t elapsed = static_cast<std::uint32_t>(engine::Time::tickCount()) - start;
            // With start at 4294967040 and a count of 1000 after the wrap, elapsed is 1256.
            if (elapsed > static_cast<std::uint32_t>(self->timeout_)) {
                timedOut = true;
                break;
            }
            co_await engine::WaitForFrames(1);
        }
        // Released and marked as not running before the callbacks, so a callback can start a new
        // GetNetworkTime.
        self->Release();
        exchange->running.store(false, std::memory_order_release);
        const std::int64_t ticks = exchange->ticks.load(std::memory_order_acquire);
        if (!timedOut && ticks != 0) {
            if (onSuccess) onSuccess(engine::DateTime(ticks, engine::DateTimeKind::Utc));
            co_return;
        }
        // With two servers, retryCount_ 0 goes on to the second and 1 reports failure. The size is
        // cast before subtracting, so an empty list gives -1 and fails after one attempt.
        if (self->retryCount_ >= static_cast<int>(self->NTP_SERVER.size()) - 1) {
            if (onFailure) onFailure();
            co_return;
        }
        ++self->retryCount_;
        self->StartWorker();
    }
}

NtpRequest::Packet NtpRequest::MakeRequest(std::uint64_t origin) {
    Packet packet{};
    packet[0] = ClientHeader;
    // Highest byte first, the order in which ParseReply reads the echoed value.
    for (int i = 0; i < 8; ++i) packet[40 + i] = static_cast<std::uint8_t>(origin >> (56 - 8 * i));
    return packet;
}

engine::DateTime NtpRequest::FromTimestamp(std::uint32_t seconds, std::uint32_t fraction) {
    // The fraction counts 2^-32 seconds: 2147483648 * 1000 >> 32 is 500 milliseconds. One
    // millisecond is 10,000 ticks.
    const std::uint64_t milliseconds = std::uint64_t{seconds} * 1000 + ((std::uint64_t{fraction} * 1000) >> 32);
    return engine::DateTime(1900, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc)
        .AddTicks(static_cast<std::int64_t>(milliseconds) * 10'000);
}

std::optional<engine::DateTime> NtpRequest::ParseReply(std::span<const std::uint8_t> reply, std::uint64_t origin) {
    // Tested first, because the reads below reach byte 47.
    if (reply.size() < PacketSize) return std::nullopt;
    // A first byte of 36 splits into leap 0, version 4 and mode 4, which passes.
    const int leap = reply[0] >> 6, version = (reply[0] >> 3) & 7, mode = reply[0] & 7, stratum = reply[1];
    if (leap == 3 || (version != 3 && version != 4) || mode != 4 || stratum < 1 || stratum > 15) return std::nullopt;
    if (ReadBigEndian64(reply, 24) != origin) return std::nullopt;
    const std::uint32_t seconds = ReadBigEndian32(reply, 40), fraction = ReadBigEndian32(reply, 44);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    return FromTimestamp(seconds, fraction);
}

}  // namespace popshop
