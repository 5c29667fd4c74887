// How a seedling grows by the local clock: the share of its period that has passed since it
// was planted gives one of five stages, the last one ripe. A period of 0 or less has nothing to
// wait for and counts as ripe at once.
#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "core/PlantLineData.h"

namespace popshop {

enum class SeedlingStage { Stage0 = 0, Stage1 = 1, Stage2 = 2, Stage3 = 3, Stage4 = 4 };

struct SeedlingGrowth {
    // The shares of the period at which stages 1 to 4 begin.
    static constexpr double Stage1Rate = 0.25, Stage2Rate = 0.5, Stage3Rate = 0.75, Stage4Rate = 1.0;

    static SeedlingStage StageAt(engine::DateTime beginTime, int period, engine::DateTime localNow);
    static bool IsRipe(const SeedlingData& seedling, engine::DateTime localNow) {
        return StageAt(seedling.FirstTime, seedling.Period, localNow) == SeedlingStage::Stage4;
    }
    // Every seedling of every line is ripe (no seedlings at all counts as ripe).
    static bool AllRipe(const std::vector<SeedlingProgressData>& lines, engine::DateTime localNow);
};

}  // namespace popshop
