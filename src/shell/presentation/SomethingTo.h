// Base of the tween components: one tween at a time, a progress `lerp` from 0 to 1 advanced by
// scaled frame time × `speed` (1 ÷ the interval) in each frame after it begins, handed to the
// member's step (eased when asked), and a callback once it reaches 1. A new tween replaces the
// old one, whose callback then never runs; Stop leaves the property where it is.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "shell/presentation/EasingType.h"

namespace popshop {

class SomethingTo : public engine::Component {
public:
    using Step = std::function<void(float)>;
    using Callback = std::function<void()>;

    float lerp = 1.f;   // 1: idle
    float speed = 1.f;  // progress per second of scaled time

    // Ends the tween where it is: no further step, no callback.
    void Stop() { lerp = 1.f; }
    bool IsTweening() const { return lerp < 1.f; }

protected:
    // A tween of no length (interval 0 or less) completes at the next frame step, also while
    // the time scale is 0.
    void Begin(Step step, float interval, Callback callback, EasingType easing);
    void Update() override;

private:
    Step update_;
    Callback callback_;
    bool immediate_ = false;
};

}  // namespace popshop
