// The colour fades the button widgets run on their child graphics: a smoothed 0-to-1 progress
// (on the component that owns it) that moves a graphic's colour from where it is now to a
// target. The list of running fades is stopped as one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"

namespace popshop {

class ColorFades {
public:
    // Starts a fade of `graphic` from its present colour to `target` over `duration`.
    void Start(engine::Component& owner, engine::ui::Graphic& graphic, engine::Color target, float duration);
    void StopAll(engine::Component& owner);
    // Forgets the handles without stopping them.
    void Forget() { running_.clear(); }
    bool empty() const { return running_.empty(); }

private:
    std::vector<engine::Coroutine> running_;
};

}  // namespace popshop
