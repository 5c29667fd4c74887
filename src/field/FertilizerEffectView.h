// The fever's glow: the front and back lights over the field and the three soil lines' glow
// animators.
#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace popshop {

class FertilizerEffectView : public engine::Component {
public:
    static inline const std::string SoilLightState = "Base Layer.SoilLight";
    static inline const std::string WaitState = "Base Layer.Wait";

    engine::Handle<engine::GameObject> feverFrontLight, feverBackLight;
    engine::Handle<engine::Animator> soilTopLightAnimator, soilCenterLightAnimator, soilBottomLightAnimator;

    void SetActive(bool active);
};

}  // namespace popshop
