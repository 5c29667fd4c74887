// The device clock check against fake SNTP servers on loopback (127.0.0.1 and 127.0.0.2, one
// port): the timestamp arithmetic, replies that do not answer this request are ignored, a silent
// server hands over to the fallback and then times out, a second request while one runs is
// refused, going to the background stops the check, and offline nothing is sent at all.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/UdpSocket.h"
#include "core/GameClock.h"
#include "game/TestZone.h"
#include "services/NtpRequest.h"
#include "services/TimeValidator.h"

namespace popshop {
namespace {

using engine::Ipv4Endpoint;
using engine::UdpSocket;

constexpr std::uint32_t kSecondLoopback = 0x7f000002;

// A server that answers when the test tells it to.
class FakeNtpServer {
public:
    FakeNtpServer(std::uint32_t address, std::uint16_t port) {
        // A constructor cannot use ASSERT, which returns from the function, so a failed bind is
        // only recorded here, along with the socket's error text.
        EXPECT_TRUE(socket_.Bind({address, port})) << socket_.lastError();
    }
    // Gives the port actually bound, which matters when the constructor was passed 0 and the
    // system picked one.
    std::uint16_t port() const { return socket_.localEndpoint()->port; }

    // Waits (5 s at most) for the next request; false when none came.
    bool TakeRequest(int waitMilliseconds = 5000) {
        // A successful receive also keeps the sender's address, which Send answers to, so a test
        // has to take a request before it replies. When nothing arrives, the previous request's
        // data stays as it was.
        auto got = socket_.Receive(request_, waitMilliseconds);
        if (got.status != UdpSocket::ReceiveStatus::Received) return false;
        from_ = got.from;
        requestSize_ = got.size;
        return true;
    }
    std::uint64_t origin() const {
        std::uint64_t value = 0;
        // Bytes 40 to 47 of an NTP packet hold the transmit timestamp, highest byte first. A
        // server copies it into the origin field of its reply, which is how the client recognises
        // the answer to its own request.
        for (int i = 40; i < 48; ++i) value = (value << 8) | request_[i];
        return value;
    }
    std::size_t requestSize() const { return requestSize_; }
    std::uint8_t requestHeader() const { return request_[0]; }
    // A well-formed reply carrying the network time `utc` and the request's origin.
    std::vector<std::uint8_t> Reply(engine::DateTime utc) const {
        std::vector<std::uint8_t> reply(48, 0);
        reply[0] = 0x24;  // leap 0, version 4, mode 4
        reply[1] = 2;     // stratum
        const std::uint64_t origin = this->origin();
        // The origin goes to bytes 24 to 31, highest byte first: a shift of 56 for i = 0 down to 0
        // for i = 7.
        for (int i = 0; i < 8; ++i) reply[24 + i] = static_cast<std::uint8_t>(origin >> (56 - 8 * i));
        // A tick is 100 nanoseconds, so 10,000 of them make a millisecond. NTP counts its seconds
        // from 1900 in 32 bits, which last until 2036; the dates used here stay below that.
        const std::int64_t ms = (utc - engine::DateTime(1900, 1, 1)).Ticks() / 10'000;
        const std::uint64_t seconds = static_cast<std::uint64_t>(ms / 1000);
        // The fraction counts 1/2^32 of a second. The added 1 makes up for the division cutting
        // downwards: 1 ms gives 4,294,967, which reads back as 0.9999999 ms and would be cut to 0,
        // while 4,294,968 reads back as 1 ms.
        const std::uint64_t fraction = (static_cast<std::uint64_t>(ms % 1000) << 32) / 1000 + 1;
        for (int i = 0; i < 4; ++i) {
            reply[40 + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
            reply[44 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
        }
        return reply;
    }
    // On failure, ASSERT leaves only this function and the calling test runs on, so a reply that
    // was not sent shows up again in the checks after it.
    void Send(const std::vector<std::uint8_t>& bytes) { ASSERT_TRUE(socket_.SendTo(bytes, from_)); }

private:
    UdpSocket socket_;
    // Larger than the 48 bytes of a plain request, so a longer one can show its size in
    // requestSize.
    std::uint8_t request_[64] = {};
    std::size_t requestSize_ = 0;
    Ipv4Endpoint from_;
};

class ClockCheck : public testing::PublisherRunTest {
protected:
    void SetUp() override {
        PublisherRunTest::SetUp();
        // The order matters: the primary takes any free port, the fallback binds the same number
        // on the other address, and the settings can name the port only once it is known.
        primary = std::make_unique<FakeNtpServer>(Ipv4Endpoint::kLoopback, 0);
        fallback = std::make_unique<FakeNtpServer>(kSecondLoopback, primary->port());
        settings = std::make_unique<platform_test::ScopedSettings>(
            R"({"ntp": {"primaryHost": "127.0.0.1", "fallbackHost": "127.0.0.2", "port": )" +
            std::to_string(primary->port()) + "}}");
        owner = &engine::GameObject::Create("Owner").AddComponent<Owner>();
    }
    void TearDown() override {
        // Undone in reverse order: the settings were put in place after the base SetUp, so they go
        // before the base TearDown.
        settings.reset();
        PublisherRunTest::TearDown();
    }

    // An empty component, because GetNetworkTime needs one as its owner.
    class Owner : public engine::Component {};

    std::unique_ptr<FakeNtpServer> primary, fallback;
    std::unique_ptr<platform_test::ScopedSettings> settings;
    Owner* owner = nullptr;
};

TEST_F(ClockCheck, TimestampsCountMillisecondsFrom1900) {
    const engine::DateTime time = NtpRequest::FromTimestamp(0xE1000000u, 0x80000000u);
    // 0xE1000000 is 3,774,873,600 seconds, and 0x80000000 is half of 2^32, so 500 ms.
    EXPECT_EQ((time - engine::DateTime(1900, 1, 1)).Ticks() / 10'000, 3'774'873'600'500LL);
    // The largest fraction is 999.9999998 ms; rounding would give 1000 and carry into the next
    // second.
    EXPECT_EQ(NtpRequest::FromTimestamp(0, 0xFFFFFFFFu).Millisecond(), 999) << "the fraction is cut, not rounded";
    const auto request = NtpRequest::MakeRequest(0x0102030405060708ull);
    // 27 is 00 011 011 in binary: leap 0, version 3, mode 3 for a client. The two checks below
    // show the timestamp written from byte 40 on, highest byte first.
    EXPECT_EQ(request[0], 27);
    EXPECT_EQ(request[40], 1);
    EXPECT_EQ(request[47], 8);
}

TEST_F(ClockCheck, OnlyASaneReplyToThisRequestIsTaken) {
    const std::uint64_t origin = 0x1122334455667788ull;
    std::vector<std::uint8_t> good(48, 0);
    good[0] = 0x24;
    good[1] = 1;
    for (int i = 0; i < 8; ++i) good[24 + i] = static_cast<std::uint8_t>(origin >> (56 - 8 * i));
    // This one byte makes the transmit time non-zero, so the last case of the table can clear the
    // whole timestamp by setting it to 0.
    good[40] = 0xE1;
    // The unchanged reply must pass first; otherwise the rejections below could not be put down to
    // the one byte each case changes.
    ASSERT_TRUE(NtpRequest::ParseReply(good, origin));
    struct Case {
        const char* why;
        std::size_t at;
        std::uint8_t value;
    };
    // Byte 0 packs leap (2 bits), version (3) and mode (3). For example 0xE4 is 11 100 100, a leap
    // value of 3 in an otherwise good header, and 0x14 is 00 010 100, version 2. Byte 1 is the
    // stratum, and byte 31 is the last byte of the echoed origin.
    for (auto [why, at, value] : {Case{"leap indicator 3", 0, 0xE4}, {"version 2", 0, 0x14}, {"version 5", 0, 0x2C},
                                  {"client mode", 0, 0x23}, {"broadcast mode", 0, 0x25}, {"stratum 0", 1, 0},
                                  {"stratum 16", 1, 16}, {"another origin", 31, 0x99}, {"no transmit time", 40, 0}}) {
        auto bad = good;
        bad[at] = value;
        EXPECT_FALSE(NtpRequest::ParseReply(bad, origin)) << why;
    }
    EXPECT_FALSE(NtpRequest::ParseReply(std::span(good).first(47), origin)) << "short";
    auto version3 = good;
    // 0x1C is 00 011 100: version 3 in server mode, the other accepted version besides 4.
    version3[0] = 0x1C;
    EXPECT_TRUE(NtpRequest::ParseReply(version3, origin));
    auto longer = good;
    longer.resize(68, 0);
    EXPECT_TRUE(NtpRequest::ParseReply(longer, origin)) << "extension fields after the header are fine";
}

TEST_F(ClockCheck, TheAnswerOfTheFirstServerIsTheNetworkTime) {
    NtpRequest request;
    std::optional<engine::DateTime> got;
    int failures = 0;
    ASSERT_TRUE(request.GetNetworkTime(*owner, [&](engine::DateTime t) { got = t; }, [&] { ++failures; }, 3000));
    // The first request is still waiting for its reply, so this one is refused by the return value
    // and its callbacks are left empty.
    EXPECT_FALSE(request.GetNetworkTime(*owner, [](engine::DateTime) {}, [] {}, 3000)) << "one at a time";
    ASSERT_TRUE(primary->TakeRequest());
    EXPECT_EQ(primary->requestSize(), 48u);
    EXPECT_EQ(primary->requestHeader(), 27);
    EXPECT_NE(primary->origin(), 0u);
    // The 250 ms are there so that the exact comparison below also covers the fraction of the
    // timestamp.
    const engine::DateTime network(2024, 5, 6, 7, 8, 9, 250, engine::DateTimeKind::Utc);
    primary->Send(primary->Reply(network));
    // Waiting for the worker to finish means the reply has been handled before the frame runs.
    // Without the wait, whether one frame is enough to deliver the result would depend on thread
    // timing.
    request.JoinWorkerForTesting();
    runtime->StepFrame();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, network);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(request.threadRunning());
}

TEST_F(ClockCheck, RepliesThatDoNotAnswerTheRequestAreIgnored) {
    NtpRequest request;
    std::optional<engine::DateTime> got;
    request.GetNetworkTime(*owner, [&](engine::DateTime t) { got = t; }, [] {}, 3000);
    ASSERT_TRUE(primary->TakeRequest());
    const engine::DateTime network(2024, 5, 6, 7, 8, 9, 0, engine::DateTimeKind::Utc);
    // The replies to be ignored carry the year 2030, so taking one of them by mistake would show
    // up as a wrong time.
    auto forged = primary->Reply(engine::DateTime(2030, 1, 1));
    // Flipping all bits of one origin byte is certain to change it, whatever origin the request
    // carried.
    forged[24] ^= 0xff;  // someone else's origin
    auto clientMode = primary->Reply(engine::DateTime(2030, 1, 1));
    clientMode[0] = 0x23;
    // The three bad replies go out ahead of the good one, so the client has to keep listening
    // after each of them instead of giving up.
    primary->Send(forged);
    primary->Send(clientMode);
    primary->Send({0x24, 1, 0});  // short
    primary->Send(primary->Reply(network));
    request.JoinWorkerForTesting();
    runtime->StepFrame();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, network);
}

TEST_F(ClockCheck, ASilentServerHandsOverToTheFallbackThenTimesOut) {
    NtpRequest request;
    int failures = 0;
    bool answered = false;
    request.GetNetworkTime(*owner, [&](engine::DateTime) { answered = true; }, [&] { ++failures; }, 3000);
    ASSERT_TRUE(primary->TakeRequest());
    primary->Send({0x24, 1, 0});  // only a bad reply
    // 2.9 s stay under the 3000 ms timeout. The next 0.3 s bring the total to 3.2 s and trigger
    // the switch to the fallback.
    runtime->StepSeconds(2.9f, 0.1f);
    EXPECT_EQ(request.retryCount(), 0);
    runtime->StepSeconds(0.3f, 0.1f);
    EXPECT_EQ(request.retryCount(), 1) << "the fallback's turn, with a full timeout";
    ASSERT_TRUE(fallback->TakeRequest());
    // The fallback has 3 s of its own, so failure comes only after this second stretch, and it is
    // reported once for both servers together.
    runtime->StepSeconds(3.2f, 0.1f);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(request.threadRunning());
}

TEST_F(ClockCheck, TheDeviceClockIsJudgedAgainstNetworkTime) {
    // Offline, the validator's own check ends as soon as the component is added, so no exchange is
    // running while OnSuccess is called directly below.
    host->networkReachable = false;
    auto& validator = engine::GameObject::Create("Validator").AddComponent<TimeValidator>();
    const engine::DateTime network = testing::Utc(2024, 1, 1, 12);
    struct Case {
        double deviceAheadSeconds;
        TimeValidationResult want;
    };
    // Positive numbers mean the device is ahead of the network time. A difference of 299 s passes
    // in either direction, while 301 s ahead and 360 s behind fail with different results.
    for (auto [ahead, want] : {Case{299, TimeValidationResult::Success}, {-299, TimeValidationResult::Success},
                               {301, TimeValidationResult::HardwareTimeShiftLater},
                               {-360, TimeValidationResult::HardwareTimeShiftFaster}}) {
        // The network time comes first and the device time second; swapping them would swap the
        // two shift results. One validator serves all cases, as each call replaces the earlier
        // outcome.
        validator.OnSuccess(network, network.AddSeconds(ahead));
        EXPECT_EQ(validator.result, want) << ahead;
        EXPECT_EQ(validator.state, want == TimeValidationResult::Success ? TimeValidateState::Succeeded
                                                                         : TimeValidateState::Failed);
    }
}

TEST_F(ClockCheck, TheCheckAsksTheServersAndTellsItsSubscribers) {
    testing::PinnedClock clock(testing::Utc(2024, 3, 1, 9, 0, 0));
    auto& validator = engine::GameObject::Create("Validator").AddComponent<TimeValidator>();
    // Adding the component is enough to start the check.
    EXPECT_EQ(validator.state, TimeValidateState::Requesting);
    std::vector<TimeValidationResult> heard;
    // While the check is running, a subscriber gets a handle, which is also what StopCoroutine
    // takes to remove it again.
    auto kept = validator.TimeValidation([&](TimeValidationResult r) { heard.push_back(r); });
    auto dropped = validator.TimeValidation([&](TimeValidationResult) { ADD_FAILURE() << "removed"; });
    ASSERT_TRUE(kept);
    TimeValidateCoroutineExtensions::StopCoroutine(dropped);
    TimeValidateCoroutineExtensions::StopCoroutine(dropped);  // once is enough

    ASSERT_TRUE(primary->TakeRequest());
    // Ten minutes are 600 s, beyond the tolerated difference, so the device clock pinned to 09:00
    // is judged to be wrong.
    primary->Send(primary->Reply(testing::Utc(2024, 3, 1, 9, 10, 0)));  // the device is 10 minutes behind
    validator.currentRequest()->JoinWorkerForTesting();
    runtime->StepFrames(2);  // the exchange ends, then the check sees it
    EXPECT_EQ(validator.result, TimeValidationResult::HardwareTimeShiftFaster);
    EXPECT_EQ(heard, std::vector<TimeValidationResult>{TimeValidationResult::HardwareTimeShiftFaster});
    int late = 0;
    // Once the outcome is known, the callback runs inside this call, and the empty handle says
    // that there is nothing left to stop.
    EXPECT_FALSE(validator.TimeValidation([&](TimeValidationResult) { ++late; }));
    EXPECT_EQ(late, 1) << "a known outcome is told at once";
}

TEST_F(ClockCheck, ThreeSilentAttemptsEndInTimeOut) {
    auto& validator = engine::GameObject::Create("Validator").AddComponent<TimeValidator>();
    // Each attempt waits five times as long as the one before and gives both servers that time, so
    // six requests are taken and more than 2 × (3 + 15 + 75) = 186 s are stepped through.
    for (int timeout : {3, 15, 75}) {
        for (FakeNtpServer* server : {primary.get(), fallback.get()}) {
            ASSERT_TRUE(server->TakeRequest()) << timeout << (server == primary.get() ? " s, first" : " s, fallback");
            // The extra 0.2 s carry the stepped time past the timeout, so the current server is
            // given up before the next one is expected to hear anything.
            runtime->StepSeconds(static_cast<float>(timeout) + 0.2f, 0.5f);
            runtime->StepFrame();  // the next attempt starts in the frame after the last one ends
        }
    }
    runtime->StepFrame();
    EXPECT_EQ(validator.state, TimeValidateState::Failed);
    EXPECT_EQ(validator.result, TimeValidationResult::TimeOut);
}

TEST_F(ClockCheck, GoingToTheBackgroundStopsTheCheckUntilTheReturn) {
    auto& validator = engine::GameObject::Create("Validator").AddComponent<TimeValidator>();
    ASSERT_TRUE(primary->TakeRequest());
    runtime->NotifyPause(true);
    EXPECT_EQ(validator.state, TimeValidateState::Requesting);
    // Ten seconds are well over the first timeout of 3 s, so a check that was still running would
    // have moved on to the fallback by now.
    runtime->StepSeconds(10.f, 0.5f);
    EXPECT_EQ(validator.state, TimeValidateState::Requesting) << "no outcome while away";
    runtime->NotifyPause(false);
    // The earlier request was already taken off the socket, so this one is new, and it goes to the
    // first server again.
    ASSERT_TRUE(primary->TakeRequest()) << "a new check on the return";
    // Replying with the game's own current time keeps the difference near zero, far inside the
    // tolerated range.
    primary->Send(primary->Reply(GameClock::UtcNow()));
    validator.currentRequest()->JoinWorkerForTesting();
    runtime->StepFrames(2);
    EXPECT_EQ(validator.result, TimeValidationResult::Success);
}

TEST_F(ClockCheck, OfflineTheCheckFailsAtOnceWithoutAPacket) {
    host->networkReachable = false;
    auto& validator = engine::GameObject::Create("Validator").AddComponent<TimeValidator>();
    // No frame is stepped before this: the outcome is already set when AddComponent returns.
    EXPECT_EQ(validator.state, TimeValidateState::Failed);
    EXPECT_EQ(validator.result, TimeValidationResult::OffLine);
    EXPECT_EQ(validator.currentRequest(), nullptr);
    // A short wait will do here, because no packet is expected and the default would hold up the
    // test for 5 s.
    EXPECT_FALSE(primary->TakeRequest(100)) << "nothing was sent";
}

}  // namespace
}  // namespace popshop
