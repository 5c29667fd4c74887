// "Active" on each later enable.
#include "shell/presentation/AnimationButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace popshop::MyGame::Scripts {

// Fires the trigger by its hash, computed once, on each enable after Start. Until Start has stored
// the animator, OnEnable returns early.
const int AnimationButton::Active = engine::Animator::StringToHash("Active");

void AnimationButton::Start() {
    animator_ = GetComponent<engine::Animator>();
    started_ = true;
}

void AnimationButton::OnEnable() {
    if (!started_) return;
    if (auto* animator = animator_.get()) animator->SetTrigger(Active);
}

}  // namespace popshop::MyGame::Scripts
