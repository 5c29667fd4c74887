// What the wallet and the heart gauge ask of the bulk-order reward flight, which the kitchen
// owns (its coins and hearts fly from the thanks dialog): a coin flight and a heart flight
// between two world positions, each calling back once its icons have arrived.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace popshop {

class BulkOrderFlights : public engine::Component {
public:
    // onComplete runs after the last coin has arrived; never when the effect goes away first.
    virtual void PlayCoinEffect(engine::Vector3 beginPos, engine::Vector3 goalPos, std::function<void()> onComplete) = 0;
    // onComplete runs after the last heart has arrived, or at once when the effect goes away.
    virtual void PlayHeartEffect(engine::Vector3 beginPos, engine::Vector3 goalPos, std::function<void()> onComplete) = 0;
};

}  // namespace popshop
