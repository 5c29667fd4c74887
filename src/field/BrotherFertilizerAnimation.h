// The two brothers farming the field during the fever: they appear at their farming places,
// and when it ends turn round and walk off towards their end places, where they stay.
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/SerialDisposable.h"

namespace popshop {

class BrotherFertilizerAnimation : public engine::Component {
public:
    static inline const std::string FarmingTrigger = "Farming";
    static inline const std::string WalkTrigger = "Walk";

    engine::Handle<engine::Animator> pinkBrotherAnimator, blueBrotherAnimator;
    engine::Handle<engine::Transform> pinkFarmingTarget, blueFarmingTarget, pinkWalkEndTarget, blueWalkEndTarget;
    float walkSpeed = 0.5f;  // local units per second

    void SetActive(bool active);
    void StartAnimation();
    void EndAnimation();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::SerialDisposable walking_;
};

}  // namespace popshop
