// Deactivates its object a fixed time after each activation: the longest start lifetime +
// trail lifetime + duration of its particle systems (sub-emitters not counted), scaled time.
#pragma once

#include "engine/core/Component.h"

namespace popshop {

class ParticleDisabler : public engine::Component {
public:
    float Interval() const { return interval_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    float interval_ = 0.f;
};

}  // namespace popshop
