// The more-games badge and click.
#include "services/ui/MoreGameManager.h"

#include "engine/platform/HostServices.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/ConstStringKey.h"
#include "services/LogTool.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"
#include "services/StaticStringsEvent.h"

namespace popshop {

// Decides whether the more-games badge shows by comparing a remote number with the one stored at
// the last click. OnClick runs the same check, opens the page, reports the click and stores the
// remote number, which turns the badge off until that number changes.
bool MoreGameManager::ShowRed() {
    initFlg = true;
    const int remote = QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::GET_MOREGAMES);
    const int seen = engine::PlayerPrefs::GetInt(SeenKey, 0);
    // Any difference counts, not just an increase: seen 3 and remote 2 shows the badge too.
    showFlg = remote != seen;
    LogTool::DebugLog((showFlg ? "Show Red  GMG_Flg  " : "Close Red  GMG_Flg  ") + std::to_string(remote) + " " +
                      std::to_string(seen));
    return showFlg;
}

void MoreGameManager::OnClick() {
    // Must run before SeenKey is written below; afterwards the numbers would match and the event
    // could not tell whether the badge was on.
    const bool shown = ShowRed();
    engine::Host().OpenUrl(ConstStringKey::MOREGAME_URL());
    QuenlorAnalyticsManager::DesignEvent(StaticStringsEvent::Behavior, StaticStringsEvent::getmoreskin_click,
                                         shown ? StaticStringsEvent::red : StaticStringsEvent::initiative);
    engine::PlayerPrefs::SetInt(SeenKey, QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::GET_MOREGAMES));
    showFlg = false;
}

}  // namespace popshop
