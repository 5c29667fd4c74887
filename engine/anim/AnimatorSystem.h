// Drives the runtime's live animators once a frame, after every component's Update
// (engine-internal).
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Animator;
class Runtime;

class AnimatorSystem {
public:
    explicit AnimatorSystem(Runtime&) {}
    static void Install(std::shared_ptr<AnimatorSystem> system);
    static AnimatorSystem& Get();
    static AnimatorSystem* Existing();

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void UpdateAll(float scaledDelta, float unscaledDelta);

private:
    std::vector<Animator*> animators_;
};

}  // namespace engine
