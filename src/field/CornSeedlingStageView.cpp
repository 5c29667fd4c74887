/*
 * Shows one growth picture at a time by scale and animates the swap with triggers and a delayed
 * call. SetView switches at once, while ChangeState plays the triggers around it. Hiding by scale
 * leaves the objects active, so the hidden animators can still take triggers.
 */
#include "field/CornSeedlingStageView.h"

#include <stdexcept>
#include <string>

#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"

namespace popshop {

engine::Animator* CornSeedlingStageView::StageAnimator(SeedlingStage stage) const {
    switch (stage) {
        case SeedlingStage::Stage1: return seedlingStage1.get();
        case SeedlingStage::Stage2: return seedlingStage2.get();
        case SeedlingStage::Stage3: return seedlingStage3.get();
        case SeedlingStage::Stage4: return seedlingStage4.get();
        default: return nullptr;
    }
}

void CornSeedlingStageView::SetView(SeedlingStage stage) {
    for (auto shown : {SeedlingStage::Stage1, SeedlingStage::Stage2, SeedlingStage::Stage3, SeedlingStage::Stage4})
        if (auto* animator = StageAnimator(shown))
            animator->transform().SetLocalScale(shown == stage ? engine::Vector3::one() : engine::Vector3::zero());
}

void CornSeedlingStageView::ChangeState(SeedlingStage stage) {
    const int value = static_cast<int>(stage);
    if (value < 0 || value > static_cast<int>(SeedlingStage::Stage4))
        throw std::out_of_range("stage: " + std::to_string(value) + " is not a seedling stage");
    // Stage0 has no picture to pop in, and whatever is showing stays; only SetView with Stage0
    // hides all four.
    if (stage == SeedlingStage::Stage0) return;
    if (stage == SeedlingStage::Stage1) {
        SetView(stage);
        if (auto* animator = StageAnimator(stage)) animator->SetTrigger(GrowTrigger);
        return;
    }
    // The stage is 2 to 4 here, so the one before it has a picture. Entering Stage3 sends Save to
    // Stage2's animator; 0.25 s later Stage3 alone has scale 1 and gets Grow.
    if (auto* before = StageAnimator(static_cast<SeedlingStage>(value - 1))) before->SetTrigger(SaveTrigger);
    BehaviourExtensions::CallWaitForSeconds(*this, ChangeSeconds, [this, stage] {
        SetView(stage);
        if (auto* animator = StageAnimator(stage)) animator->SetTrigger(GrowTrigger);
    });
}

}  // namespace popshop
