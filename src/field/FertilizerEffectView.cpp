/*
 * Switches two lights and three soil animators together, skipping unset ones; Play at time 0
 * restarts the state from its beginning.
 */
#include "field/FertilizerEffectView.h"

namespace popshop {

void FertilizerEffectView::SetActive(bool active) {
    if (auto* light = feverFrontLight.get()) light->SetActive(active);
    if (auto* light = feverBackLight.get()) light->SetActive(active);
    for (auto* soil : {&soilTopLightAnimator, &soilCenterLightAnimator, &soilBottomLightAnimator})
        if (auto* animator = soil->get()) animator->Play(active ? SoilLightState : WaitState, 0, 0.f);
}

}  // namespace popshop
