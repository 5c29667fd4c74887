// Spawns the touch effect where each new press lands (never on a UI object whose name contains
// "shareButton"), placed with the deepest camera above −10 (else the main one) at z 0, as a
// child of its own object; AllDestroyEffects removes the ones still there. One at a time: a
// second one destroys itself.
#pragma once

#include <string>

#include "core/SingletonBehaviour.h"

namespace engine {
class Camera;
}

namespace popshop {

class TouchEffectManager : public SingletonBehaviour<TouchEffectManager> {
public:
    static inline const std::string ShareButtonName = "shareButton";
    static constexpr float CameraDepthFloor = -10.f;

    std::string effectPrefab;  // the effect's template path ("Effects/TouchEffect")

    void AllDestroyEffects();
    // The camera an effect is placed with now, or null.
    static engine::Camera* EffectCamera();

protected:
    void Awake() override;
    void Update() override;

private:
    bool OverShareButton() const;
    bool duplicate_ = false;
};

}  // namespace popshop
