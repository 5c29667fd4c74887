// Desktop bridge: timed load answers, the ad panel and banner, the journal, remote parameters.
#include "services/bridge/DesktopAdBridge.h"

#include <cerrno>
#include <map>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/Settings.h"
#include "services/bridge/AnalyticsJournal.h"
#include "services/bridge/DesktopAdPanel.h"

namespace popshop {
namespace {

// Plays the publisher's bridge on a desktop. Call journals each request and then acts on the
// methods it knows. A load only marks its slot Loading with a due time; the clock component calls
// DeliverDue each frame, which settles the slot as Loaded or Failed and posts the answer to
// kAdAnswersObject. Shows and the Ask questions then read the same slots.
constexpr const char* kClockObject = "DesktopAdBridgeClock";

// Kept outside the bridge object, so the message survives a change of bridge. Init posts it
// without clearing it, so a later init posts it again.
std::optional<std::string>& LaunchPush() {
    static std::optional<std::string> push;
    return push;
}

void PostAnswer(const std::string& message, const std::string& text = "") {
    engine::MessageQueue::Send(kAdAnswersObject, message, text);
}

// Posts the bridge's due answers each frame, on unscaled time.
class DesktopAdBridgeClock : public engine::Component {
protected:
    void Update() override {
        // Looks the bridge up every frame, so the clock follows a newly installed one and idles
        // when none, or another kind, is installed. The local pointer keeps the bridge alive
        // during the call.
        if (auto bridge = std::dynamic_pointer_cast<DesktopAdBridge>(InstalledAdBridge()))
            bridge->DeliverDue(engine::Time::unscaledTime());
    }
};

// The remote-parameter file's text when it holds a JSON object.
std::optional<std::string> RemoteParamsText() {
    std::filesystem::path file = engine::Settings::Current().GetString(DesktopAdBridge::RemoteParamsSetting,
                                                                       "remote_params.json");
    try {
        // Only a relative name needs the data folder, so an absolute path in the setting works
        // without one.
        if (file.is_relative()) file = engine::DataFolder::Path() / file;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    const engine::FileContents contents = engine::ReadWholeFile(file);
    // Having no file is an ordinary case and stays silent; other read errors are logged.
    if (contents.status.error == ENOENT) return std::nullopt;
    if (!contents.status.ok()) {
        engine::Log::Warning("remote parameters: " + contents.status.message);
        return std::nullopt;
    }
    // Parsed only as a check: malformed text gives a discarded value, which is no object. The
    // receiver gets the original text.
    if (!nlohmann::json::parse(contents.bytes, nullptr, false).is_object()) {
        engine::Log::Warning("remote parameters: " + file.string() + " does not hold a JSON object; ignored");
        return std::nullopt;
    }
    return contents.bytes;
}

}  // namespace

void DesktopAdBridge::SetLaunchPush(std::optional<std::string> message) { LaunchPush() = std::move(message); }

std::optional<std::string> DesktopAdBridge::PushMessageFor(const std::string& name) {
    static const std::map<std::string, std::string> messages = {
        {"coin", "CoinPush"}, {"sale", "ShopSalePush"}, {"autocook", "AutoCookPush"}};
    const auto it = messages.find(name);
    return it == messages.end() ? std::nullopt : std::optional(it->second);
}

void DesktopAdBridge::EnsureClock() {
    // The lookup by name keeps repeated loads from adding clocks, and DontDestroyOnLoad lets the
    // one clock outlast scene changes.
    if (engine::GameObject::Find(kClockObject)) return;
    auto& clock = engine::GameObject::Create(kClockObject);
    engine::Object::DontDestroyOnLoad(clock);
    clock.AddComponent<DesktopAdBridgeClock>();
}

// Calling this again while the slot is Loading restarts the wait, so two quick loads get one
// answer. On a Loaded slot it gives up the ad until the new answer is due.
void DesktopAdBridge::Load(Slot& slot) {
    EnsureClock();
    slot.fill = Fill::Loading;
    slot.shown = false;
    // Must use the same unscaled time that the clock passes to DeliverDue; scaled time would make
    // the comparison there meaningless.
    slot.answerAt = engine::Time::unscaledTime() + LoadAnswerSeconds;
}

void DesktopAdBridge::DeliverDue(double unscaledNow) {
    struct Due {
        Slot& slot;
        LoadAnswers answer;
    };
    // Holds references, so the changes below reach the bridge's own slots.
    const Due slots[] = {
        {banner_, {"setBannerListener_onAdLoaded", "setBannerListener_onAdFailedToLoad"}},
        {interstitial_, {"setInterstitialListener_onAdLoaded", "setInterstitialListener_onAdFailedToLoad"}},
        {reward_, {"setRewardListener_onRewardedVideoAdLoaded", "setRewardListener_onRewardedVideoAdFailedToLoad"}},
    };
    for (const auto& [slot, answer] : slots) {
        if (slot.fill != Fill::Loading || unscaledNow < slot.answerAt) continue;
        // Network and setting are read when the answer falls due, not when the load began, so
        // losing the network during the wait makes the load fail.
        const bool filled =
            engine::Host().IsNetworkReachable() && engine::Settings::Current().GetBool(FillSetting, true);
        // Leaving Loading here is what limits each load to one answer, as the next frame skips the
        // slot.
        slot.fill = filled ? Fill::Loaded : Fill::Failed;
        PostAnswer(filled ? answer.loaded : answer.failed);
    }
}

void DesktopAdBridge::Init() {
    // Remote parameters are sent ahead of the launch message.
    if (auto text = RemoteParamsText()) PostAnswer("ReceiveExtraData", *text);
    if (LaunchPush()) PostAnswer(*LaunchPush());
}

void DesktopAdBridge::ShowFullScreen(Slot& slot, bool rewarded) {
    if (slot.fill != Fill::Loaded || slot.shown) {
        engine::Log::Warning("desktop ads: nothing loaded to show");
        PostAnswer(rewarded ? "setRewardListener_onRewardedVideoAdShowFailed" : "setInterstitialListener_onAdShowFailed");
        return;
    }
    // Load clears this again, so one load allows one show: a second show gets the failure answer,
    // and the readiness question says no until a new load is answered.
    slot.shown = true;
    DesktopAdPanel::Open(rewarded);
}

void DesktopAdBridge::Call(const BridgeCall& call) {
    // Written before the dispatch, so methods without a branch below, such as design events, still
    // leave a line.
    AnalyticsJournal::Write("bridge", call.method, call.args);
    const std::string& method = call.method;
    if (method == "init") Init();
    else if (method == "loadBanner") Load(banner_);
    else if (method == "loadInterstitial") Load(interstitial_);
    else if (method == "loadReward") Load(reward_);
    else if (method == "showInterstitial") ShowFullScreen(interstitial_, false);
    else if (method == "showReward") ShowFullScreen(reward_, true);
    else if (method == "showBanner") {
        // A banner does not use shown, so it can be hidden and shown repeatedly on one load.
        // Without a load the call does nothing and posts no failure.
        if (banner_.fill == Fill::Loaded) DesktopBanner::Show();
    } else if (method == "hideBanner") {
        DesktopBanner::Hide();
    }
}

bool DesktopAdBridge::Ask(const BridgeCall& call) {
    if (call.method == "isReadyBanner") return banner_.fill == Fill::Loaded;
    if (call.method == "isReadyInterstitial") return interstitial_.fill == Fill::Loaded && !interstitial_.shown;
    if (call.method == "isReady") return reward_.fill == Fill::Loaded && !reward_.shown;
    return false;  // no native ads on a desktop
}

}  // namespace popshop
