// The coin badge of the cooking result: the price of one unit at Normal and at the batch's
// grade, and a coin that bounces 0.5 s after the scene opens and then every 2 s.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace popshop {

class ResultCoinView : public engine::Component {
public:
    static constexpr float startDelay = 0.5f;
    static constexpr float interval = 2.f;
    static inline const char* const AddTrigger = "Add";

    engine::Handle<engine::ui::Text> basePriceText, perfectPriceText;
    engine::Handle<engine::Animator> coinAnimator;

    void SetPrice(int baseValue, int perfectValue);

protected:
    void Start() override;
};

}  // namespace popshop
