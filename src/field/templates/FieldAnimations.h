// The animator controllers of the field's objects, built once in code: every named trigger
// plays the state of the same name from any state; a one-shot state returns to the resting
// state when its clip ends. Clips key the child "Sprite" (or "Glow"), so that the object's own
// scale stays the code's to set.
#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace popshop::field {

struct TriggerState {
    std::string name;  // state and trigger
    engine::AnimationClipPtr clip;
    bool oneShot = true;
};

// A "Base Layer" whose first state `rest` is the default (its name is a trigger too).
engine::AnimatorControllerPtr TriggerController(const std::string& rest, engine::AnimationClipPtr restClip,
                                                const std::vector<TriggerState>& states);

const engine::AnimatorControllerPtr& SeedlingStageController();  // Idle, "Grow", "Save"
const engine::AnimatorControllerPtr& MachineController();        // "Wait", "PutOut"
const engine::AnimatorControllerPtr& CounterController();        // "Wait", "Appear", "Add", "Disappear"
const engine::AnimatorControllerPtr& SoilLightController();      // "Wait", "SoilLight"
const engine::AnimatorControllerPtr& BrotherController();        // Idle, "Farming", "Walk"

}  // namespace popshop::field
