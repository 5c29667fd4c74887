// The tutorial mask's object template: a darkening backdrop over the whole parent with a
// rounded hole and a pointing arrow whose picture bobs toward the target.
#pragma once
#include "engine/anim/AnimatorController.h"

namespace popshop {

struct TutorialArrow {
    // The arrow's picture, a child of the arrow object: the animation moves and turns it, so the
    // arrow object itself keeps the place the mask gives it.
    static constexpr const char* GraphicName = "Graphic";
    static constexpr float BobHeight = 14.f;
    static constexpr float BobSeconds = 0.8f;
    // "Up" (default: points up, bobs up) and "Under" (turned over: points down, bobs down),
    // reached by the "Under" trigger.
    static const engine::AnimatorControllerPtr& Controller();
};

// Registers the template under TutorialManager's maskPrefab path.
void RegisterTutorialMaskTemplate();

}  // namespace popshop
