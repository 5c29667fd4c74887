// The animator controllers of the kitchen scene, built once and shared: the brothers (faces on
// their "Sprite" child), the phone ringing and waiting, its speech balloon, and the automatic
// cooker's working shake.
#pragma once

#include "engine/anim/AnimatorController.h"

namespace popshop::kitchen {

const engine::AnimatorControllerPtr& BlueBrotherController();  // "Normal", "Tired", "Flame", "Sleep"
const engine::AnimatorControllerPtr& PinkBrotherController();  // "Walk", "Stay", "Vitality", "Sleep", "Normal"
const engine::AnimatorControllerPtr& PhoneController();        // "Wait", "Ring" on "Picture"
const engine::AnimatorControllerPtr& BalloonController();      // "Speech" pops "Picture" in
const engine::AnimatorControllerPtr& CookerController();       // one looping shake of "Picture"

}  // namespace popshop::kitchen
