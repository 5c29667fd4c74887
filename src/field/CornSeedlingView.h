// A seedling's look: one stage view per rank (only the seedling's rank is active) and the
// growth arrow that a promote-growth tap shows for half a second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "field/CornSeedlingStageView.h"
#include "core/PlantLineData.h"

namespace popshop {

class CornSeedlingView : public engine::Component {
public:
    static constexpr float GrowthEffectSeconds = 0.5f;

    engine::Handle<CornSeedlingStageView> seedling1, seedling2, seedling3;
    const engine::ObjectTemplate* growingArrowPrefab = nullptr;

    // Activates the rank's stage view and returns it; std::out_of_range naming "rank" otherwise
    // (all three then inactive).
    CornSeedlingStageView& GetStageView(CornFieldRank rank);
    void SetView(CornFieldRank rank, SeedlingStage stage);
    void ChangeState(SeedlingStage stage);
    void EffectGrowth();

    CornSeedlingStageView* CurrentSeedling() const { return currentSeedling_.get(); }

private:
    engine::Handle<CornSeedlingStageView> currentSeedling_;
};

}  // namespace popshop
