// What ads report to the game: the outcome of a rewarded video and of an interstitial, and where
// a video was asked for.
#pragma once

#include <string>

namespace popshop {

enum class QuenlorVideoStatus { NONET = 0, NOREADY = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, SHOW = 5, CLOSE = 6 };
enum class QuenlorIntersitialStatus { SHOW = 0, FAIL = 1, CLOSE = 2 };

const char* ToString(QuenlorVideoStatus status);
const char* ToString(QuenlorIntersitialStatus status);

struct QuenlorVideoPlace {
    std::string ClickPlace;
    std::string ShowPlace;
    std::string RewardPlace;
};

}  // namespace popshop
