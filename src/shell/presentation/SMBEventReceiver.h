// An animator-state behaviour that raises scene events on the state's enter, update and exit.
// The engine's animator has no root-motion or inverse-kinematics step, so onStateMove and
// onStateIK are there for scenes that name them and are never raised.
#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace popshop {

class SMBEventReceiver : public engine::StateMachineBehaviour {
public:
    engine::ui::UiEvent<> onStateEnter, onStateExit, onStateUpdate, onStateMove, onStateIK;

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override { onStateEnter.Invoke(); }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) override { onStateUpdate.Invoke(); }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override { onStateExit.Invoke(); }
};

}  // namespace popshop
