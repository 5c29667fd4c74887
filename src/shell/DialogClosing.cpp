// The shared dialog close: scale to 0, "CloseTrigger", callback and unload 0.25 s later.
#include "shell/DialogClosing.h"

#include "core/BehaviourExtensions.h"
#include "engine/core/Handle.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/TransitionManager.h"

namespace popshop {

// Hides a dialog's content at once and puts the work that must wait for the backdrop behind one
// timer on the owner. CloseScene goes through Close and passes the scene unload as its last step,
// while TriggerOn and OnFirstClick supply the backdrop trigger and the click that starts a close.
AnimatorTrigger TriggerOn(engine::Animator& animator) {
    engine::Handle<engine::Animator> handle(animator);
    return [handle](const std::string& trigger) {
        if (auto* a = handle.get()) a->SetTrigger(trigger);
    };
}

engine::Coroutine DialogClosing::Close(engine::Component& owner, engine::Transform* content,
                                       const AnimatorTrigger& background, std::function<void()> callback,
                                       std::function<void()> after) {
    if (content) content->SetLocalScale(engine::Vector3::zero());
    if (background) background(CloseTrigger);
    // Both functions are captured by value, since the caller's arguments no longer exist when the
    // delay ends.
    return BehaviourExtensions::CallWaitForSeconds(owner, CloseSeconds, [callback, after] {
        if (callback) callback();
        // Runs after the callback, so the callback is finished before CloseScene asks for the
        // unload.
        if (after) after();
    });
}

engine::Coroutine DialogClosing::CloseScene(engine::Component& owner, engine::Transform* content,
                                            const AnimatorTrigger& background, GameScenes scene,
                                            std::function<void()> callback) {
    return Close(owner, content, background, std::move(callback),
                 [scene] { TransitionManager::Instance().UnloadScene(scene); });
}

void DialogClosing::OnFirstClick(engine::Component& owner, const ClickStream& clicks, std::function<void()> onClick) {
    clicks.Take(1).Subscribe([onClick](engine::Unit) { onClick(); }).AddTo(owner);
}

}  // namespace popshop
