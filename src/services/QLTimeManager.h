// The first-24-hours window of the ad milestones: it ends one day after it is first asked about
// (kept as date-time text in the encrypted preferences) and never opens again.
#pragma once

#include "engine/base/DateTime.h"
#include "services/QuenlorSingleBehaviour.h"

namespace popshop {

class QLTimeManager : public QuenlorSingleBehaviour<QLTimeManager> {
public:
    static constexpr const char* Hour24EndTimeKey = "Hour24EndTime";

    // The window's end (UTC), set to now + 1 day on the first read.
    engine::DateTime Hour24EndTime();
    bool IsIn24Hours();
};

}  // namespace popshop
