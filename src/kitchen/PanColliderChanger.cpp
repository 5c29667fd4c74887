// Switching the pan's top colliders.
#include "kitchen/PanColliderChanger.h"

namespace popshop {

// Turns progress into a state, and the state into the one collider that is enabled. ChangeState
// and Reset just set panChangerState_; the subscription made here passes it to ShowTop.
void PanColliderChanger::Awake() {
    panChangerState_.Subscribe([this](PanChangerState state) { ShowTop(state); }).AddTo(*this);
}

void PanColliderChanger::ChangeState(float progress) {
    // Tested first, since progress past finishValue is normally past willFinishValue too. With
    // both at their default of 1, progress 1 gives Finish.
    if (progress >= finishValue)
        panChangerState_.SetValue(PanChangerState::Finish);
    else if (progress >= willFinishValue)
        panChangerState_.SetValue(PanChangerState::WillFinish);
}

void PanColliderChanger::Reset() { panChangerState_.SetValue(PanChangerState::Init); }

void PanColliderChanger::ShowTop(PanChangerState state) {
    if (topCollider) topCollider->SetEnabled(state == PanChangerState::Init);
    if (topWillFinishCollider) topWillFinishCollider->SetEnabled(state == PanChangerState::WillFinish);
    if (topFinishCollider) topFinishCollider->SetEnabled(state == PanChangerState::Finish);
}

}  // namespace popshop
