// The desktop ad panel and banner strip.
#include "services/bridge/DesktopAdPanel.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/CompositeFormat.h"
#include "engine/base/Localization.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RectTransform.h"
#include "services/bridge/AdBridge.h"

namespace popshop {
namespace {

// Plays at most one full-screen ad and keeps one reusable banner, reporting what happens to each
// as messages sent to kAdAnswersObject. Open creates the panel, sets its duration and sends the
// opening answer; Update then runs the countdown until Close sends the outcome and destroys the
// object. The banner is created by the first Show, then only switched active or inactive, while
// Place keeps it at the right height. Static handles hold the current panel and banner between
// calls.
engine::Handle<DesktopAdPanel>& OpenPanel() {
    static engine::Handle<DesktopAdPanel> panel;
    return panel;
}

engine::Handle<DesktopBanner>& BannerInstance() {
    static engine::Handle<DesktopBanner> banner;
    return banner;
}

void Answer(const std::string& message, const std::string& text = "") {
    engine::MessageQueue::Send(kAdAnswersObject, message, text);
}

// Instantiates a template into the persistent scene; null (logged) when it is not registered.
engine::GameObject* MakePersistent(const char* templatePath) {
    engine::GameObject* object = engine::Object::Instantiate(templatePath);
    if (!object) return nullptr;
    // Keeps the object across scene loads, so a scene change neither cuts off a running ad nor
    // loses the banner.
    engine::Object::DontDestroyOnLoad(*object);
    return object;
}

// Rounds up, so 2.3 s reads as 3 and 0.2 s still reads as 1. A translation whose placeholders do
// not fit throws FormatError; the bare number is shown then, so a bad term cannot stop the
// countdown.
std::string CloseInText(float seconds) {
    const int whole = static_cast<int>(std::ceil(seconds));
    try {
        return engine::Format(engine::Localization::GetTranslation("Publisher/CloseIn"), whole);
    } catch (const engine::FormatError& e) {
        engine::Log::Warning(std::string("the term Publisher/CloseIn: ") + e.what());
        return std::to_string(whole);
    }
}

}  // namespace

// Both prices are text, not JSON numbers, and ordered_json writes the fields in the order they are
// assigned here.
std::string DesktopAdPanel::AdSourceJson(const std::string& placement) {
    nlohmann::ordered_json source;
    source["AdSourceId"] = placement;
    source["From"] = "desktop";
    source["price_int"] = "0.002";
    source["price_string"] = "$0.002";
    source["currency"] = "USD";
    return source.dump();
}

DesktopAdPanel* DesktopAdPanel::Current() { return OpenPanel().get(); }

DesktopAdPanel* DesktopAdPanel::Open(bool rewarded) {
    // The earlier ad sends its closing answer before the new one sends its opening. This happens
    // even when the new panel then cannot be made.
    if (DesktopAdPanel* showing = Current()) showing->Close();  // one ad at a time
    engine::GameObject* object = MakePersistent(TemplatePath);
    DesktopAdPanel* panel = object ? object->GetComponent<DesktopAdPanel>() : nullptr;
    if (!panel) {
        engine::Log::Error(std::string("desktop ads: the template ") + TemplatePath + " has no panel");
        return nullptr;
    }
    const auto& settings = engine::Settings::Current();
    panel->rewarded_ = rewarded;
    // A negative setting becomes 0, which leaves no countdown: a video then counts as watched from
    // the start.
    panel->seconds_ = std::max(0.f, rewarded ? settings.GetFloat(VideoSecondsSetting, 5.f)
                                             : settings.GetFloat(InterstitialSecondsSetting, 3.f));
    // Needs rewarded_ and seconds_ set above; it fills the texts now, without waiting for the
    // first Update.
    panel->ShowTexts();
    OpenPanel() = panel;
    if (rewarded) Answer("setRewardListener_onRewardedVideoStarted", AdSourceJson("desktop-video"));
    else Answer("setInterstitialListener_onAdOpened", AdSourceJson("desktop-interstitial"));
    return panel;
}

void DesktopAdPanel::Awake() {
    if (auto* button = closeButton.get()) button->onClick.AddListener([this] { Close(); });
}

float DesktopAdPanel::remainingSeconds() const { return std::max(0.f, seconds_ - elapsed_); }

// Works with either text handle unset. Once the countdown is over, a video shows the reward term
// and an interstitial shows an empty text.
void DesktopAdPanel::ShowTexts() {
    if (auto* title = titleText.get())
        title->SetText(engine::Localization::GetTranslation(rewarded_ ? "Publisher/RewardedVideo"
                                                                      : "Publisher/Advertisement"));
    auto* countdown = countdownText.get();
    if (!countdown) return;
    if (remainingSeconds() > 0.f) countdown->SetText(CloseInText(remainingSeconds()));
    else countdown->SetText(rewarded_ ? engine::Localization::GetTranslation("Publisher/RewardEarned") : "");
}

void DesktopAdPanel::Update() {
    if (closed_) return;
    // Time is added before the Escape check, so a press in the frame that completes a video still
    // earns the reward.
    elapsed_ += engine::Time::unscaledDeltaTime();
    ShowTexts();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Close();
}

void DesktopAdPanel::Close() {
    if (closed_) return;
    // The panel lives on until the end of the frame, so this flag keeps a second close, such as a
    // tap and Escape together, from sending the answers twice.
    closed_ = true;
    if (!rewarded_) {
        Answer("setInterstitialListener_onAdClosed");
    } else if (remainingSeconds() <= 0.f) {
        Answer("setRewardListener_onRewarded", AdSourceJson("desktop-video"));
        Answer("setRewardListener_onRewardedVideoAdClosed", "1");
    } else {
        Answer("setRewardListener_onRewardedVideoAdClosed", "0");
    }
    // Stays the current panel until it is gone at the end of the frame, so this frame's back key
    // is still the ad's.
    engine::Object::Destroy(gameObject());
}

DesktopBanner* DesktopBanner::Current() { return BannerInstance().get(); }

void DesktopBanner::Show() {
    DesktopBanner* banner = Current();
    if (!banner) {
        engine::GameObject* object = MakePersistent(TemplatePath);
        banner = object ? object->GetComponent<DesktopBanner>() : nullptr;
        if (!banner) {
            engine::Log::Error(std::string("desktop ads: the template ") + TemplatePath + " has no banner");
            return;
        }
        BannerInstance() = banner;
    }
    banner->gameObject().SetActive(true);
    banner->Place();
    // The flag belongs to the banner object, so hiding and showing it again does not report a
    // second opening.
    if (!banner->reportedOpen_) {
        banner->reportedOpen_ = true;
        Answer("setBannerListener_onAdOpened", DesktopAdPanel::AdSourceJson("desktop-banner"));
    }
}

void DesktopBanner::Hide() {
    if (DesktopBanner* banner = Current()) banner->gameObject().SetActive(false);
}

void DesktopBanner::Place() {
    // bottomEdge is tested because calling an empty std::function throws.
    if (auto* strip = button.get(); strip && bottomEdge)
        if (auto* rect = strip->GetComponent<engine::ui::RectTransform>()) {
            const engine::Vector2 edge{0.f, bottomEdge()};
            // Place runs every frame, so the position is written only when the edge has moved.
            if (rect->anchoredPosition() != edge) rect->SetAnchoredPosition(edge);
        }
}

void DesktopBanner::LateUpdate() { Place(); }

void DesktopBanner::Awake() {
    if (auto* tap = button.get())
        tap->onClick.AddListener([] { Answer("setBannerListener_onClick", DesktopAdPanel::AdSourceJson("desktop-banner")); });
}

}  // namespace popshop
