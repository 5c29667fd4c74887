// The desktop's ads on screen. DesktopAdPanel plays an interstitial or a rewarded video as a
// full-screen panel over everything (it takes every tap): an "AD" badge, a countdown in unscaled
// time ("publisher.desktop.interstitialSeconds" 3, "publisher.desktop.videoSeconds" 5) and a
// close button that is always there (Escape closes it too). It tells the ad receiver what a real
// ad would: opened or started when shown; for a video closed after its countdown the reward and
// then closed "1", closed earlier "0"; for an interstitial closed. DesktopBanner is the banner
// strip at the bottom, over the footer bar where a screen has one: its first show reports the
// banner opened, a tap reports a click.
// The looks are the templates "Quenlor/DesktopAdPanel" and "Quenlor/DesktopBanner".
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace popshop {

class DesktopAdPanel : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Quenlor/DesktopAdPanel";
    static constexpr const char* InterstitialSecondsSetting = "publisher.desktop.interstitialSeconds";
    static constexpr const char* VideoSecondsSetting = "publisher.desktop.videoSeconds";
    // What the desktop's ads say they are (the real ones name their network and price).
    static std::string AdSourceJson(const std::string& placement);

    // Shows the panel for a video (rewarded) or an interstitial; the open panel, or null when
    // its template is missing. Good for this frame.
    static DesktopAdPanel* Open(bool rewarded);
    // The panel on screen now, or null.
    static DesktopAdPanel* Current();

    // Set by the template.
    engine::Handle<engine::ui::Text> titleText;
    engine::Handle<engine::ui::Text> countdownText;
    engine::Handle<engine::ui::Button> closeButton;

    bool rewarded() const { return rewarded_; }
    float remainingSeconds() const;
    // The close button: reports the outcome and takes the panel away.
    void Close();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTexts();

    bool rewarded_ = false;
    bool closed_ = false;
    float seconds_ = 0.f;
    float elapsed_ = 0.f;
};

class DesktopBanner : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Quenlor/DesktopBanner";

    static void Show();
    static void Hide();
    static DesktopBanner* Current();  // the banner object, shown or hidden; null before the first show

    // Set by the template: the strip, and where its bottom edge goes on the screen shown now
    // (over a footer bar, else the screen's bottom), asked at every show and every frame, so the
    // strip follows a scene change that takes the footer away (the cooking screen has none).
    engine::Handle<engine::ui::Button> button;
    std::function<float()> bottomEdge;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Place();
    bool reportedOpen_ = false;
};

}  // namespace popshop
