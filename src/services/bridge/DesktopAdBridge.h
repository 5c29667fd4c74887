// The publisher bridge on a desktop, standing in for the real ad network: a load answers 1 s
// later (unscaled time), as loaded when a network is reachable and the setting
// "publisher.desktop.fill" is on, else as failed; an ad is ready once loaded and until shown.
// Interstitials and rewarded videos play as the full-screen ad panel, the banner as a strip over
// the footer. Every call but the readiness questions is written to the analytics journal as
// {"to":"bridge"}. `init` delivers the remote-parameter file ("publisher.remoteParamsFile",
// "remote_params.json" in the data folder) when it holds a JSON object, then the launch push
// message if the player started the game from one (--push).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/bridge/AdBridge.h"

namespace popshop {

class DesktopAdBridge : public AdBridge, public StatsBridge {
public:
    static constexpr const char* RemoteParamsSetting = "publisher.remoteParamsFile";
    static constexpr const char* FillSetting = "publisher.desktop.fill";
    static constexpr float LoadAnswerSeconds = 1.f;

    void Call(const BridgeCall& call) override;
    bool Ask(const BridgeCall& call) override;

    // Answers that are due by this unscaled time are posted (the bridge's clock calls it).
    void DeliverDue(double unscaledNow);

    // The push message ("CoinPush", "ShopSalePush", "AutoCookPush") `init` posts, for a launch
    // from a notification; none for a plain launch.
    static void SetLaunchPush(std::optional<std::string> message);
    // The push message of a --push value ("coin", "sale", "autocook"); none for another value.
    static std::optional<std::string> PushMessageFor(const std::string& name);

private:
    enum class Fill { Empty, Loading, Loaded, Failed };
    struct Slot {
        Fill fill = Fill::Empty;
        bool shown = false;
        double answerAt = 0.0;
    };
    struct LoadAnswers {
        const char* loaded;
        const char* failed;
    };

    void Load(Slot& slot);
    void Init();
    void ShowFullScreen(Slot& slot, bool rewarded);
    void EnsureClock();

    Slot banner_, interstitial_, reward_;
};

}  // namespace popshop
