// The look of a seedling of one rank: a picture per growth stage 1 to 4 (stage 0 shows none),
// each with an animator: "Grow" pops a stage in, "Save" takes the old one away 0.25 s before
// the next one shows.
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "field/SeedlingGrowth.h"

namespace popshop {

class CornSeedlingStageView : public engine::Component {
public:
    static inline const std::string GrowTrigger = "Grow";
    static inline const std::string SaveTrigger = "Save";
    static constexpr float ChangeSeconds = 0.25f;

    engine::Handle<engine::Animator> seedlingStage1, seedlingStage2, seedlingStage3, seedlingStage4;

    // Only the stage's picture shown (scale 1), the others scale 0.
    void SetView(SeedlingStage stage);
    // Animates into the stage; std::out_of_range naming "stage" for a value outside the stages.
    void ChangeState(SeedlingStage stage);

private:
    engine::Animator* StageAnimator(SeedlingStage stage) const;
};

}  // namespace popshop
