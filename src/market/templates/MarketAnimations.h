// The animator controllers of the market's figures and decorations, built once and shared:
// a customer's body (which view shows, a bob while walking, the touch marks), the order bubble's
// complaint, a decoration's highlight, the brothers' poses and walks, the VIP figure and button.
#pragma once

#include "engine/anim/AnimatorController.h"

namespace popshop::market {

// Paths the customer body clips drive, under the body object.
inline constexpr const char* SideView = "Side";
inline constexpr const char* FrontView = "Front";
inline constexpr const char* BackView = "Back";
inline constexpr const char* SideHand = "Side/Hand";
inline constexpr const char* FrontHand = "Front/Hand";
inline constexpr const char* NoticeMark = "Notice";
inline constexpr const char* QuestionMark = "Question";

const engine::AnimatorControllerPtr& CustomerBodyController();
const engine::AnimatorControllerPtr& OrderBubbleController();  // "ComplainTrigger" shows "Complain"
const engine::AnimatorControllerPtr& DecorationController();   // "Stay", "Customize_Selection"
// Drives the sprite of "Sprite" with the brothers' faces.
const engine::AnimatorControllerPtr& PinkBrotherController();
const engine::AnimatorControllerPtr& BlueBrotherController();
const engine::AnimatorControllerPtr& VipFigureController();  // "customer_nomal_walk_side"/"_stay_front"
const engine::AnimatorControllerPtr& VipButtonController();  // "Button_vip"
const engine::AnimatorControllerPtr& PackageController();    // "Place"

}  // namespace popshop::market
