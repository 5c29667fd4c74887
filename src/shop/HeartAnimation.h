// The heart a paying customer sends to the gauge: the small heart over the customer hides, a big
// one appears, leaves the customer and flies to the gauge (speeding up), the small one shows
// again, and half a second later the caller hears of the arrival. The component then removes
// itself; the customer's object stays.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace popshop {

class HeartAnimation : public engine::Component {
public:
    engine::Handle<engine::GameObject> bigHeart, smallHeart;
    float animationDelay = 0.3f;       // before the big heart shows
    float animationDuration = 0.5f;    // the big heart over the customer
    float heartToMeterDuration = 0.4f;  // the flight to the gauge
    static constexpr float ArrivalPause = 0.5f;  // from the arrival to the callback

    // Flies the big heart to `target` (followed while it moves) and then runs `callback` (may be empty).
    void GetHeart(engine::Handle<engine::Transform> target, std::function<void()> callback);

private:
    engine::Routine Play(engine::Handle<engine::Transform> target, std::function<void()> callback);
};

}  // namespace popshop
