// The blue brother at the counter of the market screen: his reactions to a sale, to the shop
// opening and to it closing, and hidden and frozen while the shop floor is paused.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace popshop {

class BrotherBlueView : public engine::Component {
public:
    static inline const int Sell = engine::Animator::StringToHash("Sell");
    static inline const int Open = engine::Animator::StringToHash("Open");
    static inline const int CleaningA = engine::Animator::StringToHash("CleaningA");
    static inline const int CleaningB = engine::Animator::StringToHash("CleaningB");
    static inline const int MoveSideways = engine::Animator::StringToHash("MoveSideways");
    static inline const std::vector<int> CloseTriggerArray{CleaningA, CleaningB, MoveSideways};

    engine::Handle<engine::Animator> animator;

    void SellAction();
    void OpenAction();
    void CloseAction();  // one of the three closing reactions, at random
    void SetActive(bool active);

protected:
    void Awake() override;

private:
    void Fire(int trigger);
    engine::Vector3 initScale_ = engine::Vector3::one();
};

}  // namespace popshop
