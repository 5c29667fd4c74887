// One sound effect of a PlaySE: after `delay` seconds, once (time 0 or less) or every
// `interval` until `time` has passed, with a copy limit (0: none).
#pragma once

#include <string>

namespace popshop {

struct SEInfo {
    float delay = 0.f;
    float time = 0.f;
    float interval = 0.f;
    std::string filename;
    int maxCount = 0;

    float Delay() const { return delay; }
    float Time() const { return time; }
    float Interval() const { return interval; }
    int MaxCount() const { return maxCount; }
    std::string Filename() const { return "Sounds/SE/" + filename; }
};

}  // namespace popshop
