#include "field/SeedlingGrowth.h"

namespace popshop {

SeedlingStage SeedlingGrowth::StageAt(engine::DateTime beginTime, int period, engine::DateTime localNow) {
    if (period <= 0) return SeedlingStage::Stage4;
    const double rate = (localNow - beginTime).TotalSeconds() / period;
    if (rate >= Stage4Rate) return SeedlingStage::Stage4;
    if (rate >= Stage3Rate) return SeedlingStage::Stage3;
    if (rate >= Stage2Rate) return SeedlingStage::Stage2;
    if (rate >= Stage1Rate) return SeedlingStage::Stage1;
    return SeedlingStage::Stage0;
}

}  // namespace popshop
