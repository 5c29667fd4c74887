// Ad-show counting and milestones.
#include "services/QLADEvent.h"

#include <fmt/format.h>

#include "services/ConstStringKey.h"
#include "services/CryptoPrefs.h"
#include "services/LogTool.h"
#include "services/QLTimeManager.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/QuenlorUtils.h"

namespace popshop {

// Counts ad shows and sends milestone tokens, using markers in the encrypted preferences to
// remember what was sent. Both show methods go through CountShow, which raises the counter before
// testing the combined milestones. The video-only milestone is tested afterwards, so its count
// already includes the current show. Markers live under the parameters' own keys, so renaming a
// key would let its event be sent again.
void QLADEvent::ShowVideoEvent() {
    const ConstStringKey keys = ConstStringKey::Instance();
    CountShow(VideoShowCountKey, keys.VIDEO_SHOW_COUNT_TOKEN);
    const int videos = CryptoPrefs::GetInt(VideoShowCountKey);
    // Asking for the 24-hour window can also open it, so while the marker is 0 the first video
    // show starts the window.
    if (CryptoPrefs::GetInt(Video24.Key) == 0 && QLTimeManager::Instance().IsIn24Hours() &&
        videos >= QuenlorUtils::OnlineParametersIntByQuenlorSDK(Video24)) {
        QuenlorAnalyticsManager::LogEventToken(keys.ATTRIBUTION_EVENT_RV24);
        CryptoPrefs::SetInt(Video24.Key, 1);
    }
}

void QLADEvent::ShowInterstitialEvent() {
    CountShow(InterstitialShowCountKey, ConstStringKey::Instance().INTERSITIAL_SHOW_COUNT_TOKEN);
}

void QLADEvent::CountShow(const char* countKey, const std::string& token) {
    const ConstStringKey keys = ConstStringKey::Instance();
    QuenlorAnalyticsManager::LogEventToken(token);
    CryptoPrefs::SetInt(countKey, CryptoPrefs::GetInt(countKey) + 1);
    CryptoPrefs::Save();
    // With a target of 10, six videos and four interstitials are enough.
    const int shows = CryptoPrefs::GetInt(VideoShowCountKey) + CryptoPrefs::GetInt(InterstitialShowCountKey);
    Milestone(Advrecovery, shows, false, keys.VIDEO_AND_INTERITIAL_COUNT_TOKEN);
    Milestone(InterAndVideo24, shows, true, keys.ATTRIBUTION_EVENT_RVIV24);
}

void QLADEvent::Milestone(const QuenlorOnlineParam& param, int count, bool windowNeeded, const std::string& token) {
    const int target = QuenlorUtils::OnlineParametersIntByQuenlorSDK(param);
    LogTool::DebugLog(fmt::format("{}: videos {} interstitials {} of {}", param.Key,
                                  CryptoPrefs::GetInt(VideoShowCountKey), CryptoPrefs::GetInt(InterstitialShowCountKey),
                                  target));
    // A count past the target still qualifies, so lowering the online value below the present
    // count triggers the event at the next show.
    if (CryptoPrefs::GetInt(param.Key) != 0 || count < target) return;
    if (windowNeeded && !QLTimeManager::Instance().IsIn24Hours()) return;
    QuenlorAnalyticsManager::LogEventToken(token);
    CryptoPrefs::SetInt(param.Key, 1);
}

}  // namespace popshop
