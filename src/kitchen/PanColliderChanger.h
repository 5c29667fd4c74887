// The lid over the pan: one of three top colliders is on at a time, and the lid changes as the
// play's progress passes two thresholds. It never goes back to the first one by itself; Reset
// does, at every new play.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider2D.h"
#include "engine/rx/ReactiveProperty.h"

namespace popshop {

enum class PanChangerState : int { Init = 0, WillFinish = 1, Finish = 2 };

class PanColliderChanger : public engine::Component {
public:
    engine::Handle<engine::Collider2D> topCollider;
    engine::Handle<engine::Collider2D> topWillFinishCollider;
    engine::Handle<engine::Collider2D> topFinishCollider;
    float willFinishValue = 1.f;
    float finishValue = 1.f;

    // Progress at or past finishValue: Finish; else at or past willFinishValue: WillFinish; else
    // nothing changes.
    void ChangeState(float progress);
    void Reset();
    engine::ReadOnlyReactiveProperty<PanChangerState> State() const { return panChangerState_.AsReadOnly(); }

protected:
    void Awake() override;

private:
    void ShowTop(PanChangerState state);

    engine::ReactiveProperty<PanChangerState> panChangerState_{PanChangerState::Init};
};

}  // namespace popshop
