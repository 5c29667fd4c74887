// Raises onEnd the longest start lifetime of its particle systems after each activation
// (scaled time); deactivating first cancels it for that activation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"

namespace popshop {

class ParticleEventReceiver : public engine::Component {
public:
    engine::ui::UiEvent<>& OnEnd() { return onEnd_; }
    float Interval() const { return interval_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::UiEvent<> onEnd_;
    float interval_ = 0.f;
    engine::Coroutine wait_;
};

}  // namespace popshop
