// The mini-game's object templates: the stage templates "ScrollGame/Stages/Stage<Name>" (ground,
// pickups and obstacles laid out along the run), the hit effect, and the pink runner's poses.
#pragma once
#include <string>

#include "engine/anim/AnimatorController.h"

namespace popshop {

namespace ScrollGameLayout {
inline constexpr float GroundY = -2.6f;        // world height of the ground's top
inline constexpr float StageLength = 180.f;    // world units of ground in a stage template
inline constexpr int PickupPoint = 10, BigPickupPoint = 50;
inline constexpr int RunnerOrder = 20, ItemOrder = 10, GroundOrder = 0, SkyOrder = -100;
}  // namespace ScrollGameLayout

inline const std::string ScrollGameHitEffectPath = "ScrollGame/HitEffect";

// The poses "Brother_pink_main_stay", "_run", "_jump", "_FallDown" and "_glad" of the figure
// at the child "Figure".
const engine::AnimatorControllerPtr& PinkRunnerController();
// The big countdown's "CountDown" pop.
const engine::AnimatorControllerPtr& CountDownController();

void RegisterScrollGameTemplates();

}  // namespace popshop
