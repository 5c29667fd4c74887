// Ad-show counters and their attribution milestones: every video or interstitial show counts
// (encrypted preferences) and sends its token; once video and interstitial shows together reach
// "Advrecovery", and within the first 24 hours "InterAndVideo24" shows (or "Video24" videos),
// the matching milestone event is sent, once per installation.
#pragma once

#include "services/QuenlorOnlineParam.h"
#include "services/QuenlorSingleBehaviour.h"
#include "services/StaticOnlineParams.h"

namespace popshop {

class QLADEvent : public QuenlorSingleBehaviour<QLADEvent> {
public:
    static constexpr const char* VideoShowCountKey = "Quenlor_VideoShowCount";
    static constexpr const char* InterstitialShowCountKey = "Quenlor_IntersitialShowCount";
    static inline const QuenlorOnlineParam& Advrecovery = StaticOnlineParams::Advrecovery;
    static inline const QuenlorOnlineParam InterAndVideo24{"InterAndVideo24", "10", 1, 10000};
    static inline const QuenlorOnlineParam Video24{"Video24", "10", 1, 10000};

    void ShowVideoEvent();
    void ShowInterstitialEvent();

private:
    void CountShow(const char* countKey, const std::string& token);
    // Sends the token once its marker is 0 and `count` reaches the parameter's value.
    static void Milestone(const QuenlorOnlineParam& param, int count, bool windowNeeded, const std::string& token);
};

}  // namespace popshop
