// The animators' frame system.
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Time.h"

namespace engine {

// Advances the registered animators once per frame. Install hooks UpdateAll into the Update phase,
// and the hook's captured shared_ptr keeps the system alive. Animators enter and leave through Add
// and Remove, which hold plain pointers without owning them, so an animator must be removed before
// it is destroyed.
void AnimatorSystem::Install(std::shared_ptr<AnimatorSystem> system) {
    FrameLoop::AddSystem(FramePhase::Update, "animators",
                         [system] { system->UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

AnimatorSystem& AnimatorSystem::Get() { return RuntimeService<AnimatorSystem>::Get(); }
AnimatorSystem* AnimatorSystem::Existing() { return RuntimeService<AnimatorSystem>::Existing().get(); }

void AnimatorSystem::Add(Animator& animator) {
    // Adding twice keeps one entry, so an animator is not advanced twice in a frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }

void AnimatorSystem::UpdateAll(float scaledDelta, float unscaledDelta) {
    std::vector<Animator*> live = animators_;  // events may disable or destroy animators
    for (Animator* a : live) {
        // The pointer is only compared here, never followed, so one removed earlier in this pass
        // is skipped. One added during the pass waits for the next.
        if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) continue;
        try {
            a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
        } catch (const std::exception& e) {
            // A failing event receiver or behaviour costs its own animator this frame, not the others.
            Log::Error(fmt::format("animator on {}: {}", a->name(), e.what()));
        }
    }
}

}  // namespace engine
