// Recording host for tests.
#include "engine/platform/RecordingHostServices.h"

#include <ostream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"

namespace engine {

// Builds, records and prints host requests so that a test can compare what was asked with what it
// expected. Each factory starts from a default HostCall and fills in only the fields its kind
// uses, which lets the memberwise equality compare whole calls. The overrides build their entries
// with the same factories and append them to calls in arrival order. Two do more than record:
// ForceOrientation changes the state the host reports, and ShareImage can send an answer through
// the message queue.
HostCall HostCall::Pulse(int64_t milliseconds, int amplitude) {
    // kind is left at its member default, Vibrate. The other factories set it, so a different
    // default would change only what this one returns.
    HostCall call;
    call.timings = {milliseconds};
    call.amplitudes = {amplitude};
    return call;
}

HostCall HostCall::Pattern(std::vector<int64_t> timings, std::vector<int> amplitudes, int repeat) {
    HostCall call;
    call.kind = Kind::VibratePattern;
    // An empty amplitudes list is stored as it is. A recorded pattern with explicit amplitudes
    // therefore does not equal one expected without them.
    call.timings = std::move(timings);
    call.amplitudes = std::move(amplitudes);
    call.repeat = repeat;
    return call;
}

HostCall HostCall::Effect(HapticEffect effect) {
    HostCall call;
    call.kind = Kind::HapticEffect;
    call.effect = effect;
    return call;
}

HostCall HostCall::Cancel() {
    HostCall call;
    call.kind = Kind::CancelVibration;
    return call;
}

HostCall HostCall::Orientation(DeviceOrientation orientation) {
    HostCall call;
    call.kind = Kind::ForceOrientation;
    call.orientation = orientation;
    return call;
}

HostCall HostCall::Alert(std::string title, std::string message) {
    HostCall call;
    call.kind = Kind::ShowAlert;
    call.title = std::move(title);
    call.message = std::move(message);
    return call;
}

HostCall HostCall::Url(std::string url) {
    HostCall call;
    call.kind = Kind::OpenUrl;
    call.url = std::move(url);
    return call;
}

HostCall HostCall::Share(ShareRequest request) {
    HostCall call;
    call.kind = Kind::ShareImage;
    call.share = std::move(request);
    return call;
}

std::ostream& operator<<(std::ostream& out, const HostCall& call) {
    // There is no default case, so a compiler can warn when a new Kind is not handled. The return
    // after the switch covers a value outside the enum.
    switch (call.kind) {
        case HostCall::Kind::Vibrate:
            // Both vectors print as bracketed lists: Pulse(50, 10) gives "vibrate [50] ms
            // amplitude [10]".
            return out << fmt::format("vibrate {} ms amplitude {}", call.timings, call.amplitudes);
        case HostCall::Kind::VibratePattern:
            return out << fmt::format("pattern {} amplitudes {} repeat {}", call.timings, call.amplitudes,
                                      call.repeat);
        case HostCall::Kind::HapticEffect: return out << "effect " << ToString(call.effect);
        case HostCall::Kind::CancelVibration: return out << "cancel vibration";
        case HostCall::Kind::ForceOrientation: return out << "force " << ToString(call.orientation);
        case HostCall::Kind::ShowAlert: return out << "alert \"" << call.title << "\": \"" << call.message << '"';
        case HostCall::Kind::OpenUrl: return out << "open " << call.url;
        case HostCall::Kind::ShareImage:
            return out << fmt::format("share {} ({} network) \"{}\", answer to {}.{}", call.share.imagePath,
                                      call.share.firstNetwork ? "first" : "second", call.share.message,
                                      call.share.replyObject, call.share.replyMethod);
    }
    return out << "unknown call";
}

void RecordingHostServices::ForceOrientation(DeviceOrientation to) {
    calls.push_back(HostCall::Orientation(to));
    orientation = to;
}

void RecordingHostServices::ShowAlert(const std::string& title, const std::string& message) {
    calls.push_back(HostCall::Alert(title, message));
}

void RecordingHostServices::OpenUrl(const std::string& url) { calls.push_back(HostCall::Url(url)); }

void RecordingHostServices::ShareImage(const ShareRequest& request) {
    calls.push_back(HostCall::Share(request));
    // The call is already recorded here, so a test without a runtime or a reply object can still
    // check it. shareAnswer is read at this moment and must be set before the share is requested.
    if (!request.replyObject.empty() && Runtime::TryCurrent())
        MessageQueue::Send(request.replyObject, request.replyMethod, shareAnswer);
}

// The four Do overrides are protected, so calls holds the values as the base class hands them
// down.
void RecordingHostServices::DoVibrate(int64_t milliseconds, int amplitude) {
    calls.push_back(HostCall::Pulse(milliseconds, amplitude));
}

void RecordingHostServices::DoVibratePattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                             int repeat) {
    calls.push_back(HostCall::Pattern(timings, amplitudes, repeat));
}

void RecordingHostServices::DoPlayHapticEffect(HapticEffect effect) { calls.push_back(HostCall::Effect(effect)); }

void RecordingHostServices::DoCancelVibration() { calls.push_back(HostCall::Cancel()); }

}  // namespace engine
