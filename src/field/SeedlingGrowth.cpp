/*
 * Turns the time since planting into a stage, and checks a whole field for ripeness.
 */
#include "field/SeedlingGrowth.h"

namespace popshop {

SeedlingStage SeedlingGrowth::StageAt(engine::DateTime beginTime, int period, engine::DateTime localNow) {
    if (period <= 0) return SeedlingStage::Stage4;
    const double rate = (localNow - beginTime).TotalSeconds() / period;
    // Tested from the highest share down, so the first hit decides: 90 of 120 seconds is 0.75,
    // Stage3. A start in the future gives a negative share and Stage0.
    if (rate >= Stage4Rate) return SeedlingStage::Stage4;
    if (rate >= Stage3Rate) return SeedlingStage::Stage3;
    if (rate >= Stage2Rate) return SeedlingStage::Stage2;
    if (rate >= Stage1Rate) return SeedlingStage::Stage1;
    return SeedlingStage::Stage0;
}

bool SeedlingGrowth::AllRipe(const std::vector<SeedlingProgressData>& lines, engine::DateTime localNow) {
    for (const auto& line : lines)
        for (const auto& seedling : line.Seedlings)
            if (!IsRipe(seedling, localNow)) return false;
    return true;
}

}  // namespace popshop
