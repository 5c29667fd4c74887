// The wallet's moving parts: the coin icon's animator (a pulse on "Add") and the single flying
// coin of AddCoinWithEffect, a template whose animator bursts it into a sparkle on "Effect".
#pragma once
#include "engine/anim/AnimatorController.h"

namespace popshop {

inline constexpr const char* FlyingCoinPrefab = "Shop/FlyingCoin";

// "Idle", and "Add" (a short pulse) reached by the trigger "Add".
const engine::AnimatorControllerPtr& WalletCoinController();
void RegisterWalletTemplates();

}  // namespace popshop
